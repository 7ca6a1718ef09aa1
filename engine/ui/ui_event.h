#pragma once
// An input event as a control sees it: pointer positions already mapped
// into the control's own coordinates (layer scaling, rotation and scale
// undone).
#include <string_view>

#include "engine/input/input_event.h"

namespace eng {

struct UiEvent {
    enum class Type {
        PointerDown,
        PointerUp,
        PointerMove,
        Wheel,
        // Key, pad button, pad axis or injected action: see `source`.
        Button,
        // The press this control received was taken over (a scroll
        // container started dragging): forget it without acting.
        Cancel,
    };
    Type type = Type::PointerMove;
    glm::vec2 position{0.0f};        // control's local coordinates
    glm::vec2 layer_position{0.0f};  // the layer's logical coordinates
    glm::vec2 relative{0.0f};        // motion in layer units, or wheel steps
    // Where the press now held by this pointer began (layer coordinates).
    glm::vec2 press_position{0.0f};
    int button = 1;    // SDL_BUTTON_LEFT etc. for the mouse
    int pointer = -1;  // -1 the mouse, else the finger index
    bool touch = false;
    bool pressed = false;  // Button: down or up
    bool echo = false;
    const InputEvent* source = nullptr;

    mutable bool accepted = false;
    void accept() const { accepted = true; }
    // A pressed (or, with released = true, released) Button event of this
    // input action.
    bool is_action(std::string_view action, bool released = false) const;
};

}  // namespace eng
