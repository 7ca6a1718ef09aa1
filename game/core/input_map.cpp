/*
 * Holds one table that ties action names to keys, controller buttons and stick directions, and
 * copies it into the engine's input object. build_input_actions() walks the table, creates each
 * action and then attaches whatever bindings its row has. A new default binding therefore needs
 * only a change to the table.
 */
#include "game/core/input_map.h"

#include <optional>
#include <string_view>
#include <vector>

namespace game {

namespace {
// One direction of a stick axis. SDL's vertical axes are negative upwards, which is why
// move_forward uses -1 on LEFTY.
struct PadAxis {
    SDL_GameControllerAxis axis;
    int sign;
};

// A row may leave any of its bindings empty; the action is created all the same.
struct ActionBinding {
    std::string_view action;
    std::vector<SDL_Scancode> keys;
    std::optional<SDL_GameControllerButton> button;
    std::optional<PadAxis> axis;
};

// SDL's controller names follow the common layout: A bottom, B right,
// X left, Y top face button.
const std::vector<ActionBinding>& bindings() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<ActionBinding> table = {
        {"move_forward",
         {SDL_SCANCODE_W, SDL_SCANCODE_UP},
         {},
         PadAxis{SDL_CONTROLLER_AXIS_LEFTY, -1}},
        {"move_back",
         {SDL_SCANCODE_S, SDL_SCANCODE_DOWN},
         {},
         PadAxis{SDL_CONTROLLER_AXIS_LEFTY, 1}},
        {"move_left",
         {SDL_SCANCODE_A, SDL_SCANCODE_LEFT},
         {},
         PadAxis{SDL_CONTROLLER_AXIS_LEFTX, -1}},
        {"move_right",
         {SDL_SCANCODE_D, SDL_SCANCODE_RIGHT},
         {},
         PadAxis{SDL_CONTROLLER_AXIS_LEFTX, 1}},
        {"sprint",
         {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT},
         SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
         {}},
        {"brake", {SDL_SCANCODE_SPACE}, SDL_CONTROLLER_BUTTON_B, {}},
        {"interact", {SDL_SCANCODE_E}, SDL_CONTROLLER_BUTTON_A, {}},
        {"phone", {SDL_SCANCODE_TAB, SDL_SCANCODE_Q}, SDL_CONTROLLER_BUTTON_BACK, {}},
        {"mount", {SDL_SCANCODE_F}, SDL_CONTROLLER_BUTTON_Y, {}},
        {"pause", {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_P}, SDL_CONTROLLER_BUTTON_START, {}},
        {"call", {SDL_SCANCODE_C}, SDL_CONTROLLER_BUTTON_X, {}},
        {"lock", {SDL_SCANCODE_L}, SDL_CONTROLLER_BUTTON_DPAD_DOWN, {}},
        {"bell", {SDL_SCANCODE_R}, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {}},
        {"use_item", {SDL_SCANCODE_X}, SDL_CONTROLLER_BUTTON_DPAD_UP, {}},
        {"cam_reset", {SDL_SCANCODE_V}, {}, {}},
        {"look_left", {}, {}, PadAxis{SDL_CONTROLLER_AXIS_RIGHTX, -1}},
        {"look_right", {}, {}, PadAxis{SDL_CONTROLLER_AXIS_RIGHTX, 1}},
        // Tab is the phone's key; made here first, the interface's focus
        // step keeps no key of its own (arrows and the pad move the focus).
        {"ui_focus_next", {}, {}, {}},
    };
    return table;
}
}  // namespace

// The action is added before its bindings, which refer to it by name. One dead zone serves every
// row, including those without an axis.
void build_input_actions(eng::Input& input) {
    for (const ActionBinding& b : bindings()) {
        input.add_action(b.action, ACTION_DEADZONE);
        for (SDL_Scancode key : b.keys)
            input.bind_key(b.action, key);
        if (b.button) input.bind_pad_button(b.action, *b.button);
        if (b.axis) input.bind_pad_axis(b.action, b.axis->axis, b.axis->sign);
    }
}

}  // namespace game
