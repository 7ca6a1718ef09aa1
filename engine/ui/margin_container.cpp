/*
 * Gives every child the same rectangle, the container's own less its margins, and asks for the
 * largest child plus those margins.
 */
#include "engine/ui/margin_container.h"

namespace eng {

void MarginContainer::set_margins(float left, float top, float right, float bottom) {
    add_constant_override("margin_left", left);
    add_constant_override("margin_top", top);
    add_constant_override("margin_right", right);
    add_constant_override("margin_bottom", bottom);
}

Sides MarginContainer::margins() const {
    return {get_constant("margin_left"), get_constant("margin_top"), get_constant("margin_right"),
            get_constant("margin_bottom")};
}

glm::vec2 MarginContainer::content_minimum_size() const {
    // The maximum is taken per axis: children of 40x10 and 20x30 need 40x30.
    glm::vec2 m(0.0f);
    for (Control* c : child_controls())
        m = glm::max(m, c->combined_minimum_size());
    return m + margins().size();
}

void MarginContainer::lay_out_children() {
    Sides s = margins();
    // Growing by negative amounts moves the sides inward: 100x50 with margins of 8 leaves 84x34 at
    // (8, 8).
    Rect2 inner = Rect2({0, 0}, size()).grown_sides(-s.left, -s.top, -s.right, -s.bottom);
    for (Control* c : child_controls())
        fit_child(c, inner);
}

}  // namespace eng
