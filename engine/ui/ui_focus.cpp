// Focus navigation of UiSystem: explicit neighbours first, else the nearest
// focusable control in the direction asked, wrapping round to the far end
// when nothing lies that way, so a column of buttons cycles at both ends.
#include <cmath>
#include <limits>

#include "engine/ui/ui_system.h"

namespace eng {

namespace {
// Maps two opposite corners and orders them, so the size is never negative. Their midpoint is the
// control's centre even when it is rotated, and the centre is what move_focus measures from.
Rect2 layer_bounds(const Control* c) {
    Transform2 t = c->layer_transform();
    glm::vec2 a = t.apply({0, 0}), b = t.apply(c->size());
    return {glm::min(a, b), glm::abs(b - a)};
}

// The search starts at the parent, so a scope that holds the focus itself is not confined by its
// own scope, only by one further out.
const Control* scope_of(const Control* c) {
    for (const Node* n = c ? c->parent() : nullptr; n; n = n->parent())
        if (auto* s = dynamic_cast<const Control*>(n); s && s->is_focus_scope()) return s;
    return nullptr;
}

// Parents come before their children, and this order is the one focus_next steps through.
void collect(Control* c, std::vector<Control*>& out) {
    if (!c->is_visible()) return;
    if (c->focus_mode() == FocusMode::All) out.push_back(c);
    for (Control* k : c->child_controls())
        collect(k, out);
}
}  // namespace

// With no starting control, every active layer contributes; otherwise only its own layer does,
// narrowed to the nearest focus scope around it.
std::vector<Control*> UiSystem::focus_candidates(const Control* from) const {
    std::vector<Control*> out;
    UiLayer* only = from ? from->layer() : nullptr;
    for (UiLayer* l : layers()) {
        if (!l->active() || (only && l != only)) continue;
        for (const auto& k : l->children())
            if (auto* c = dynamic_cast<Control*>(k.get())) collect(c, out);
    }
    if (const Control* scope = scope_of(from))
        std::erase_if(out, [scope](Control* c) { return !scope->is_ancestor_of(c); });
    return out;
}

// False means only that nothing had the focus. With a focus but nowhere to go it still returns
// true, so route_button reports the key as taken.
bool UiSystem::move_focus(Side side) {
    Control* cur = focus_.get();
    if (!cur) return false;
    update_layout();
    // An explicit neighbour that is hidden is passed over, and the search by position decides
    // instead.
    if (Control* n = cur->focus_neighbor(side); n && n->is_visible_in_tree()) {
        set_focus(n);
        return true;
    }
    // Indexed by the value of Side, so the entries must keep that enum's order: left, top, right,
    // bottom, with y growing downwards.
    static constexpr glm::vec2 DIRS[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    glm::vec2 d = DIRS[static_cast<int>(side)];
    glm::vec2 from = layer_bounds(cur).center();
    Control* best = nullptr;
    Control* wrap = nullptr;
    float best_score = std::numeric_limits<float>::max();
    float wrap_score = std::numeric_limits<float>::max();
    for (Control* c : focus_candidates(cur)) {
        if (c == cur) continue;
        glm::vec2 v = layer_bounds(c).center() - from;
        float along = glm::dot(v, d);
        // The distance off the line of travel counts double. Going down, an offset of (30, 100)
        // scores 100 + 60 = 160 and loses to (0, 150), which scores 150.
        float across = std::abs(v.x * d.y - v.y * d.x);
        // Straight ahead beats off to the side.
        float score = along + across * 2.0f;
        if (along > 1.0f && score < best_score) {
            best_score = score;
            best = c;
        }
        // For wrapping: the one farthest back, roughly in line.
        if (along < -1.0f) {
            // Here along is negative, so the lowest score is the farthest back: -300 with 10
            // across gives -280 and beats -100 straight behind.
            float ws = along + across * 2.0f;
            if (ws < wrap_score) {
                wrap_score = ws;
                wrap = c;
            }
        }
    }
    Control* next = best ? best : wrap;
    if (next) set_focus(next);
    return true;
}

bool UiSystem::focus_next(bool backwards) {
    Control* cur = focus_.get();
    auto list = focus_candidates(cur);
    if (list.empty()) return false;
    auto it = std::find(list.begin(), list.end(), cur);
    size_t i = it == list.end() ? 0 : static_cast<size_t>(it - list.begin());
    size_t n = list.size();
    // Adding n before subtracting keeps the unsigned index from going below zero: from 0 of 3
    // backwards, (0 + 3 - 1) % 3 is 2. Without a current entry, both directions start at the
    // first.
    size_t next = it == list.end() ? 0 : (backwards ? (i + n - 1) % n : (i + 1) % n);
    set_focus(list[next]);
    return true;
}

}  // namespace eng
