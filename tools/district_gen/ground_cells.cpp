/*
 * Sorts the painted grid into kinds of ground and tells which vertical stretches of each cell are
 * solid. The constructor classifies the cells, together with an apron around the grid, and settles
 * the bed and bottom heights. Only then can place_piers turn some deck cells into piers and
 * find_stairs read the heights around each flight. spans and slope_at answer from those stored
 * results.
 */
#include "ground_cells.h"

#include <algorithm>

namespace district_gen {

GroundCells::GroundCells(const SurfacePainter& s, const eng::Json& plan)
    : w_(s.w()), h_(s.h()), cell_(s.cell()), origin_(s.origin()) {
    if (w_ <= 0 || h_ <= 0) {
        w_ = h_ = 0;
        // With no grid only the apron is left, 2 * MARGIN cells each way, filled with default
        // cells.
        cells_.assign(static_cast<size_t>(4 * MARGIN * MARGIN), Cell{});
        return;
    }
    const eng::Json* water = eng::json_obj(plan, "water");
    const std::string wcode = water ? eng::json_str(*water, "code", "w") : "w";
    // The code must be a single character; anything longer or empty falls back to 'w'.
    const char wc = wcode.size() == 1 ? wcode[0] : 'w';
    std::optional<Rect> wrect = water ? read_rect(water->value("rect", eng::Json())) : std::nullopt;
    const eng::Json& heights = plan.value("heights", eng::Json::object());
    // The bed uses the water code's own height if the plan lists one, otherwise it lies 3 below
    // the water level: y = -1 gives -4.
    bed_ = heights.contains(std::string(1, wc))
               ? s.height_of(wc)
               : static_cast<float>(eng::json_num(water ? *water : eng::Json(), "y", -1.0)) - 3.0f;

    cells_.resize(static_cast<size_t>(w_ + 2 * MARGIN) * (h_ + 2 * MARGIN));
    // Starting from the bed keeps the bottom below it even when no cell is water.
    float lowest = bed_;
    for (int j = j_begin(); j < j_end(); ++j)
        for (int i = i_begin(); i < i_end(); ++i) {
            // The apron repeats the nearest border cell.
            const int ci = std::clamp(i, 0, w_ - 1), cj = std::clamp(j, 0, h_ - 1);
            // Only cells of the real grid become stairs, so a flight at the border is not
            // stretched out into the apron.
            const bool inside = ci == i && cj == j;
            Cell& c = cells_[index(i, j)];
            c.code = s.at(ci, cj);
            c.top = s.height_of(c.code);
            // The order decides: water first, then stairs, and whatever else lies inside the water
            // rect is a deck over it. A water cell's top is the bed, not the surface.
            if (c.code == wc) {
                c.kind = GroundKind::Water;
                c.top = bed_;
            } else if (c.code == 't' && inside) {
                c.kind = GroundKind::Stairs;
            } else if (wrect && wrect->contains(s.cell_center(ci, cj))) {
                c.kind = GroundKind::Deck;
            }
            lowest = std::min(lowest, c.top);
        }
    bottom_ = lowest - 1.0f;
    place_piers();
    find_stairs();
}

// Flood fill over the four side neighbours, returning inclusive boxes {i0, j0, i1, j1}. Cells
// touching only at a corner form separate groups, and a box around an uneven shape can cover cells
// of other kinds.
std::vector<std::array<int, 4>> GroundCells::components(GroundKind kind) const {
    std::vector<std::array<int, 4>> out;
    std::vector<char> seen(cells_.size(), 0);
    std::vector<std::pair<int, int>> stack;
    for (int j = j_begin(); j < j_end(); ++j)
        for (int i = i_begin(); i < i_end(); ++i) {
            if (seen[index(i, j)] || at(i, j).kind != kind) continue;
            std::array<int, 4> box = {i, j, i, j};
            stack.push_back({i, j});
            // Marked when pushed, not when popped, so no cell enters the stack twice.
            seen[index(i, j)] = 1;
            while (!stack.empty()) {
                auto [ci, cj] = stack.back();
                stack.pop_back();
                box = {std::min(box[0], ci), std::min(box[1], cj), std::max(box[2], ci),
                       std::max(box[3], cj)};
                for (int d = 0; d < 4; ++d) {
                    int ni = ci + SIDE_DI[d], nj = cj + SIDE_DJ[d];
                    if (!has(ni, nj) || seen[index(ni, nj)] || at(ni, nj).kind != kind) continue;
                    seen[index(ni, nj)] = 1;
                    stack.push_back({ni, nj});
                }
            }
            out.push_back(box);
        }
    return out;
}

void GroundCells::place_piers() {
    // A pier across the deck every few cells along the bridge.
    for (const auto& b : components(GroundKind::Deck)) {
        // The longer side of the box is taken as the bridge's direction; a square one runs along
        // j.
        const bool along_j = b[3] - b[1] >= b[2] - b[0];
        for (int j = b[1]; j <= b[3]; ++j)
            for (int i = b[0]; i <= b[2]; ++i) {
                Cell& c = cells_[index(i, j)];
                int t = along_j ? j - b[1] : i - b[0];
                // Counted from the start of the box, beginning half a spacing in: a spacing of 6
                // puts piers at 3, 9 and 15. The kind test skips box cells that are not deck.
                if (c.kind == GroundKind::Deck && t % PIER_EVERY == PIER_EVERY / 2)
                    c.kind = GroundKind::Pier;
            }
    }
}

void GroundCells::find_stairs() {
    for (const auto& b : components(GroundKind::Stairs)) {
        Stairs st{b[0], b[1], b[2], b[3], NORTH, 0.0f, 0.0f};
        // The mean height of the ground just outside each side.
        float mean[4];
        bool any[4];
        for (int d = 0; d < 4; ++d) {
            float sum = 0.0f;
            int n = 0;
            // Cells off the grid and stair cells do not count towards the mean; water counts with
            // its bed height.
            auto look = [&](int i, int j) {
                if (!has(i, j) || at(i, j).kind == GroundKind::Stairs) return;
                sum += at(i, j).top;
                ++n;
            };
            if (d == EAST || d == WEST)
                for (int j = b[1]; j <= b[3]; ++j)
                    look(d == EAST ? b[2] + 1 : b[0] - 1, j);
            else
                for (int i = b[0]; i <= b[2]; ++i)
                    look(i, d == NORTH ? b[3] + 1 : b[1] - 1);
            any[d] = n > 0;
            mean[d] = n > 0 ? sum / n : 0.0f;
        }
        // The flight runs down the steepest way across: from the side
        // opposite its lowest. A flight standing out on a quay has quay on
        // three sides, and the lowest side alone may be a flank, which would
        // lay it flat at the foot of the wall it is there to climb.
        const int opposite[4] = {WEST, EAST, SOUTH, NORTH};
        int low = -1;
        float drop = 0.0f;
        // With east and west at -4, north at 1 and south at 0, the east-west pair drops 0 and
        // south wins with a drop of 1, though it is not the lowest side.
        for (int d = 0; d < 4; ++d)
            if (any[d] && any[opposite[d]] && mean[opposite[d]] - mean[d] > drop) {
                drop = mean[opposite[d]] - mean[d];
                low = d;
            }
        // No pair of opposite sides has a drop, so the lowest known side becomes the foot.
        if (low < 0)
            for (int d = 0; d < 4; ++d)
                if (any[d] && (low < 0 || mean[d] < mean[low])) low = d;
        if (low < 0) continue;
        st.down = static_cast<Side>(low);
        st.lo = mean[low];
        // If the side opposite the foot is unknown, the top is the highest known side. Either way
        // hi is never below lo.
        st.hi = any[opposite[low]] ? mean[opposite[low]] : st.lo;
        for (int d = 0; d < 4; ++d)
            if (!any[opposite[low]] && any[d]) st.hi = std::max(st.hi, mean[d]);
        stairs_.push_back(st);
    }
}

// Tests the box only, so the caller must already know that the cell is a stair cell.
const GroundCells::Stairs* GroundCells::stairs_of(int i, int j) const {
    for (const Stairs& s : stairs_)
        if (i >= s.i0 && i <= s.i1 && j >= s.j0 && j <= s.j1) return &s;
    return nullptr;
}

// u runs from 0 at the top edge to 1 at the foot, clamped beyond both. Going down east from x = 10
// to 14 with hi 1.2 and lo 0, x = 11 gives u = 0.25 and a height of 0.9.
float GroundCells::Stairs::slope_at(glm::vec2 p, const GroundCells& g) const {
    const glm::vec2 lo_corner = g.cell_min(i0, j1);
    const glm::vec2 hi_corner = g.cell_min(i1, j0) + glm::vec2(g.cell());
    float u = 0.0f;
    switch (down) {
        case EAST:
            u = (p.x - lo_corner.x) / (hi_corner.x - lo_corner.x);
            break;
        case WEST:
            u = (hi_corner.x - p.x) / (hi_corner.x - lo_corner.x);
            break;
        case NORTH:
            u = (hi_corner.y - p.y) / (hi_corner.y - lo_corner.y);
            break;
        case SOUTH:
            u = (p.y - lo_corner.y) / (hi_corner.y - lo_corner.y);
            break;
    }
    return hi + (lo - hi) * std::clamp(u, 0.0f, 1.0f);
}

// Returns how many entries of out are filled, lowest first; the rest are left untouched. Outside
// the grid it is 0.
int GroundCells::spans(int i, int j, std::array<Span, 2>& out) const {
    if (!has(i, j)) return 0;
    const Cell& c = at(i, j);
    switch (c.kind) {
        case GroundKind::Land:
        case GroundKind::Pier:
            out[0] = {bottom_, c.top};
            return 1;
        case GroundKind::Water:
            out[0] = {bottom_, bed_};
            return 1;
        case GroundKind::Deck:
            out[0] = {bottom_, bed_};
            out[1] = {c.top - DECK_THICKNESS, c.top};
            // A slab that reaches down to the bed leaves no gap beneath it, so both merge into one
            // solid span.
            if (out[1].lo <= bed_) {
                out[0] = {bottom_, c.top};
                return 1;
            }
            return 2;
        case GroundKind::Stairs: {
            // Solid only up to the foot of the flight; slope_at gives the height of the slope
            // above it.
            const Stairs* s = stairs_of(i, j);
            out[0] = {bottom_, s ? s->lo : c.top};
            return 1;
        }
    }
    return 0;
}

}  // namespace district_gen
