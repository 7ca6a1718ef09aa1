// Default bindings, by physical key and by pad.
#include "game/core/input_map.h"

#include <gtest/gtest.h>

namespace {

SDL_Event key(SDL_Scancode code, SDL_Keycode sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event axis(SDL_GameControllerAxis a, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(a);
    e.caxis.value = static_cast<Sint16>(value * 32767.0f);
    return e;
}

SDL_Event button(SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
}

class InputMap : public ::testing::Test {
  protected:
    void SetUp() override {
        input.clear();
        game::build_input_actions(input);
    }
    void TearDown() override { input.clear(); }
    eng::Input& input = eng::Input::get();
};

TEST_F(InputMap, EveryActionExists) {
    for (const char* a : {"move_forward", "move_back", "move_left", "move_right", "sprint", "brake",
                          "interact", "phone", "mount", "pause", "call", "lock", "bell", "use_item",
                          "cam_reset", "look_left", "look_right"})
        EXPECT_TRUE(input.has_action(a)) << a;
}

TEST_F(InputMap, KeysWorkByPositionUnderACyrillicLayout) {
    // On a Russian layout the W key types "ц".
    input.handle_sdl_event(key(SDL_SCANCODE_W, 0x446, true));
    EXPECT_TRUE(input.is_pressed("move_forward"));
    input.handle_sdl_event(key(SDL_SCANCODE_W, 0x446, false));
    EXPECT_FALSE(input.is_pressed("move_forward"));

    struct Case {
        SDL_Scancode code;
        const char* action;
    };
    for (Case c : {Case{SDL_SCANCODE_UP, "move_forward"},
                   {SDL_SCANCODE_Q, "phone"},
                   {SDL_SCANCODE_TAB, "phone"},
                   {SDL_SCANCODE_P, "pause"},
                   {SDL_SCANCODE_ESCAPE, "pause"},
                   {SDL_SCANCODE_RSHIFT, "sprint"},
                   {SDL_SCANCODE_X, "use_item"},
                   {SDL_SCANCODE_V, "cam_reset"}}) {
        input.handle_sdl_event(key(c.code, 0, true));
        EXPECT_TRUE(input.is_pressed(c.action)) << c.action;
        input.handle_sdl_event(key(c.code, 0, false));
    }
}

TEST_F(InputMap, PadButtonsUseTheCommonLayout) {
    struct Case {
        SDL_GameControllerButton b;
        const char* action;
    };
    for (Case c : {Case{SDL_CONTROLLER_BUTTON_A, "interact"},
                   {SDL_CONTROLLER_BUTTON_B, "brake"},
                   {SDL_CONTROLLER_BUTTON_X, "call"},
                   {SDL_CONTROLLER_BUTTON_Y, "mount"},
                   {SDL_CONTROLLER_BUTTON_BACK, "phone"},
                   {SDL_CONTROLLER_BUTTON_START, "pause"},
                   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "lock"},
                   {SDL_CONTROLLER_BUTTON_DPAD_UP, "use_item"},
                   {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "bell"},
                   {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "sprint"}}) {
        input.handle_sdl_event(button(c.b, true));
        EXPECT_TRUE(input.is_pressed(c.action)) << c.action;
        input.handle_sdl_event(button(c.b, false));
        EXPECT_FALSE(input.is_pressed(c.action)) << c.action;
    }
}

TEST_F(InputMap, SticksPressPastTheDeadZone) {
    input.handle_sdl_event(axis(SDL_CONTROLLER_AXIS_LEFTY, -0.15f));
    EXPECT_FALSE(input.is_pressed("move_forward"));
    input.handle_sdl_event(axis(SDL_CONTROLLER_AXIS_LEFTY, -0.6f));
    EXPECT_NEAR(input.strength("move_forward"), 0.5f, 0.01f);
    EXPECT_FALSE(input.is_pressed("move_back"));
    input.handle_sdl_event(axis(SDL_CONTROLLER_AXIS_LEFTY, 0.0f));
    input.handle_sdl_event(axis(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f));
    EXPECT_FLOAT_EQ(input.strength("look_right"), 1.0f);
    input.handle_sdl_event(axis(SDL_CONTROLLER_AXIS_RIGHTX, 0.0f));
}

TEST_F(InputMap, AnActionThatAlreadyExistsKeepsItsDeadZone) {
    input.clear();
    input.add_action("move_left", 0.5f);
    game::build_input_actions(input);
    input.handle_sdl_event(axis(SDL_CONTROLLER_AXIS_LEFTX, -0.4f));
    EXPECT_FALSE(input.is_pressed("move_left"));
    input.handle_sdl_event(key(SDL_SCANCODE_A, 0, true));
    EXPECT_TRUE(input.is_pressed("move_left"));
    input.handle_sdl_event(key(SDL_SCANCODE_A, 0, false));
    input.handle_sdl_event(axis(SDL_CONTROLLER_AXIS_LEFTX, 0.0f));
}

}  // namespace
