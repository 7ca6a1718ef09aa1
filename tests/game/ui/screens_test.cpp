// The screens as a player sees them: the main scene drawn offscreen at
// 1280 x 720, checked at chosen pixels. With HOP_SHOT_DIR set, each frame
// is also written there as a PNG to look at.
#include "game/ui/screens.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/node_search.h"
#include "engine/ui/button.h"
#include "game/city/day_night.h"
#include "game/ui/title_menu.h"
#include "game/ui/touch_controls.h"
#include "game/ui/ui_kit.h"
#include "game/world/world.h"
#include "tests/game/boot/offscreen_boot.h"

namespace {

using game::UiKit;

float distance(eng::Rgba8 a, eng::Color b) {
    return glm::length(glm::vec3(a.r, a.g, a.b) / 255.0f - glm::vec3(b));
}

float brightness(eng::Rgba8 a) {
    return (float(a.r) + float(a.g) + float(a.b)) / (3.0f * 255.0f);
}

class Screens : public boot_test::OffscreenBoot {
  protected:
    // Draws the frame as main does and reads it back.
    eng::Image shot(const char* name) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(UiKit::SKY.r, UiKit::SKY.g, UiKit::SKY.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ui->draw(app->drawable_size());
        return save_frame(name);
    }
};

TEST_F(Screens, MenuThenLoadingCardThenTheDistrict) {
    boot({});
    frames(90);
    eng::Image menu = shot("menu");
    // 1280 x 720 shows the 1600 x 900 layout at 0.8: "Новая игра" spans
    // 64..448 x 346..429, its face sun-yellow above the text.
    EXPECT_LT(distance(menu.pixel(330, 358), UiKit::SUN), 0.12f);
    // Its chevron, the ink border below the face, and the dark band at the left.
    EXPECT_LT(distance(menu.pixel(66, 390), UiKit::INK), 0.15f);
    EXPECT_LT(brightness(menu.pixel(8, 200)), 0.3f);
    // The version tag sits in the bottom-right corner on its pale pill.
    EXPECT_GT(brightness(menu.pixel(1251, 685)), 0.8f);

    main_scene()->menu()->buttons().front()->pressed.emit();
    frames(1);
    eng::Image card = shot("loading");
    for (glm::ivec2 p : {glm::ivec2(3, 3), glm::ivec2(1276, 716), glm::ivec2(200, 600)})
        EXPECT_LT(distance(card.pixel(p.x, p.y), UiKit::TURQ), 0.01f) << p.x << "," << p.y;
    // The bag's ink outline a little above the middle, the caption below it.
    bool ink_above = false, ink_below = false;
    for (int y = 230; y < 360; ++y)
        ink_above = ink_above || distance(card.pixel(640, y), UiKit::INK) < 0.05f;
    for (int x = 400; x < 880; ++x)
        ink_below = ink_below || distance(card.pixel(x, 424), UiKit::INK) < 0.05f;
    EXPECT_TRUE(ink_above);
    EXPECT_TRUE(ink_below);

    frames(2);
    auto* world = dynamic_cast<game::World*>(main_scene()->world());
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->started);
    // The card is gone once the district is built.
    eng::Image district = shot("district");
    EXPECT_GT(distance(district.pixel(3, 3), UiKit::TURQ), 0.2f);
}

TEST_F(Screens, OverlaysDimTheMenu) {
    write_save(7);
    boot({});
    frames(90);
    eng::Image before = shot("menu_saved");
    game::TitleMenu* menu = main_scene()->menu();
    menu->buttons()[1]->pressed.emit();  // "Новая игра" asks first
    frames(30);
    eng::Image ask = shot("confirm");
    EXPECT_LT(brightness(ask.pixel(1200, 100)), brightness(before.pixel(1200, 100)) * 0.7f);
    EXPECT_LT(distance(ask.pixel(420, 300), UiKit::CREAM), 0.05f);

    menu->modal()->close();
    menu->buttons()[2]->pressed.emit();  // "Настройки"
    frames(30);
    eng::Image form = shot("settings");
    EXPECT_LT(distance(form.pixel(640, 360), UiKit::CREAM), 0.1f);
}

TEST_F(Screens, PauseMenuOverThePlayScene) {
    boot({"--play", "--newgame"});
    frames(3);
    auto* world = dynamic_cast<game::World*>(main_scene()->world());
    ASSERT_NE(world, nullptr);
    world->screens->open_pause();
    frames(20);
    eng::Image pause = shot("pause");
    // The cream panel in the middle, the view dimmed around it.
    EXPECT_LT(distance(pause.pixel(460, 260), UiKit::CREAM), 0.1f);
    EXPECT_GT(distance(pause.pixel(40, 40), UiKit::SKY), 0.2f);
}

