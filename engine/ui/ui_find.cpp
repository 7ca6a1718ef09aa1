// Finding a button by what it says, and reading what the screen says, for
// tests that play as a player would: looking at the texts and pressing
// buttons where they are drawn.
#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {

// Depth-first search in child order, so the first match in tree order wins. A hidden control ends
// the search of its whole branch, while nodes that are not controls are still searched through.
Button* find_in(Node* node, std::string_view text) {
    for (const auto& child : node->children()) {
        auto* c = dynamic_cast<Control*>(child.get());
        if (c && !c->is_visible()) continue;
        if (auto* b = dynamic_cast<Button*>(child.get()); b && b->text() == text) return b;
        if (auto* l = dynamic_cast<Label*>(child.get()); l && l->text() == text) {
            // A label itself cannot be pressed, so the climb returns the nearest button around it.
            // A matching label with no button above it does not end the search.
            for (Node* up = l->parent(); up; up = up->parent())
                if (auto* b = dynamic_cast<Button*>(up)) return b;
        }
        if (Button* b = find_in(child.get(), text)) return b;
    }
    return nullptr;
}

void texts_in(const Node* node, std::vector<std::string>& out) {
    for (const auto& child : node->children()) {
        auto* c = dynamic_cast<const Control*>(child.get());
        if (c && !c->is_visible()) continue;
        if (auto* b = dynamic_cast<const Button*>(c); b && !b->text().empty())
            out.push_back(b->text());
        if (auto* l = dynamic_cast<const Label*>(c); l && !l->text().empty())
            out.push_back(l->text());
        texts_in(child.get(), out);
    }
}

// Returns 0 when the branch shows no text. The scale is the layer's and goes down the recursion
// unchanged.
float smallest_in(const Node* node, float scale) {
    float least = 0.0f;
    // Zero means nothing found yet, so the first size is taken as it is: at scale 1.5, fonts of 20
    // and 16 give 30, then 24.
    auto keep = [&least](float size) { least = least > 0.0f ? std::min(least, size) : size; };
    for (const auto& child : node->children()) {
        auto* c = dynamic_cast<const Control*>(child.get());
        if (c && !c->is_visible()) continue;
        if (auto* b = dynamic_cast<const Button*>(c); b && !b->text().empty())
            keep(b->get_font_size() * scale);
        if (auto* l = dynamic_cast<const Label*>(c); l && !l->text().empty())
            keep(l->get_font_size() * scale);
        // A branch without text must not reach keep: its 0 would win the minimum and wipe out the
        // size found so far.
        if (float below = smallest_in(child.get(), scale); below > 0.0f) keep(below);
    }
    return least;
}

}  // namespace

float UiSystem::smallest_text() const {
    float least = 0.0f;
    for (UiLayer* l : layers())
        if (l->active())
            if (float s = smallest_in(l, l->scale()); s > 0.0f)
                least = least > 0.0f ? std::min(least, s) : s;
    return least;
}

std::vector<std::string> UiSystem::visible_texts() const {
    std::vector<std::string> out;
    std::vector<UiLayer*> all = layers();
    // layers() is in ascending drawing order, so walking it backwards reads the topmost layer
    // first.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->active()) texts_in(*it, out);
    return out;
}

Button* UiSystem::find_button(std::string_view text) const {
    std::vector<UiLayer*> all = layers();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->active())
            if (Button* b = find_in(*it, text)) return b;
    return nullptr;
}

Rect2 UiSystem::window_rect(const Control& c) {
    Transform2 t = c.layer_transform();
    // The layer's scale applies last, after the control's place in the layer. At scale 1.5, an
    // unrotated box at (100, 40) sized 200 x 50 becomes (150, 60) sized 300 x 75.
    if (UiLayer* l = c.layer()) t = l->transform() * t;
    return bounds(t, Rect2({0.0f, 0.0f}, c.size()));
}

}  // namespace eng
