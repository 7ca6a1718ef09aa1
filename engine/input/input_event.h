#pragma once
// One input event as the engine hands it to the interface and the game.
#include <SDL2/SDL.h>

#include <glm/vec2.hpp>
#include <string>

namespace eng {

struct InputEvent {
    enum class Kind {
        Key,
        MouseButton,
        MouseMotion,
        MouseWheel,
        PadButton,
        PadAxis,
        Touch,
        Action
    };
    Kind kind = Kind::Key;
    bool pressed = false;  // key, button, touch down, action press
    bool echo = false;     // key repeat
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    int button = 0;            // mouse button (SDL_BUTTON_*) or pad button
    int axis = 0;              // pad axis
    float value = 0.0f;        // pad axis value in -1..1, or action strength
    int finger = 0;            // touch finger index
    int pad = 0;               // pad instance id
    glm::vec2 position{0.0f};  // window pixels: pointer or touch point
    glm::vec2 relative{0.0f};  // mouse motion, touch drag, wheel
    std::string action;        // Kind::Action only
    // Set by a handler that consumed the event; later handlers skip it.
    mutable bool handled = false;

    bool is_pointer() const {
        return kind == Kind::MouseButton || kind == Kind::MouseMotion || kind == Kind::MouseWheel ||
               kind == Kind::Touch;
    }
};

}  // namespace eng
