/*
 * Runs A* over byte arrays that the constructor fills from the weights and links. A search changes
 * only the Scratch it is given, so find can be const and several grids can take turns with one
 * Scratch. Inside find, push and pop keep the open cells in order of estimated total cost, each
 * reached cell stores the step that led to it, and the route is read backwards from those steps.
 * Blocking a cell between searches affects the next find without rebuilding anything.
 */
#include "game/level/grid_search.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace game {

namespace {

constexpr float SQRT2 = 1.41421356f;

// Cost of the shortest 8-way path over open ground of weight 1: dx = 5, dy = 3 gives 0.414 * 3 + 5
// = 6.24, three diagonals and two straight steps. It is a lower bound only while weights are at
// least 1; with smaller ones find may return a route that is not the cheapest.
float octile(glm::ivec2 a, glm::ivec2 b) {
    int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
    return (SQRT2 - 1.0f) * static_cast<float>(std::min(dx, dy)) +
           static_cast<float>(std::max(dx, dy));
}

// Non-negative floats order like their bit patterns, so (f, h) packs into
// one integer compare.
uint64_t order_key(float f, float h) {
    uint32_t fb, hb;
    std::memcpy(&fb, &f, 4);
    std::memcpy(&hb, &h, 4);
    return (static_cast<uint64_t>(fb) << 32) | hb;
}

// Each diagonal k is made of the orthogonal steps DIAG_A[k] and DIAG_B[k].
constexpr int DIAG_A[4] = {0, 0, 1, 1};
// For example d = 1 pairs steps 0 (+x) and 3 (-y), which is diagonal step 4 + 1 = 5 in DX and DY.
constexpr int DIAG_B[4] = {2, 3, 2, 3};

}  // namespace

GridSearch::Scratch::Scratch(int cells) : cells_(cells, Cell{0.0f, 0, 0, 0}) {
    heap_.reserve(cells);
}

// Moves a hole up from the end and writes the new entry once, where it fits. The parent of slot i
// is (i - 1) / 4, so slots 5 to 8 hang under slot 1.
void GridSearch::Scratch::push(uint64_t key, int32_t node) {
    size_t i = heap_.size();
    heap_.push_back({});
    while (i > 0) {
        size_t up = (i - 1) / 4;
        if (heap_[up].key <= key) break;
        heap_[i] = heap_[up];
        i = up;
    }
    heap_[i] = {key, node};
}

// The heap must not be empty. The last entry is taken off and sinks from the root, with smaller
// children moving up into the hole.
int32_t GridSearch::Scratch::pop() {
    const int32_t top = heap_.front().node;
    const Open last = heap_.back();
    heap_.pop_back();
    const size_t n = heap_.size();
    if (n == 0) return top;
    size_t i = 0;
    for (;;) {
        size_t first = 4 * i + 1;
        if (first >= n) break;
        // The smallest of up to four children, picked without branches: the
        // comparisons are unpredictable and mispredictions dominated the pop.
        size_t best = first;
        uint64_t bk = heap_[first].key;
        size_t end = std::min(first + 4, n);
        for (size_t c = first + 1; c < end; ++c) {
            uint64_t k = heap_[c].key;
            bool less = k < bk;
            bk = less ? k : bk;
            best = less ? c : best;
        }
        if (bk >= last.key) break;
        heap_[i] = heap_[best];
        i = best;
    }
    heap_[i] = last;
    return top;
}

GridSearch::GridSearch(int gw, int gh, const std::vector<float>& weights,
                       const std::vector<uint8_t>& links)
    : gw_(gw),
      gh_(gh),
      kind_(static_cast<size_t>(gw + 2) * (gh + 2), BLOCKED),
      links_(kind_.size(), 0) {
    // A mode has a handful of distinct weights; each gets a small index.
    int kinds = 1;
    for (int j = 0; j < gh_; ++j)
        for (int i = 0; i < gw_; ++i) {
            float w = weights[static_cast<size_t>(j) * gw_ + i];
            // Skipped cells keep the BLOCKED they were filled with, which is why weight indices
            // start at 1. Weights {1, 2.5, -1, 1} become kinds {1, 2, 0, 1}.
            if (w < 0.0f) continue;
            int k = 1;
            while (k < kinds && weight_[k] != w)
                ++k;
            // An index has to fit a byte: once 255 weights are stored, cells with a further new
            // weight share index 255.
            if (k == kinds && kinds < 256) weight_[kinds++] = w;
            kind_[pad({i, j})] = static_cast<uint8_t>(std::min(k, 255));
        }
    for (int j = 0; j < gh_; ++j)
        for (int i = 0; i < gw_; ++i)
            links_[pad({i, j})] =
                links.empty() ? ALL_LINKS : links[static_cast<size_t>(j) * gw_ + i];
    base_ = kind_;
}