TEST_F(Screens, PhoneAtTheRightEdge) {
    boot({"--play", "--newgame"});
    frames(3);
    auto* world = dynamic_cast<game::World*>(main_scene()->world());
    ASSERT_NE(world, nullptr);
    frames(4 * 60);  // the first offer comes at 3 s
    world->screens->open_phone("orders");
    frames(10);
    eng::Image phone = shot("phone");
    // The dark frame along the right edge, the view left of it untouched.
    EXPECT_LT(brightness(phone.pixel(789, 360)), 0.25f);
    EXPECT_LT(distance(phone.pixel(200, 360), UiKit::SKY), 0.05f);
}

TEST_F(Screens, DaySummaryAtTheShiftsEnd) {
    boot({"--play", "--newgame"});
    frames(3);
    auto* world = dynamic_cast<game::World*>(main_scene()->world());
    ASSERT_NE(world, nullptr);
    world->daynight->shift_over.emit();
    frames(10);
    eng::Image summary = shot("summary");
    EXPECT_LT(distance(summary.pixel(640, 360), UiKit::CREAM), 0.1f);
}

// The pause menu and the settings open laid out wherever they open: after a
// walk (the interface long settled), and after saving to the menu and
// reloading.
TEST_F(Screens, PauseAndSettingsAfterAWalkAndAfterTheMenu) {
    boot({"--play", "--newgame"});
    frames(3);
    eng::Input& in = eng::Input::get();
    in.press("move_forward");
    frames(3 * 60);
    in.release("move_forward");
    frames(8 * 60);  // the chapter's banner gone, nothing on the HUD moving
    in.inject_action_event("pause", true);
    frames(2);
    auto* world = dynamic_cast<game::World*>(main_scene()->world());
    ASSERT_TRUE(world && world->screens->top_name() == "pause");
    eng::Image pause = shot("pause_after_walk");
    EXPECT_LT(distance(pause.pixel(460, 260), UiKit::CREAM), 0.1f) << "centred";
    EXPECT_GT(distance(pause.pixel(40, 40), UiKit::SKY), 0.2f) << "dimmed";

    auto press = [&](const std::string& text) {
        for (eng::Button* b :
             eng::find_all_of_type<eng::Button>(*world->screens->stack.back().node))
            if (b->text() == text) {
                b->pressed.emit();
                return true;
            }
        return false;
    };
    // Saved and reloaded (with --play straight back into play).
    ASSERT_TRUE(press("Сохранить и выйти в меню"));
    frames(4);
    world = dynamic_cast<game::World*>(main_scene()->world());
    ASSERT_NE(world, nullptr);
    frames(8 * 60);
    in.inject_action_event("pause", true);
    frames(1);
    ASSERT_TRUE(press("Настройки"));
    frames(2);
    ASSERT_EQ(world->screens->top_name(), "settings");
    eng::Image form = shot("settings_after_menu");
    EXPECT_LT(distance(form.pixel(640, 360), UiKit::CREAM), 0.1f) << "centred";
    EXPECT_GT(distance(form.pixel(40, 40), UiKit::CREAM), 0.2f) << "not in the corner";
}

TEST_F(Screens, OnTouchThePhonesToggleWaitsLeftOfThePhone) {
    boot({"--play", "--newgame", "--touch"});
    frames(3);
    auto* world = dynamic_cast<game::World*>(main_scene()->world());
    ASSERT_TRUE(world && world->touch);
    world->screens->open_phone("orders");
    frames(10);
    eng::Image phone = shot("phone_touch");
    // 1280 x 720 shows the 1600 x 900 layout at 0.8. The toggle's usual
    // place is the phone's cream screen now; the toggle's disc, darker than
    // the sky, sits left of the phone's dark frame.
    const float k = 0.8f;
    EXPECT_LT(distance(phone.pixel(int((1600 - 70) * k), int(290 * k)), UiKit::CREAM), 0.1f);
    const glm::vec2 toggle = world->touch->phone_toggle() * k;
    EXPECT_GT(distance(phone.pixel(int(toggle.x), int(toggle.y)), UiKit::SKY), 0.15f);
    // Its disc ends short of the frame's dark edge.
    const float disc = 52.0f * 1.12f * k;
    const float frame_left = (1600.0f - world->screens->phone_reach_from_right()) * k;
    EXPECT_LT(toggle.x + disc, frame_left);
    EXPECT_LT(brightness(phone.pixel(int(frame_left) + 4, 450)), 0.25f) << "the frame is there";
}

}  // namespace
