// With the touch setting at "auto" the play scene follows the hand on the
// glass: a first touch brings the controls up, a key or a mouse button puts
// them away again. The events go through the engine's input path, as a
// touch laptop's would.
#include <gtest/gtest.h>

#include "game/ui/hud.h"
#include "game/ui/touch_controls.h"
#include "tests/game/world/world_scene.h"

namespace game::test {
namespace {

class TouchAutoSwitch : public WorldScene {
  protected:
    static void finger(bool down) {
        SDL_Event e{};
        e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
        e.tfinger.fingerId = 3;
        e.tfinger.x = 0.6f;
        e.tfinger.y = 0.1f;
        eng::Input::get().handle_sdl_event(e);
    }
    static void key(SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        eng::Input::get().handle_sdl_event(e);
        e.type = SDL_KEYUP;
        eng::Input::get().handle_sdl_event(e);
    }
    static void click() {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        eng::Input::get().handle_sdl_event(e);
        e.type = SDL_MOUSEBUTTONUP;
        eng::Input::get().handle_sdl_event(e);
    }
};

TEST_F(TouchAutoSwitch, FirstTouchBringsTheControlsAndAKeyOrClickPutsThemAway) {
    build();
    ASSERT_EQ(Game::get().settings.touch, "auto");
    EXPECT_EQ(world->touch, nullptr) << "a desktop without a touch screen starts without them";

    finger(true);
    finger(false);
    ASSERT_NE(world->touch, nullptr);
    EXPECT_TRUE(Game::get().is_touch());
    EXPECT_FALSE(eng::Input::get().is_mouse_captured());
    run(0.1);
    EXPECT_TRUE(world->touch->shown());

    key(SDL_SCANCODE_W);
    EXPECT_EQ(world->touch, nullptr);
    run(0.1);
    EXPECT_EQ(world->find_child("Touch"), nullptr) << "the layer itself is gone";

    finger(true);
    finger(false);
    ASSERT_NE(world->touch, nullptr);
    click();
    EXPECT_EQ(world->touch, nullptr);
}

TEST_F(TouchAutoSwitch, ASettingOrTheFlagKeepsTheChoiceWhateverIsPressed) {
    struct Case {
        const char* setting;
        std::vector<std::string> args;
        bool touch;
    };
    for (const Case& c :
         {Case{"on", {}, true}, Case{"off", {}, false}, Case{"off", {"--touch"}, true}}) {
        SCOPED_TRACE(std::string(c.setting) + (c.args.empty() ? "" : " --touch"));
        Game::get().startup(c.args);
        Game::get().state["district"] = "old_town";
        Game::get().settings.touch = c.setting;
        build();
        for (int i = 0; i < 2; ++i) {
            finger(true);
            finger(false);
            EXPECT_EQ(world->touch != nullptr, c.touch);
            key(SDL_SCANCODE_W);
            EXPECT_EQ(world->touch != nullptr, c.touch);
        }
        tree.set_scene(nullptr);
    }
}

// A phone's browser names its system in the user agent: the controls are
// there from the start.
TEST_F(TouchAutoSwitch, APhoneBrowserStartsWithTheControls) {
    Platform phone;
    phone.web = true;
    phone.web_touch_os = true;
    Game::get().startup({}, phone);
    Game::get().state["district"] = "old_town";
    build();
    EXPECT_NE(world->touch, nullptr);
}

// The HUD names the key, or with touch controls only the deed, and keeps
// its areas clear of the corners the stick and buttons take: both follow
// a switch at once, not at the next district.
TEST_F(TouchAutoSwitch, TheHudFollowsTheSwitchAtOnce) {
    build();
    run(TICK);
    ASSERT_TRUE(world->focus && world->hud);
    const std::string deed = world->focus->text;
    EXPECT_EQ(world->hud->prompt_label()->text(), "Нажми F — " + deed);
    EXPECT_EQ(world->hud->shape(), Hud::Shape::Corners);
    finger(true);
    finger(false);
    run(TICK);
    EXPECT_EQ(world->hud->prompt_label()->text(), deed);
    EXPECT_EQ(world->hud->shape(), Hud::Shape::TouchColumn);
    key(SDL_SCANCODE_W);
    run(TICK);
    EXPECT_EQ(world->hud->prompt_label()->text(), "Нажми F — " + deed);
    EXPECT_EQ(world->hud->shape(), Hud::Shape::Corners);
}

}  // namespace
}  // namespace game::test
