#pragma once
// Named actions bound to physical keys (SDL scancodes, so W stays W under a
// Russian layout), game-controller buttons and axes, and mouse buttons;
// injected presses for tests and touch controls; and the stream of events
// that the interface and the game handle in priority order.
#include <SDL2/SDL.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/input_event.h"

namespace eng {

class Input {
  public:
    static Input& get();

    // Creates the action if it does not exist (with this dead zone).
    void add_action(std::string_view action, float deadzone = 0.5f);
    bool has_action(std::string_view action) const;
    // Forgets every action and frees the pointer.
    void clear();
    void bind_key(std::string_view action, SDL_Scancode key);
    void bind_pad_button(std::string_view action, SDL_GameControllerButton button);
    // sign -1 or +1: the half of the axis that presses the action.
    void bind_pad_axis(std::string_view action, SDL_GameControllerAxis axis, int sign);
    void bind_mouse_button(std::string_view action, int button);

    bool is_pressed(std::string_view action) const;
    // 0..1; analogue sources are rescaled past the dead zone.
    float strength(std::string_view action) const;
    bool just_pressed(std::string_view action) const;
    bool just_released(std::string_view action) const;
    // strength(positive) - strength(negative).
    float axis(std::string_view negative, std::string_view positive) const;

    // Held presses from code (touch stick, tests); they add to real input.
    void press(std::string_view action, float strength = 1.0f);
    void release(std::string_view action);
    // A single action event delivered to the handlers as a key press would
    // be, without holding the action.
    void inject_action_event(std::string_view action, bool pressed);

    // Does this event trigger the action through one of its bindings?
    bool event_is_action(const InputEvent& e, std::string_view action) const;

    // Handlers run from the highest priority down until one marks the event
    // handled. The interface sits above the game.
    int add_handler(int priority, std::function<void(const InputEvent&)> fn,
                    const Lifetime* owner = nullptr);
    void remove_handler(int id);

    // Called by the app: once at the start of a frame, then per SDL event.
    void begin_frame();
    void handle_sdl_event(const SDL_Event& ev);
    void dispatch(const InputEvent& e);

    glm::vec2 mouse_position() const { return mouse_pos_; }
    // Mouse motion gathered since the last begin_frame.
    glm::vec2 mouse_motion() const { return mouse_motion_; }
    void set_mouse_captured(bool captured);
    bool is_mouse_captured() const { return captured_; }
    // The window's size in the units SDL reports the pointer in (CSS pixels
    // in a browser, points on a HiDPI desktop) and the size of what is drawn
    // (device pixels). Pointer and touch positions are handed on in drawable
    // pixels, where the interface lays itself out, so a tap lands where it
    // was aimed at any pixel ratio. The app calls it at start and on resize.
    void set_surface(glm::vec2 window, glm::vec2 drawable);
    // Drawable pixels per window unit, per axis.
    glm::vec2 pointer_scale() const { return pointer_scale_; }

  private:
    struct Binding {
        enum class Src { Key, PadButton, PadAxis, Mouse } src;
        int code;
        int sign;
    };
    struct Action {
        float deadzone = 0.5f;
        std::vector<Binding> bindings;
        float injected = 0.0f;
        float strength = 0.0f;  // this frame, from every source
        bool pressed = false;
        uint64_t pressed_frame = 0, released_frame = 0;
    };
    struct Handler {
        int id, priority;
        std::function<void(const InputEvent&)> fn;
        std::weak_ptr<void> owner;
        bool watched;
    };

    Action* find(std::string_view name);
    const Action* find(std::string_view name) const;
    float raw_strength(const Action& a) const;
    void refresh(Action& a);
    void refresh_all();
    SDL_GameController* open_pad(int device_index);

    std::map<std::string, Action, std::less<>> actions_;
    std::vector<Handler> handlers_;
    int next_handler_ = 1;
    std::unordered_map<int, bool> keys_;
    std::unordered_map<int, bool> pad_buttons_;
    std::unordered_map<int, float> pad_axes_;
    std::unordered_map<int, bool> mouse_buttons_;
    std::unordered_map<int, SDL_GameController*> pads_;
    glm::vec2 mouse_pos_{0.0f}, mouse_motion_{0.0f};
    std::unordered_map<int64_t, int> fingers_;  // SDL finger id -> index
    glm::vec2 drawable_size_{1280.0f, 720.0f};
    glm::vec2 pointer_scale_{1.0f};
    bool captured_ = false;
    uint64_t frame_ = 1;
};

}  // namespace eng
