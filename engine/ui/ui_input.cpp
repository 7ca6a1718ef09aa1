// Input routing of UiSystem. Pointer events go to the topmost control under
// the pointer whose filter takes them, then up its parents while they pass
// it on; a press makes its taker hold that pointer until release. Button
// events (keys, pad, actions) go to the focused control and up its
// parents; unused navigation actions move the focus.
#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {
constexpr int MOUSE = -1;

Control* hit_control(Control* c, glm::vec2 p_parent) {
    if (!c->is_visible()) return nullptr;
    glm::vec2 p = c->local_transform().inverse().apply(p_parent);
    bool inside = Rect2({0, 0}, c->size()).contains(p);
    if (c->clip_contents() && !inside) return nullptr;
    auto kids = c->child_controls();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (Control* h = hit_control(*it, p)) return h;
    if (inside && c->mouse_filter() != MouseFilter::Ignore) return c;
    return nullptr;
}

Control* parent_control(const Control* c) {
    return dynamic_cast<Control*>(c->parent());
}
}  // namespace

UiSystem::Hit UiSystem::hit_test(glm::vec2 window_point) const {
    auto ls = layers();
    for (auto it = ls.rbegin(); it != ls.rend(); ++it) {
        UiLayer* l = *it;
        if (!l->active()) continue;
        l->update_layout();
        glm::vec2 p = l->to_logical(window_point);
        const auto& kids = l->children();
        for (auto k = kids.rbegin(); k != kids.rend(); ++k)
            if (auto* c = dynamic_cast<Control*>(k->get()))
                if (Control* h = hit_control(c, p)) return {h, l};
    }
    return {};
}

Control* UiSystem::control_at(glm::vec2 window_point) const {
    return hit_test(window_point).control;
}

UiEvent UiSystem::local_event(const UiEvent& base, Control* c) const {
    UiEvent e = base;
    e.accepted = false;
    e.position = c->layer_transform().inverse().apply(e.layer_position);
    return e;
}

bool UiSystem::deliver_chain(Control* from, const UiEvent& base, Control** target, bool wheel) {
    bool stopped = false;
    for (Control* c = from; c; c = parent_control(c)) {
        if (c->mouse_filter() == MouseFilter::Ignore) continue;
        UiEvent e = local_event(base, c);
        c->deliver(e);
        if (e.accepted) {
            if (target) *target = c;
            return true;
        }
        if (c->mouse_filter() == MouseFilter::Stop) {
            if (target && !stopped) *target = c;
            stopped = true;
            // The wheel goes on up past stopping controls, so a list scrolls
            // with the pointer over one of its buttons.
            if (!wheel) return true;
        }
    }
    return stopped;
}

bool UiSystem::pointer_event(UiEvent::Type type, int pointer, bool touch, int button,
                             glm::vec2 window_pos, glm::vec2 relative, const InputEvent& src) {
    UiEvent base;
    base.type = type;
    base.pointer = pointer;
    base.touch = touch;
    base.button = button;
    base.source = &src;
    if (pointer == MOUSE) last_pointer_ = window_pos;

    auto cap = captures_.find(pointer);
    Control* held = cap != captures_.end() ? cap->second.get() : nullptr;
    if (held) {
        UiLayer* l = held->layer();
        float s = l ? l->scale() : 1.0f;
        base.layer_position = l ? l->to_logical(window_pos) : window_pos;
        base.relative = relative / s;
        base.press_position = press_at_[pointer];
        if (type == UiEvent::Type::PointerMove) {
            // An ancestor (a scroll container) may take over a drag.
            for (Control* a = parent_control(held); a; a = parent_control(a)) {
                if (a->intercept_drag(local_event(base, a))) {
                    UiEvent cancel = local_event(base, held);
                    cancel.type = UiEvent::Type::Cancel;
                    held->deliver(cancel);
                    cap->second.set(a);
                    held = a;
                    break;
                }
            }
        }
        held->deliver(local_event(base, held));
        // While a press is held only its holder can look hovered.
        if (pointer == MOUSE && type == UiEvent::Type::PointerMove)
            set_hover(control_at(window_pos) == held ? held : nullptr);
        if (type == UiEvent::Type::PointerUp) {
            captures_.erase(pointer);
            press_at_.erase(pointer);
            if (pointer == MOUSE) set_hover(control_at(window_pos));
        }
        return true;
    }

    Hit hit = hit_test(window_pos);
    if (pointer == MOUSE && type != UiEvent::Type::Wheel) set_hover(hit.control);
    if (!hit.control) return false;
    base.layer_position = hit.layer->to_logical(window_pos);
    base.relative = type == UiEvent::Type::Wheel ? relative : relative / hit.layer->scale();
    base.press_position = base.layer_position;
    Control* target = nullptr;
    bool taken = deliver_chain(hit.control, base, &target, type == UiEvent::Type::Wheel);
    if (type == UiEvent::Type::PointerDown && target) {
        captures_[pointer].set(target);
        press_at_[pointer] = base.layer_position;
        if (target->focus_mode() != FocusMode::None) set_focus(target);
    }
    return taken;
}

