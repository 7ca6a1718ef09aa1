/*
 * Asks for the largest child plus the style's minimum size and lays every child over the same
 * content rectangle. Without a "panel" style it adds no margins and draws nothing.
 */
#include "engine/ui/panel_container.h"

namespace eng {

glm::vec2 PanelContainer::content_minimum_size() const {
    glm::vec2 m(0.0f);
    for (Control* c : child_controls())
        m = glm::max(m, c->combined_minimum_size());
    if (const BoxStyle* s = get_style("panel")) m += s->minimum_size();
    return m;
}

float PanelContainer::frame_width() const {
    const BoxStyle* s = get_style("panel");
    return s ? s->minimum_size().x : 0.0f;
}

void PanelContainer::lay_out_children() {
    Rect2 r({0, 0}, size());
    if (const BoxStyle* s = get_style("panel")) r = s->content_rect(r);
    // Children are not stacked or spaced: each one is fitted to the whole of r.
    for (Control* c : child_controls())
        fit_child(c, r);
}

void PanelContainer::draw(Canvas& canvas) {
    if (const BoxStyle* s = get_style("panel")) s->draw(canvas, Rect2({0, 0}, size()));
}

}  // namespace eng
