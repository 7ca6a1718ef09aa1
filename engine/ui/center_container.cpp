/*
 * Reports the largest child minimum on each axis and centres every child separately.
 */
#include "engine/ui/center_container.h"

#include <cmath>

namespace eng {

glm::vec2 CenterContainer::content_minimum_size() const {
    glm::vec2 m(0.0f);
    for (Control* c : child_controls())
        m = glm::max(m, c->combined_minimum_size());
    return m;
}

void CenterContainer::lay_out_children() {
    for (Control* c : child_controls()) {
        glm::vec2 m = c->combined_minimum_size();
        // Floored to whole pixels: width 101 with a 40 wide child gives 30.5, so x is 30.
        c->set_rect(Rect2(glm::floor((size() - m) * 0.5f), m));
    }
}

}  // namespace eng
