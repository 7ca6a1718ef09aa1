/*
 * Turns SDL events into two things: the state of named actions, which game code polls, and
 * InputEvent records, which handlers receive. handle_sdl_event stores the raw key, button or axis
 * value, recomputes the actions from it, then dispatches the event, so a handler that polls sees
 * the new state. begin_frame must run before a frame's events, as the just_pressed and
 * just_released queries compare frame numbers. Injected strength joins the same calculation as the
 * devices, while inject_action_event goes straight to the handlers.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace eng {

Input& Input::get() {
    static Input input;
    return input;
}

Input::Action* Input::find(std::string_view name) {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : &it->second;
}

const Input::Action* Input::find(std::string_view name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : &it->second;
}

void Input::add_action(std::string_view action, float deadzone) {
    // An action that exists keeps its dead zone and bindings, so a custom dead zone has to be set
    // before the first bind call, which creates the action with the default.
    if (find(action)) return;
    Action a;
    a.deadzone = deadzone;
    actions_.emplace(std::string(action), std::move(a));
}

bool Input::has_action(std::string_view action) const {
    return find(action) != nullptr;
}

void Input::clear() {
    actions_.clear();
    // A capture left by an earlier run (a test, a scene) would hide the
    // pointer from whoever binds the actions next.
    set_mouse_captured(false);
}

void Input::bind_key(std::string_view action, SDL_Scancode key) {
    add_action(action);
    find(action)->bindings.push_back({Binding::Src::Key, key, 1});
}

void Input::bind_pad_button(std::string_view action, SDL_GameControllerButton button) {
    add_action(action);
    find(action)->bindings.push_back({Binding::Src::PadButton, button, 1});
}

void Input::bind_pad_axis(std::string_view action, SDL_GameControllerAxis axis, int sign) {
    add_action(action);
    // Any sign is reduced to -1 or 1, as it multiplies the axis value later; 0 counts as 1.
    find(action)->bindings.push_back({Binding::Src::PadAxis, axis, sign < 0 ? -1 : 1});
}

void Input::bind_mouse_button(std::string_view action, int button) {
    add_action(action);
    find(action)->bindings.push_back({Binding::Src::Mouse, button, 1});
}

// The strongest source wins rather than the sum: a held key or button gives 1 and an axis can only
// raise the result.
float Input::raw_strength(const Action& a) const {
    float s = a.injected;
    for (const auto& b : a.bindings) {
        switch (b.src) {
            case Binding::Src::Key: {
                auto it = keys_.find(b.code);
                if (it != keys_.end() && it->second) s = 1.0f;
                break;
            }
            case Binding::Src::PadButton: {
                auto it = pad_buttons_.find(b.code);
                if (it != pad_buttons_.end() && it->second) s = 1.0f;
                break;
            }
            case Binding::Src::Mouse: {
                auto it = mouse_buttons_.find(b.code);
                if (it != mouse_buttons_.end() && it->second) s = 1.0f;
                break;
            }
            case Binding::Src::PadAxis: {
                auto it = pad_axes_.find(b.code);
                if (it == pad_axes_.end()) break;
                float v = it->second * static_cast<float>(b.sign);
                // With a dead zone of 0.5, a value of 0.75 gives 0.25 / 0.5 = 0.5. A dead zone of
                // 1 never reaches the division, since the value is at most 1.
                if (v <= a.deadzone) break;
                // Rescale so strength starts at 0 just past the dead zone.
                s = std::max(s, std::min(1.0f, (v - a.deadzone) / (1.0f - a.deadzone)));
                break;
            }
        }
    }
    return std::clamp(s, 0.0f, 1.0f);
}

void Input::refresh(Action& a) {
    a.strength = raw_strength(a);
    bool now = a.strength > 0.0f;
    // Frame numbers change only on a transition, so key repeats and further axis motion don't
    // count as new presses.
    if (now && !a.pressed) a.pressed_frame = frame_;
    if (!now && a.pressed) a.released_frame = frame_;
    a.pressed = now;
}

void Input::refresh_all() {
    for (auto& [name, a] : actions_)
        refresh(a);
}

bool Input::is_pressed(std::string_view action) const {
    const Action* a = find(action);
    return a && a->pressed;
}

float Input::strength(std::string_view action) const {
    const Action* a = find(action);
    return a ? a->strength : 0.0f;
}

bool Input::just_pressed(std::string_view action) const {
    const Action* a = find(action);
    // The action must still be down: pressed and released within one frame, it reports only
    // just_released.
    return a && a->pressed && a->pressed_frame == frame_;
}

bool Input::just_released(std::string_view action) const {
    const Action* a = find(action);
    // frame_ starts at 1 and released_frame at 0, so an action that was never released doesn't
    // match in the first frame.
    return a && !a->pressed && a->released_frame == frame_;
}

float Input::axis(std::string_view negative, std::string_view positive) const {
    return strength(positive) - strength(negative);
}

void Input::press(std::string_view action, float s) {
    add_action(action);
    Action* a = find(action);
    // Device events leave this value alone, so a press from code holds until code lets go.
    a->injected = std::clamp(s, 0.0f, 1.0f);
    refresh(*a);
}

void Input::release(std::string_view action) {
    if (Action* a = find(action)) {
        a->injected = 0.0f;
        refresh(*a);
    }
}

void Input::inject_action_event(std::string_view action, bool pressed) {
    InputEvent e;
    e.kind = InputEvent::Kind::Action;
    e.pressed = pressed;
    e.value = pressed ? 1.0f : 0.0f;
    e.action = std::string(action);
    dispatch(e);
}

// Ignores e.pressed, so releases and key repeats match as well as presses; the caller has to tell
// them apart.
bool Input::event_is_action(const InputEvent& e, std::string_view action) const {
    if (e.kind == InputEvent::Kind::Action) return e.action == action;
    const Action* a = find(action);
    if (!a) return false;
    for (const auto& b : a->bindings) {
        switch (b.src) {
            case Binding::Src::Key:
                if (e.kind == InputEvent::Kind::Key && e.scancode == b.code) return true;
                break;
            case Binding::Src::PadButton:
                if (e.kind == InputEvent::Kind::PadButton && e.button == b.code) return true;
                break;
            case Binding::Src::Mouse:
                if (e.kind == InputEvent::Kind::MouseButton && e.button == b.code) return true;
                break;
            case Binding::Src::PadAxis:
                if (e.kind == InputEvent::Kind::PadAxis && e.axis == b.code &&
                    e.value * static_cast<float>(b.sign) > a->deadzone)
                    return true;
                break;
        }
    }
    return false;
}

int Input::add_handler(int priority, std::function<void(const InputEvent&)> fn,
                       const Lifetime* owner) {
    // An empty weak_ptr also counts as expired, so the watched flag is what separates a handler
    // without an owner from one whose owner is gone.
    Handler h{next_handler_++, priority, std::move(fn), {}, owner != nullptr};
    if (owner) h.owner = owner->life_token();
    // Inserting before the first lower priority keeps the list sorted from high to low, and equal
    // priorities run in the order they were added.
    auto pos = std::find_if(handlers_.begin(), handlers_.end(),
                            [&](const Handler& o) { return o.priority < priority; });
    int id = h.id;
    handlers_.insert(pos, std::move(h));
    return id;
}

void Input::remove_handler(int id) {
    std::erase_if(handlers_, [&](const Handler& h) { return h.id == id; });
}

void Input::dispatch(const InputEvent& e) {
    std::erase_if(handlers_, [](const Handler& h) { return h.watched && h.owner.expired(); });
    // Handlers may add or remove handlers while running, which would invalidate iteration over
    // handlers_ itself, so the loop walks a copy.
    auto snapshot = handlers_;
    for (auto& h : snapshot) {
        if (e.handled) break;
        // An earlier handler in this loop may have destroyed this one's owner.
        if (h.watched && h.owner.expired()) continue;
        h.fn(e);
    }
}

void Input::begin_frame() {
    ++frame_;
    mouse_motion_ = glm::vec2(0.0f);
}

void Input::set_surface(glm::vec2 window, glm::vec2 drawable) {
    if (drawable.x <= 0.0f || drawable.y <= 0.0f) return;
    drawable_size_ = drawable;
    pointer_scale_ = glm::vec2(1.0f);
    // A window 800 wide with a drawable 1600 wide gives scale 2, so a pointer at 100 becomes 200.
    // Without a usable window size the scale stays 1.
    if (window.x > 0.0f && window.y > 0.0f) pointer_scale_ = drawable / window;
}

void Input::set_mouse_captured(bool captured) {
    captured_ = captured;
    // The flag is kept even when SDL video isn't running, so is_mouse_captured answers without a
    // window.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

SDL_GameController* Input::open_pad(int device_index) {
    if (!SDL_IsGameController(device_index)) return nullptr;
    SDL_GameController* pad = SDL_GameControllerOpen(device_index);
    // Keyed by instance id because the removal event carries that, while the added event carries a
    // device index.
    if (pad) pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
    return pad;
}

void Input::handle_sdl_event(const SDL_Event& ev) {
    InputEvent e;
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.kind = InputEvent::Kind::Key;
            e.pressed = ev.type == SDL_KEYDOWN;
            e.echo = ev.key.repeat != 0;
            e.scancode = ev.key.keysym.scancode;
            keys_[e.scancode] = e.pressed;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which == SDL_TOUCH_MOUSEID) return;  // the touch event itself comes too
            e.kind = InputEvent::Kind::MouseButton;
            e.pressed = ev.type == SDL_MOUSEBUTTONDOWN;
            e.button = ev.button.button;
            e.position = glm::vec2(ev.button.x, ev.button.y) * pointer_scale_;
            mouse_pos_ = e.position;
            mouse_buttons_[e.button] = e.pressed;
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return;
            e.kind = InputEvent::Kind::MouseMotion;
            e.position = glm::vec2(ev.motion.x, ev.motion.y) * pointer_scale_;
            e.relative = glm::vec2(ev.motion.xrel, ev.motion.yrel) * pointer_scale_;
            mouse_pos_ = e.position;
            mouse_motion_ += e.relative;
            break;
        case SDL_MOUSEWHEEL:
            e.kind = InputEvent::Kind::MouseWheel;
            // Wheel events use the last known pointer position, and their steps are not scaled.
            e.position = mouse_pos_;
            e.relative = glm::vec2(static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            open_pad(ev.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(ev.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            e.kind = InputEvent::Kind::PadButton;
            e.pressed = ev.type == SDL_CONTROLLERBUTTONDOWN;
            e.button = ev.cbutton.button;
            e.pad = ev.cbutton.which;
            pad_buttons_[e.button] = e.pressed;
            break;
        case SDL_CONTROLLERAXISMOTION:
            e.kind = InputEvent::Kind::PadAxis;
            e.axis = ev.caxis.axis;
            e.pad = ev.caxis.which;
            // SDL's range is -32768 to 32767, so the lowest value would come out just under -1.
            e.value = std::max(-1.0f, static_cast<float>(ev.caxis.value) / 32767.0f);
            // Stored by axis alone, so all pads share one entry; e.pad still tells handlers which
            // one moved.
            pad_axes_[e.axis] = e.value;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            e.kind = InputEvent::Kind::Touch;
            e.pressed = ev.type != SDL_FINGERUP;
            auto id = static_cast<int64_t>(ev.tfinger.fingerId);
            auto it = fingers_.find(id);
            if (it == fingers_.end()) {
                // The lowest index not held by another finger.
                int idx = 0;
                // With fingers 0 and 1 down, lifting 0 frees it and the next touch gets 0 again.
                while (std::any_of(fingers_.begin(), fingers_.end(),
                                   [&](const auto& f) { return f.second == idx; }))
                    ++idx;
                it = fingers_.emplace(id, idx).first;
            }
            e.finger = it->second;
            // Normalised to the window, which spans the whole drawable.
            e.position = glm::vec2(ev.tfinger.x, ev.tfinger.y) * drawable_size_;
            e.relative = glm::vec2(ev.tfinger.dx, ev.tfinger.dy) * drawable_size_;
            // The index is already copied into e, so erasing here only frees it for later touches.
            if (ev.type == SDL_FINGERUP) fingers_.erase(it);
            break;
        }
        default:
            return;
    }
    refresh_all();
    dispatch(e);
}

}  // namespace eng
