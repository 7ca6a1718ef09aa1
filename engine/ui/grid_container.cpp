/*
 * Measures a grid's tracks and places the children in them, filling row by row. The minimum size
 * and the layout both start from measure(), so the room asked for and the room handed out follow
 * the same numbers. The layout then shares what the container has beyond its minimum among the
 * expanding tracks and walks the cells, adding the separations.
 */
#include "engine/ui/grid_container.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace eng {

// The count is held at 1 or more here and in set_columns(), because measure() divides by it.
GridContainer::GridContainer(int columns, std::string name)
    : Control(std::move(name)), columns_(std::max(1, columns)) {
    set_mouse_filter(MouseFilter::Pass);
}

void GridContainer::set_columns(int n) {
    columns_ = std::max(1, n);
    queue_layout();
}

GridContainer::Tracks GridContainer::measure(const std::vector<Control*>& kids) const {
    Tracks t;
    size_t cols = static_cast<size_t>(columns_);
    // Rounds up so a partly filled last row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
    // rows.
    size_t rows = (kids.size() + cols - 1) / cols;
    t.col_w.assign(cols, 0.0f);
    t.row_h.assign(rows, 0.0f);
    t.col_expand.assign(cols, false);
    t.row_expand.assign(rows, false);
    for (size_t i = 0; i < kids.size(); ++i) {
        size_t c = i % cols, r = i / cols;
        glm::vec2 m = kids[i]->combined_minimum_size();
        t.col_w[c] = std::max(t.col_w[c], m.x);
        t.row_h[r] = std::max(t.row_h[r], m.y);
        if (kids[i]->h_size_flags() & size_flags::EXPAND) t.col_expand[c] = true;
        if (kids[i]->v_size_flags() & size_flags::EXPAND) t.row_expand[r] = true;
    }
    // With fewer children than columns the empty columns take no room.
    if (kids.size() < cols) {
        // This drops their separations too, since the gaps are counted from col_w.size().
        t.col_w.resize(kids.size());
        t.col_expand.resize(kids.size());
    }
    return t;
}

glm::vec2 GridContainer::content_minimum_size() const {
    auto kids = child_controls();
    // Without children there would be no tracks, and the unsigned size() - 1 below would wrap to a
    // huge count of gaps.
    if (kids.empty()) return glm::vec2(0.0f);
    Tracks t = measure(kids);
    float hs = get_constant("h_separation", 4.0f), vs = get_constant("v_separation", 4.0f);
    float w = std::accumulate(t.col_w.begin(), t.col_w.end(), 0.0f) +
              hs * static_cast<float>(t.col_w.size() - 1);
    float h = std::accumulate(t.row_h.begin(), t.row_h.end(), 0.0f) +
              vs * static_cast<float>(t.row_h.size() - 1);
    return {w, h};
}

namespace {
// Adds equal parts of the spare room to the expanding tracks: 30 spare over two of them adds 15 to
// each. Nothing is ever shrunk, so in a container smaller than its minimum the tracks keep their
// measured sizes and run past the edge.
void share(std::vector<float>& sizes, const std::vector<bool>& expand, float spare) {
    auto n = std::count(expand.begin(), expand.end(), true);
    if (n == 0 || spare <= 0.0f) return;
    for (size_t i = 0; i < sizes.size(); ++i)
        if (expand[i]) sizes[i] += spare / static_cast<float>(n);
}
}  // namespace

void GridContainer::lay_out_children() {
    auto kids = child_controls();
    if (kids.empty()) return;
    Tracks t = measure(kids);
    float hs = get_constant("h_separation", 4.0f), vs = get_constant("v_separation", 4.0f);
    glm::vec2 m = content_minimum_size();
    share(t.col_w, t.col_expand, size().x - m.x);
    share(t.row_h, t.row_expand, size().y - m.y);
    size_t cols = t.col_w.size();
    float y = 0.0f;
    for (size_t r = 0; r < t.row_h.size(); ++r) {
        float x = 0.0f;
        for (size_t c = 0; c < cols; ++c) {
            // The index steps by columns_, not cols; the two differ only when there is a single
            // short row, where r is 0.
            size_t i = r * static_cast<size_t>(columns_) + c;
            if (i >= kids.size()) break;
            fit_child(kids[i], Rect2(std::round(x), std::round(y), std::round(t.col_w[c]),
                                     std::round(t.row_h[r])));
            // x and y stay unrounded and only the rectangles are rounded, so rounding errors do
            // not add up along the grid.
            x += t.col_w[c] + hs;
        }
        y += t.row_h[r] + vs;
    }
}

}  // namespace eng
