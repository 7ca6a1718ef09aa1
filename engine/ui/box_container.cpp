/*
 * Arranges child controls along one axis, as a column or a row, and works out the least size that
 * holds them. Measuring and layout both read each child's combined minimum and the same
 * separation, so at exactly the minimum size no spare room is left to share out. In both, index a
 * is the main axis and b the cross axis, which lets one body of code serve both directions.
 */
#include "engine/ui/box_container.h"

#include <algorithm>
#include <cmath>

namespace eng {

BoxContainer::BoxContainer(bool vertical, std::string name)
    : Control(std::move(name)), vertical_(vertical) {
    // Containers only arrange: the pointer reaches what lies beneath.
    set_mouse_filter(MouseFilter::Pass);
}

void BoxContainer::set_alignment(BoxAlign a) {
    align_ = a;
    queue_layout();
}

std::vector<std::string_view> BoxContainer::theme_types() const {
    return {vertical_ ? "VBoxContainer" : "HBoxContainer", "BoxContainer"};
}

// Minimums add up along the main axis, while the largest one counts across it. Three children 10,
// 20 and 30 wide with a separation of 4 need 60 + 8 = 68.
glm::vec2 BoxContainer::content_minimum_size() const {
    auto kids = child_controls();
    int a = vertical_ ? 1 : 0, b = 1 - a;
    glm::vec2 m(0.0f);
    for (Control* c : kids) {
        glm::vec2 cm = c->combined_minimum_size();
        m[a] += cm[a];
        m[b] = std::max(m[b], cm[b]);
    }
    // The count is unsigned, so without this check an empty container would wrap 0 - 1 to a huge
    // number.
    if (kids.size() > 1) m[a] += separation() * static_cast<float>(kids.size() - 1);
    return m;
}

void BoxContainer::lay_out_children() {
    auto kids = child_controls();
    if (kids.empty()) return;
    int a = vertical_ ? 1 : 0, b = 1 - a;
    float sep = separation();
    size_t n = kids.size();
    std::vector<float> len(n), mins(n);
    std::vector<bool> stretch(n);
    float total_min = 0.0f;
    float ratio_sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        mins[i] = kids[i]->combined_minimum_size()[a];
        len[i] = mins[i];
        total_min += mins[i];
        int flags = vertical_ ? kids[i]->v_size_flags() : kids[i]->h_size_flags();
        stretch[i] = (flags & size_flags::EXPAND) != 0;
        if (stretch[i]) ratio_sum += kids[i]->stretch_ratio();
    }
    float extent = size()[a];
    // Negative when the container is smaller than its content; the children then keep their
    // minimums and run past the end.
    float spare = extent - total_min - sep * static_cast<float>(n - 1);
    if (ratio_sum > 0.0f && spare > 0.0f) {
        // Expanding children share their pooled room by ratio; one whose
        // share would be below its minimum keeps its minimum and leaves
        // the pool, and the rest is shared again.
        float pool = spare;
        // The minimums of the expanding children go back into the pool, since a share is a whole
        // length and not an addition. With no separation, an extent of 300, equal ratios and
        // minimums 150, 20 and 10, the pool is 120 + 180 = 300. A share of 100 is too little for
        // the first child, so it keeps 150 and the others get 75 each.
        for (size_t i = 0; i < n; ++i)
            if (stretch[i]) pool += mins[i];
        std::vector<bool> active = stretch;
        bool again = true;
        while (again) {
            again = false;
            float rs = 0.0f;
            for (size_t i = 0; i < n; ++i)
                if (active[i]) rs += kids[i]->stretch_ratio();
            if (rs <= 0.0f) break;
            for (size_t i = 0; i < n; ++i) {
                if (!active[i]) continue;
                float share = pool * kids[i]->stretch_ratio() / rs;
                if (share < mins[i]) {
                    active[i] = false;
                    pool -= mins[i];
                    len[i] = mins[i];
                    again = true;
                    // Pool and ratio sum are out of date once a child leaves, so sharing starts
                    // over. Each restart removes one child, which bounds the loop.
                    break;
                }
                len[i] = share;
            }
        }
        // The room is used up, so the alignment below must not shift the group.
        spare = 0.0f;
    }
    float pos = 0.0f;
    if (spare > 0.0f) {
        if (align_ == BoxAlign::Center) pos = std::floor(spare * 0.5f);
        if (align_ == BoxAlign::End) pos = spare;
    }
    for (size_t i = 0; i < n; ++i) {
        // Whole pixels, with rounding carried on, so edges stay crisp.
        float start = std::round(pos);
        float end = std::round(pos + len[i]);
        Rect2 cell;
        cell.pos[a] = start;
        cell.size[a] = end - start;
        cell.pos[b] = 0.0f;
        cell.size[b] = size()[b];
        fit_child(kids[i], cell);
        // The position itself stays unrounded, so errors do not add up: three lengths of 33.33
        // without separation give edges 0, 33, 67 and 100.
        pos += len[i] + sep;
    }
}

}  // namespace eng