bool UiSystem::route_pointer(const InputEvent& e) {
    using K = InputEvent::Kind;
    using T = UiEvent::Type;
    switch (e.kind) {
        case K::MouseButton:
            return pointer_event(e.pressed ? T::PointerDown : T::PointerUp, MOUSE, false, e.button,
                                 e.position, {}, e);
        case K::MouseMotion:
            return pointer_event(T::PointerMove, MOUSE, false, 0, e.position, e.relative, e);
        case K::MouseWheel:
            return pointer_event(T::Wheel, MOUSE, false, 0, e.position, e.relative, e);
        case K::Touch: {
            // Touch events carry no down/move distinction: the first event of
            // a finger is its press.
            bool was_down = fingers_down_[e.finger];
            T type = !e.pressed ? T::PointerUp : (was_down ? T::PointerMove : T::PointerDown);
            if (e.pressed)
                fingers_down_[e.finger] = true;
            else
                fingers_down_.erase(e.finger);
            return pointer_event(type, e.finger, true, 1, e.position, e.relative, e);
        }
        default:
            return false;
    }
}

bool UiSystem::route_button(const InputEvent& e, bool pressed) {
    Control* f = focus_.get();
    if (!f || !f->is_visible_in_tree()) return false;
    if (UiLayer* l = f->layer(); !l || !l->active()) return false;
    UiEvent base;
    base.type = UiEvent::Type::Button;
    base.pressed = pressed;
    base.echo = e.echo;
    base.source = &e;
    for (Control* c = f; c; c = parent_control(c)) {
        UiEvent ev = base;
        c->deliver(ev);
        if (ev.accepted) return true;
    }
    // Navigation takes both the press and the release of its keys.
    const Input& in = Input::get();
    static constexpr std::pair<const char*, Side> NAV[] = {{"ui_up", Side::Top},
                                                           {"ui_down", Side::Bottom},
                                                           {"ui_left", Side::Left},
                                                           {"ui_right", Side::Right}};
    for (const auto& [action, side] : NAV)
        if (in.event_is_action(e, action)) return !pressed || move_focus(side);
    if (in.event_is_action(e, "ui_focus_next")) return !pressed || focus_next(false);
    if (in.event_is_action(e, "ui_focus_prev")) return !pressed || focus_next(true);
    return false;
}

bool UiSystem::handle(const InputEvent& e) {
    update_layout();
    if (e.is_pointer()) return route_pointer(e);
    if (e.kind == InputEvent::Kind::PadAxis) {
        // A stick is a stream of values: only crossing the dead zone counts
        // as a press (and coming back as its release).
        int dir = e.value > 0.5f ? 1 : (e.value < -0.5f ? -1 : 0);
        int& latch = axis_latch_[e.axis];
        if (dir == latch) return focus_.get() != nullptr && dir != 0;
        bool pressed = dir != 0;
        latch = dir;
        return route_button(e, pressed);
    }
    return route_button(e, e.pressed);
}

}  // namespace eng
