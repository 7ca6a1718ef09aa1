/*
 * Runs the stack of modal screens. A screen is built off the tree by _modal(), filled by its
 * caller, and handed through take() to push(), which makes it a child and records it. After a push
 * or a close, the pause, the pointer and the focus are brought into line with what the stack now
 * holds. Focus changes and rebuilds for a new window shape are deferred through the tree, so they
 * act on the stack as it stands by then.
 */
#include "game/ui/screens.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_layer.h"
#include "game/core/game.h"
#include "game/level/node_ref.h"
#include "game/ui/touch_controls.h"
#include "game/world/world.h"

namespace game {

Screens::Screens() : eng::Control("Screens") {
    fill_parent();
    // Where no screen covers the view, the pointer reaches the world.
    set_mouse_filter(eng::MouseFilter::Ignore);
}

void Screens::window_resized(glm::vec2) {
    // Its own layer's: the other layers may hear of the new window later.
    const eng::UiLayer* l = layer();
    const bool narrow = l && l->fits_portrait();
    // Resizes that keep the same shape stop here, so dragging a window's edge does not rebuild the
    // screen at every step.
    if (narrow == narrow_) return;
    narrow_ = narrow;
    if (!tree()) return;
    // After the layout pass that told us: the stack is not changed under it.
    tree()->call_deferred(
        [this] {
            const std::string top = top_name();
            if (top == "phone") {
                open_phone();
            } else if (top == "garage") {
                open_garage();
            } else if (top == "settings") {
                // Closed first so that the rebuilt form replaces the old one instead of lying on
                // top of it.
                close_named("settings");
                open_settings();
            }
        },
        this);
}

void Screens::push(const std::string& name, std::unique_ptr<eng::Control> root, bool pause) {
    // The node tree owns the screen from here on; the stack keeps only a plain pointer, so an
    // entry has to leave the stack when its node is freed.
    eng::Control* node = static_cast<eng::Control*>(add_child(std::move(root)));
    stack.push_back({name, node, pause});
    if (world) world->release_mouse();
    // A push can only start the pause. A screen that does not pause, opened over one that does,
    // leaves the game paused.
    if (pause) set_game_paused(true);
    if (world) world->screens_changed();
    // No stick or button stays held behind the new screen.
    if (world && world->touch) world->touch->release_all();
    focus_top_later();
}

void Screens::close_top() {
    if (stack.empty()) return;
    // Copied, because pop_back() destroys the entry while its node and pause flag are still
    // needed.
    Entry e = stack.back();
    stack.pop_back();
    // Hidden at once, since queue_free() leaves the node alive for the rest of the frame. That
    // delay also lets a button close the very screen it sits on.
    e.node->set_visible(false);
    e.node->queue_free();
    if (e.pause)
        set_game_paused(
            std::any_of(stack.begin(), stack.end(), [](const Entry& s) { return s.pause; }));
    if (world) world->screens_changed();
    if (stack.empty() && world) world->_capture_mouse();
    if (!stack.empty()) focus_top_later();
}

void Screens::close_all() {
    while (!stack.empty())
        close_top();
}

void Screens::close_named(const std::string& name) {
    // Runs from the top down so that erasing shifts only entries already visited: with three
    // screens i takes 2, 1, 0. Every screen of the name is closed, not just the topmost.
    for (size_t i = stack.size(); i-- > 0;) {
        if (stack[i].name != name) continue;
        stack[i].node->set_visible(false);
        stack[i].node->queue_free();
        stack.erase(stack.begin() + static_cast<long>(i));
    }
    // The pause lasts while any pausing screen is left, and only then: the
    // pause menu closed over a delivery screen lets the game run again.
    set_game_paused(
        std::any_of(stack.begin(), stack.end(), [](const Entry& s) { return s.pause; }));
    if (world) world->screens_changed();
    if (stack.empty() && world) world->_capture_mouse();
    if (!stack.empty()) focus_top_later();
}

void Screens::set_game_paused(bool paused) {
    if (tree()) tree()->set_paused(paused);
}

// Searches depth first, the control before its children. A hidden control rules out its whole
// branch, while a disabled button is only passed over and its children are still tried.
eng::Control* Screens::_first_focusable(eng::Control* c) {
    if (!c->is_visible()) return nullptr;
    if (c->focus_mode() == eng::FocusMode::All) {
        auto* b = dynamic_cast<eng::Button*>(c);
        if (!b || !b->is_disabled()) return c;
    }
    for (eng::Control* k : c->child_controls())
        if (eng::Control* f = _first_focusable(k)) return f;
    return nullptr;
}

void Screens::focus_later(eng::Control* c) {
    wanted_focus_ = NodeRef<eng::Control>(c);
    focus_top_later();
}

// Without a focused control navigation has nowhere to start, so a screen
// that names none still focuses its first usable one.
void Screens::focus_top_later() {
    // One deferred call serves all requests of a frame. open_dialog() relies on this: push()
    // queues the call, then focus_later() names the button that the same call will pick up.
    if (!tree() || focus_due_) return;
    focus_due_ = true;
    tree()->call_deferred(
        [this] {
            focus_due_ = false;
            eng::Control* target = wanted_focus_.get();
            // Cleared so that a request counts once and cannot steal the focus when a later screen
            // opens.
            wanted_focus_ = {};
            if (!target && !stack.empty()) target = _first_focusable(stack.back().node);
            if (target && target->is_visible_in_tree()) target->grab_focus();
        },
        this);
}

Screens::Modal Screens::_modal(glm::vec2 min_size, eng::Color bg, float dim) {
    auto root = std::make_unique<eng::Control>("Modal");
    root->fill_parent();
    root->set_mouse_filter(eng::MouseFilter::Ignore);
    // Keeps the screen's own controls working while the tree is paused, or a pausing screen could
    // not be closed.
    root->set_process_mode(eng::ProcessMode::Always);
    if (dim > 0.0f) UiKit::dim(root.get(), dim);
    eng::PanelContainer* panel = UiKit::panel(UiKit::center(root.get()), {min_size.x, 0.0f}, bg);
    eng::VBoxContainer* box = UiKit::vbox(panel, 12);
    // Ownership passes to a plain pointer here, so the caller must hand the Modal to take() and
    // then to push().
    Modal m{root.release(), box, panel};
    return m;
}

void Screens::buttons_full_width(eng::VBoxContainer* box) {
    for (const auto& c : box->children())
        if (auto* b = dynamic_cast<eng::Button*>(c.get()))
            b->set_h_size_flags(eng::size_flags::FILL);
}

std::unique_ptr<eng::Control> Screens::take(Modal& m) {
    std::unique_ptr<eng::Control> root(m.root);
    // Cleared so that a second take() returns an empty pointer rather than a second owner of the
    // same control.
    m.root = nullptr;
    return root;
}

std::pair<eng::PanelContainer*, eng::VBoxContainer*> Screens::_card(eng::Node* parent,
                                                                    eng::Color bg) {
    auto* card = parent->add<eng::PanelContainer>();
    card->set_theme(UiKit::theme());
    card->add_style_override("panel", UiKit::box(bg, UiKit::INK, 3, 18, 12));
    return {card, UiKit::vbox(card, 4)};
}

void Screens::open_dialog(const std::string& who, const std::string& text,
                          std::vector<Option> options) {
    Modal m = _modal({820.0f, 0.0f}, UiKit::CREAM, 0.25f);
    UiKit::title(m.box, who, 34, UiKit::TURQ_D);
    UiKit::label(m.box, text, 24, UiKit::INK, true)->set_custom_minimum_size({760.0f, 0.0f});
    eng::Button* first = nullptr;
    for (auto& [caption, action] : options) {
        eng::Button* b = UiKit::button(m.box, caption, [this, action = action] {
            // Closing comes before the action so that an action may open a dialog of its own; in
            // the other order the new one would be closed too. An empty action just closes.
            close_named("dialog");
            if (action) action();
        });
        b->set_h_size_flags(eng::size_flags::FILL);
        if (!first) first = b;
    }
    push("dialog", take(m));
    // With no options this is null, and the focus falls back to the first usable control.
    focus_later(first);
}

}  // namespace game