void GridSearch::set_blocked(glm::ivec2 c, bool blocked) {
    if (!inside(c)) return;
    int32_t n = pad(c);
    // A cell prepared with a negative weight has BLOCKED in base_ too, so freeing it leaves it
    // blocked.
    kind_[n] = blocked ? BLOCKED : base_[n];
}

std::vector<glm::ivec2> GridSearch::find(glm::ivec2 start, glm::ivec2 goal, Scratch& s) const {
    if (!is_free(start) || !inside(goal)) return {};
    // A replaced Scratch starts with stamp 0 and zero marks; the increment below makes the stamp
    // 1, so no fresh cell looks seen.
    if (s.cells_.size() < static_cast<size_t>(padded_cells())) s = Scratch(padded_cells());
    // The stamp stays at or below 0x7ffe, so stamp * 2 + 1 is at most 65533 and fits the 16-bit
    // mark.
    if (++s.stamp_ >= 0x7fff) {
        // The stamp ran out: old marks could look current, so clear them once.
        for (Scratch::Cell& c : s.cells_)
            c.mark = 0;
        s.stamp_ = 1;
    }
    const uint16_t seen = static_cast<uint16_t>(s.stamp_ * 2), done = seen + 1;
    const int32_t row = gw_ + 2;
    // Steps as offsets into the padded arrays: with gw_ = 10 a row is 12 cells, so +y is +12 and
    // (-x-y) is -13.
    int32_t step[8];
    for (int k = 0; k < 8; ++k)
        step[k] = DX[k] + DY[k] * row;
    const int32_t goal_n = pad(goal);
    Scratch::Cell* cells = s.cells_.data();
    const uint8_t* kind = kind_.data();
    const uint8_t* links = links_.data();

    const int32_t start_n = pad(start);
    const float start_h = octile(start, goal);
    cells[start_n] = {0.0f, seen, 0, 0};
    s.heap_.clear();
    s.push(order_key(start_h, start_h), start_n);
    int32_t best = start_n;
    float best_h = start_h;

    while (!s.heap_.empty()) {
        const int32_t n = s.pop();
        Scratch::Cell& cur = cells[n];
        // A cell is pushed again whenever a cheaper way to it turns up, so older entries for it
        // may still surface after it is finished.
        if (cur.mark == done) continue;
        cur.mark = done;
        const glm::ivec2 c = unpad(n);
        const float h_cur = octile(c, goal);
        if (h_cur < best_h) {
            best_h = h_cur;
            best = n;
        }
        // Tested after the best update, so a reached goal, whose estimate is 0, is already in best
        // and the route ends there.
        if (n == goal_n) break;
        const float gn = cur.g;
        auto relax = [&](int k, float len) {
            const int32_t m = n + step[k];
            Scratch::Cell& next = cells[m];
            if (next.mark == done) return;
            const float g = gn + len * weight_[kind[m]];
            if (next.mark == seen && g >= next.g) return;
            next = {g, seen, static_cast<uint8_t>(k), 0};
            const float h = octile({c.x + DX[k], c.y + DY[k]}, goal);
            s.push(order_key(g + h, h), m);
        };
        const uint8_t out = links[n];
        bool free[4];
        for (int k = 0; k < 4; ++k) {
            free[k] = kind[n + step[k]] != BLOCKED && (out >> k & 1);
            if (free[k]) relax(k, 1.0f);
        }
        // Diagonals only between two free orthogonal cells, so routes never
        // cut a corner.
        for (int d = 0; d < 4; ++d)
            if (free[DIAG_A[d]] && free[DIAG_B[d]] && (out >> (4 + d) & 1) &&
                kind[n + step[4 + d]] != BLOCKED)
                relax(4 + d, SQRT2);
    }

    std::vector<glm::ivec2> route;
    // Undoes the step stored in each cell. The start is tested before its own from is used, since
    // that holds a placeholder 0.
    for (int32_t n = best;; n -= step[cells[n].from]) {
        route.push_back(unpad(n));
        if (n == start_n) break;
    }
    std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace game
