/*
 * Ties the interface to its scene tree: on entry it publishes itself as a service and registers
 * the input handler that feeds handle(), and on exit it undoes both. Layers are gathered afresh
 * from the global registry at each use, so none are stored here. Focus, hover and held presses are
 * kept as references that read as null once their control is gone, and forget() drops them earlier
 * when a control leaves or hides.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/page_probe.h"

namespace eng {

UiSystem::UiSystem() : Node("UiSystem") {
    set_process_mode(ProcessMode::Always);
}

UiSystem::~UiSystem() = default;

void UiSystem::bind_default_actions() {
    Input& in = Input::get();
    auto bind = [&](const char* action, auto&& fn) {
        // An action that already exists is left entirely alone, so none of the default keys are
        // added to the game's own choice.
        if (in.has_action(action)) return;
        in.add_action(action);
        fn();
    };
    bind("ui_up", [&] {
        in.bind_key("ui_up", SDL_SCANCODE_UP);
        in.bind_pad_button("ui_up", SDL_CONTROLLER_BUTTON_DPAD_UP);
        in.bind_pad_axis("ui_up", SDL_CONTROLLER_AXIS_LEFTY, -1);
    });
    bind("ui_down", [&] {
        in.bind_key("ui_down", SDL_SCANCODE_DOWN);
        in.bind_pad_button("ui_down", SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        in.bind_pad_axis("ui_down", SDL_CONTROLLER_AXIS_LEFTY, 1);
    });
    bind("ui_left", [&] {
        in.bind_key("ui_left", SDL_SCANCODE_LEFT);
        in.bind_pad_button("ui_left", SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        in.bind_pad_axis("ui_left", SDL_CONTROLLER_AXIS_LEFTX, -1);
    });
    bind("ui_right", [&] {
        in.bind_key("ui_right", SDL_SCANCODE_RIGHT);
        in.bind_pad_button("ui_right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        in.bind_pad_axis("ui_right", SDL_CONTROLLER_AXIS_LEFTX, 1);
    });
    bind("ui_accept", [&] {
        in.bind_key("ui_accept", SDL_SCANCODE_RETURN);
        in.bind_key("ui_accept", SDL_SCANCODE_KP_ENTER);
        in.bind_key("ui_accept", SDL_SCANCODE_SPACE);
        in.bind_pad_button("ui_accept", SDL_CONTROLLER_BUTTON_A);
    });
    bind("ui_focus_next", [&] { in.bind_key("ui_focus_next", SDL_SCANCODE_TAB); });
    bind("ui_focus_prev",
         [&] { in.bind_pad_button("ui_focus_prev", SDL_CONTROLLER_BUTTON_LEFTSHOULDER); });
}

void UiSystem::enter_tree() {
    tree()->root()->provide<UiSystem>(this);
    set_page_probe(this);
    handler_ = Input::get().add_handler(
        INPUT_PRIORITY,
        [this](const InputEvent& e) {
            // Marking the event handled is how the handlers after this one learn that the
            // interface took it.
            if (handle(e)) e.handled = true;
        },
        this);
    set_process(true);
}

void UiSystem::exit_tree() {
    set_page_probe(nullptr);
    Input::get().remove_handler(handler_);
    if (tree()) tree()->root()->provide<UiSystem>(nullptr);
}

void UiSystem::process(double delta) {
    hover_time_ += delta;
}

void UiSystem::set_viewport_size(glm::vec2 size) {
    bool changed = size != viewport_;
    viewport_ = size;
    for (UiLayer* l : layers())
        l->set_viewport(size);
    // Emitted after the layers have been refitted, so listeners that read a layer's size get the
    // new one.
    if (changed) viewport_resized.emit(size);
}

std::vector<UiLayer*> UiSystem::layers() const {
    std::vector<UiLayer*> out;
    // The registry spans all trees, so layers of other trees are filtered out.
    for (UiLayer* l : UiLayer::all())
        if (l->tree() == tree()) out.push_back(l);
    // Registration follows tree entry, which is tree order for layers built
    // together; the stable sort keeps it among equal z.
    std::stable_sort(out.begin(), out.end(),
                     [](const UiLayer* a, const UiLayer* b) { return a->z() < b->z(); });
    return out;
}

void UiSystem::update_layout() {
    for (UiLayer* l : layers()) {
        // A layer added since the last set_viewport_size still has size zero; it gets the known
        // viewport here, before its first layout.
        if (l->size() == glm::vec2(0.0f) && viewport_ != glm::vec2(0.0f))
            l->set_viewport(viewport_);
        l->update_layout();
    }
}

Control* UiSystem::focus_owner() const {
    return focus_.get();
}

Control* UiSystem::hovered() const {
    return hover_.get();
}

void UiSystem::set_focus(Control* c) {
    Control* old = focus_.get();
    if (old == c) return;
    // The new owner is stored before anyone is notified, so a callback that asks for the focus
    // owner gets the new one, and one that sets the same control again returns at once. The old
    // control hears of its loss before the new one hears of its gain.
    focus_.set(c);
    if (old) old->notify_focus(false);
    if (c) {
        c->notify_focus(true);
        // Every control above the new owner is told, from the nearest outwards.
        for (Node* n = c->parent(); n; n = n->parent())
            if (auto* a = dynamic_cast<Control*>(n)) a->descendant_focused(c);
    }
}

void UiSystem::set_hover(Control* c) {
    Control* old = hover_.get();
    if (old == c) return;
    hover_.set(c);
    // The rest time starts again for each newly hovered control, and process() adds to it every
    // frame.
    hover_time_ = 0.0;
    if (old) old->notify_hover(false);
    if (c) c->notify_hover(true);
}

void UiSystem::forget(Control* c) {
    // Controls inside c count as gone too, so hiding a panel also drops the focus or hover of a
    // button within it.
    auto gone = [c](Control* x) { return x && (x == c || c->is_ancestor_of(x)); };
    // Going through set_focus rather than clearing the reference lets the control hear that it
    // lost the focus.
    if (gone(focus_.get())) set_focus(nullptr);
    if (gone(hover_.get())) set_hover(nullptr);
    // Erasing a held press sends no Cancel; the pointer's next event is routed by hit test again.
    // The loop continues from the iterator erase returns, since the erased one is no longer valid.
    for (auto it = captures_.begin(); it != captures_.end();)
        it = gone(it->second.get()) ? captures_.erase(it) : std::next(it);
}

}  // namespace eng
