#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace {

struct InputTest : ::testing::Test {
    eng::Input& in = eng::Input::get();
    void SetUp() override {
        in.clear();
        in.add_action("move_forward", 0.2f);
        in.bind_key("move_forward", SDL_SCANCODE_W);
        in.bind_pad_axis("move_forward", SDL_CONTROLLER_AXIS_LEFTY, -1);
        in.bind_key("pause", SDL_SCANCODE_ESCAPE);
        in.bind_pad_button("pause", SDL_CONTROLLER_BUTTON_START);
        in.begin_frame();
    }
    void key(SDL_Scancode sc, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = sc;
        // A Russian layout reports another key code; only the scancode counts.
        e.key.keysym.sym = SDLK_UNKNOWN;
        in.handle_sdl_event(e);
    }
    void axis(SDL_GameControllerAxis a, float v) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(a);
        e.caxis.value = static_cast<Sint16>(v * 32767);
        in.handle_sdl_event(e);
    }
};

TEST_F(InputTest, PhysicalKeyPressesAndJustPressedLastsOneFrame) {
    key(SDL_SCANCODE_W, true);
    EXPECT_TRUE(in.is_pressed("move_forward"));
    EXPECT_TRUE(in.just_pressed("move_forward"));
    EXPECT_FLOAT_EQ(in.strength("move_forward"), 1.0f);
    in.begin_frame();
    EXPECT_TRUE(in.is_pressed("move_forward"));
    EXPECT_FALSE(in.just_pressed("move_forward"));
    key(SDL_SCANCODE_W, false);
    EXPECT_TRUE(in.just_released("move_forward"));
}

TEST_F(InputTest, StickStrengthIsRescaledPastTheDeadZone) {
    axis(SDL_CONTROLLER_AXIS_LEFTY, -0.1f);
    EXPECT_FALSE(in.is_pressed("move_forward"));
    axis(SDL_CONTROLLER_AXIS_LEFTY, -0.6f);
    EXPECT_NEAR(in.strength("move_forward"), 0.5f, 0.01f);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 0.9f);  // the other half of the axis
    EXPECT_FALSE(in.is_pressed("move_forward"));
}

TEST_F(InputTest, HandlersRunByPriorityUntilOneConsumes) {
    std::vector<std::string> order;
    eng::Lifetime owner;
    int hi = in.add_handler(100, [&](const eng::InputEvent& e) {
        order.push_back("ui");
        if (in.event_is_action(e, "pause")) e.handled = true;
    });
    int lo = in.add_handler(
        0, [&](const eng::InputEvent&) { order.push_back("game"); }, &owner);
    key(SDL_SCANCODE_W, true);
    key(SDL_SCANCODE_ESCAPE, true);
    EXPECT_EQ(order, (std::vector<std::string>{"ui", "game", "ui"}));
    order.clear();
    in.inject_action_event("pause", true);  // reaches the same handler as the key
    EXPECT_EQ(order, (std::vector<std::string>{"ui"}));
    in.remove_handler(hi);
    in.remove_handler(lo);
    key(SDL_SCANCODE_W, false);  // the keys are the process's: leave none held
    key(SDL_SCANCODE_ESCAPE, false);
}

TEST_F(InputTest, InjectedPressesHoldWithStrength) {
    in.press("move_forward", 0.4f);
    EXPECT_FLOAT_EQ(in.strength("move_forward"), 0.4f);
    EXPECT_FLOAT_EQ(in.axis("move_back", "move_forward"), 0.4f);
    in.release("move_forward");
    EXPECT_FALSE(in.is_pressed("move_forward"));
}

// A HiDPI window (a phone's browser at ratio 3, a laptop at 2) reports the
// pointer in window units while the interface lays out in drawable pixels:
// clicks, drags and taps must arrive scaled to the drawable.
TEST_F(InputTest, PointerAndTouchPositionsArriveInDrawablePixels) {
    std::vector<eng::InputEvent> seen;
    int h = in.add_handler(0, [&](const eng::InputEvent& e) { seen.push_back(e); });
    for (float ratio : {1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE("pixel ratio " + std::to_string(ratio));
        in.set_surface({390.0f, 844.0f}, glm::vec2(390.0f, 844.0f) * ratio);
        seen.clear();
        SDL_Event click{}, drag{}, finger{};
        // Every field, in SDL's order: the type, time, window and device
        // first, then what the test is about.
        click.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 100, 200};
        drag.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, 110, 190, 10, -10};
        finger.tfinger = {SDL_FINGERDOWN, 0, 0, 7, 0.5f, 0.25f, 0.1f, 0.0f, 1.0f, 0};
        in.handle_sdl_event(click);
        in.handle_sdl_event(drag);
        in.handle_sdl_event(finger);
        finger.type = SDL_FINGERUP;
        in.handle_sdl_event(finger);
        ASSERT_EQ(seen.size(), 4u);
        EXPECT_EQ(seen[0].position, glm::vec2(100.0f, 200.0f) * ratio);
        EXPECT_EQ(seen[1].position, glm::vec2(110.0f, 190.0f) * ratio);
        EXPECT_EQ(seen[1].relative, glm::vec2(10.0f, -10.0f) * ratio);
        EXPECT_EQ(in.mouse_position(), glm::vec2(110.0f, 190.0f) * ratio);
        EXPECT_EQ(seen[2].position, glm::vec2(195.0f, 211.0f) * ratio);
        EXPECT_NEAR(seen[2].relative.x, 39.0f * ratio, 1e-3f);
    }
    in.set_surface({1280.0f, 720.0f}, {1280.0f, 720.0f});
    in.remove_handler(h);
}

}  // namespace
