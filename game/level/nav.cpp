/*
 * Finds routes over the surface grid for each travel mode. The constructor turns the cost table
 * into one GridSearch per mode, all sharing the same step links, which depend on ground heights
 * and stairs but not on the mode. A query snaps both ends to free cells, searches that mode's
 * solver, and turns the cells into world points with the needless ones dropped. Blocking a
 * rectangle later changes every solver in place, so following searches see it without a rebuild.
 */
#include "game/level/nav.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace game {

// The rows are indexed by NavMode's integer value, so their order must match the enum and the list
// in mode_name. A code missing from a row is closed to that mode: a car has no 's', so weight
// gives -1 there.
const std::array<std::vector<Nav::Cost>, Nav::MODES>& Nav::cost_table() {
    // Walking pays 3.0 per road cell, so a walker keeps to sidewalks and
    // zebra crossings; a cyclist prefers park paths (0.9) to roads (1.4).
    static const std::array<std::vector<Cost>, MODES> table = {{
        // foot
        {{'a', 3.0f},
         {'s', 1.0f},
         {'c', 1.0f},
         {'p', 1.0f},
         {'g', 1.3f},
         {'t', 1.4f},
         {'q', 1.0f},
         {'b', 1.0f},
         {'z', 1.0f}},
        // bicycle
        {{'a', 1.4f},
         {'s', 1.6f},
         {'c', 1.15f},
         {'p', 0.9f},
         {'g', 1.8f},
         {'t', 2.4f},
         {'q', 1.0f},
         {'b', 1.0f},
         {'z', 1.0f}},
        // scooter
        {{'a', 1.0f},
         {'s', 1.6f},
         {'c', 1.35f},
         {'p', 1.0f},
         {'g', 2.5f},
         {'q', 1.0f},
         {'b', 1.0f},
         {'z', 1.0f}},
        // car: roads and crossings only
        {{'a', 1.0f}, {'z', 1.0f}},
        // moped
        {{'a', 1.0f}, {'c', 1.15f}, {'q', 1.0f}, {'b', 1.0f}, {'z', 1.0f}},
        // ecar
        {{'a', 1.0f}, {'c', 1.2f}, {'b', 1.0f}, {'z', 1.0f}},
    }};
    return table;
}

// Any unknown name, "foot" included, falls through to walking.
NavMode Nav::mode_from(std::string_view name) {
    if (name == "bicycle") return NavMode::Bicycle;
    if (name == "scooter") return NavMode::Scooter;
    if (name == "car") return NavMode::Car;
    if (name == "moped") return NavMode::Moped;
    if (name == "ecar") return NavMode::Ecar;
    return NavMode::Foot;
}

std::string_view Nav::mode_name(NavMode m) {
    static constexpr std::string_view names[MODES] = {"foot", "bicycle", "scooter",
                                                      "car",  "moped",   "ecar"};
    return names[static_cast<int>(m)];
}

float Nav::weight(NavMode m, char code) {
    for (const Cost& c : cost_table()[static_cast<int>(m)])
        if (c.code == code) return c.weight;
    return -1.0f;
}

namespace {

// The axis a flight of stairs climbs at a stairs cell (0 along x, 1 along
// the rows), -1 when neither drops: the one whose ground beyond the flight's
// two ends differs most in height. Its flanks are walls, not ways on.
int flight_axis(const LevelGrid& level, glm::ivec2 c) {
    // A drop stays 0 unless both ends of the run are found inside the grid, so a flight that
    // touches the border along one axis cannot be judged to climb that way.
    float drop[2] = {0.0f, 0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        float end[2];
        bool found[2] = {false, false};
        for (int side = 0; side < 2; ++side) {
            glm::ivec2 step{0, 0};
            step[axis] = side == 0 ? 1 : -1;
            glm::ivec2 n = c + step;
            while (n.x >= 0 && n.y >= 0 && n.x < level.gw() && n.y < level.gh() &&
                   level.code_at_cell(n) == Nav::STAIRS)
                n += step;
            if (n.x < 0 || n.y < 0 || n.x >= level.gw() || n.y >= level.gh()) continue;
            end[side] = level.height_of(level.code_at_cell(n));
            found[side] = true;
        }
        if (found[0] && found[1]) drop[axis] = std::abs(end[0] - end[1]);
    }
    if (drop[0] <= Nav::MAX_STEP && drop[1] <= Nav::MAX_STEP) return -1;
    // With drops of 3 along x and 0 along the rows, and MAX_STEP below 3, the flight climbs along
    // x. Equal drops choose the rows.
    return drop[0] > drop[1] ? 0 : 1;
}

// Whether a step k out of stairs cell c onto ground that is not stairs
// goes through one of the flight's ends.
bool off_a_flight_end(const LevelGrid& level, glm::ivec2 c, int k) {
    const int axis = flight_axis(level, c);
    if (axis < 0) return true;
    const glm::ivec2 d{GridSearch::DX[k], GridSearch::DY[k]};
    // Only the axis counts, not the sign, so the answer is the same for stepping on and stepping
    // off, and links can pass either direction. Diagonals move on both axes and are refused.
    return d[axis] != 0 && d[1 - axis] == 0;
}

}  // namespace

// Gives one byte per cell, row by row, with bit k set when the step DX[k], DY[k] is open; steps 0
// and 2 alone give 1 + 4 = 5. Steps that leave the grid keep their bit clear.
std::vector<uint8_t> Nav::links(const LevelGrid& level) {
    const int gw = level.gw(), gh = level.gh();
    std::vector<uint8_t> out(static_cast<size_t>(gw) * gh, 0);
    for (int j = 0; j < gh; ++j)
        for (int i = 0; i < gw; ++i) {
            const glm::ivec2 c{i, j};
            const char here = level.code_at_cell(c);
            uint8_t bits = 0;
            for (int k = 0; k < 8; ++k) {
                const glm::ivec2 n{i + GridSearch::DX[k], j + GridSearch::DY[k]};
                if (n.x < 0 || n.y < 0 || n.x >= gw || n.y >= gh) continue;
                const char there = level.code_at_cell(n);
                bool linked;
                if (here == STAIRS && there == STAIRS)
                    linked = true;
                else if (here == STAIRS)
                    linked = off_a_flight_end(level, c, k);
                else if (there == STAIRS)
                    linked = off_a_flight_end(level, n, k);
                else
                    linked = std::abs(level.height_of(here) - level.height_of(there)) <= MAX_STEP;
                if (linked) bits |= static_cast<uint8_t>(1u << k);
            }
            out[static_cast<size_t>(j) * gw + i] = bits;
        }
    return out;
}

Nav::Nav(const LevelGrid& level) : level_(level) {
    const int gw = level.gw(), gh = level.gh();
    const std::vector<uint8_t> linked = links(level);
    std::vector<float> weights(static_cast<size_t>(gw) * gh);
    for (int m = 0; m < MODES; ++m) {
        std::array<float, 256> by_code;
        // Codes the mode does not list keep -1, the same mark weight returns for ground that is
        // closed.
        by_code.fill(-1.0f);
        for (const Cost& c : cost_table()[m])
            by_code[static_cast<uint8_t>(c.code)] = c.weight;
        for (size_t n = 0; n < weights.size(); ++n)
            weights[n] = by_code[level.codes()[n]];
        solvers_[m] = GridSearch(gw, gh, weights, linked);
    }
    // All solvers cover the same grid, so working space sized for the first fits each of them;
    // path and reaches share it.
    scratch_ = GridSearch::Scratch(solvers_[0].padded_cells());
}

glm::ivec2 Nav::_nearest_free(const GridSearch& search, glm::ivec2 c) const {
    if (search.is_free(c)) return c;
    for (int r = 1; r <= SNAP_CELLS; ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            // Inner rows of the square were all blocked at smaller r, so
            // only the ring is walked; the order is the square's order.
            const bool edge_row = dy == -r || dy == r;
            // At r = 2 the top and bottom rows visit five cells each, while the three rows between
            // step by 4 and visit only dx -2 and 2: 16 cells in all.
            for (int dx = -r; dx <= r; dx += edge_row ? 1 : 2 * r) {
                glm::ivec2 n{c.x + dx, c.y + dy};
                if (search.is_free(n)) return n;
            }
        }
    }
    // Nothing free lies within SNAP_CELLS, so the blocked cell itself goes back and the caller has
    // to cope with it, as reaches does for its goal.
    return c;
}

std::vector<glm::vec3> Nav::path(const glm::vec3& from, const glm::vec3& to, NavMode mode) {
    const GridSearch& search = solvers_[static_cast<int>(mode)];
    glm::ivec2 start = _nearest_free(search, level_.cell_of(from));
    glm::ivec2 goal = _nearest_free(search, level_.cell_of(to));
    std::vector<glm::ivec2> cells = search.find(start, goal, scratch_);
    std::vector<glm::vec3> pts;
    pts.reserve(cells.size());
    for (glm::ivec2 c : cells) {
        glm::vec3 p = level_.cell_center(c);
        p.y = level_.ground_height(p);
        pts.push_back(p);
    }
    // The last cell centre gives way to the exact target, while the first point stays the centre
    // of the start cell.
    if (!pts.empty()) pts.back() = {to.x, level_.ground_height(to), to.z};
    return _simplify(pts);
}

// Cuts a route where the mode can no longer ride. A closed stretch at the start is let through, so
// the route may begin off the road; once a sample has been ridable, the next closed one ends it.
std::vector<glm::vec3> Nav::ridable_part(const std::vector<glm::vec3>& route, NavMode mode,
                                         float short_by) const {
    constexpr float STEP = 0.25f;
    auto may_enter = [&](glm::vec3 p) { return weight(mode, level_.surface_at(p)) >= 0.0f; };
    std::vector<glm::vec3> out;
    bool on_ridable = !route.empty() && may_enter(route.front());
    for (size_t i = 0; i < route.size(); ++i) {
        // The length is measured on the ground plane. It is 0 for the first point, which keeps the
        // sampling loop from reading route[i - 1] there.
        const float len =
            i == 0
                ? 0.0f
                : glm::length(glm::vec2(route[i].x - route[i - 1].x, route[i].z - route[i - 1].z));
        // Along the leg into point i, in steps, the point itself last.
        for (float t = STEP; len > 0.0f && t < len + STEP; t += STEP) {
            const glm::vec3 a = route[i - 1], b = route[i];
            if (may_enter(a + (b - a) * std::min(1.0f, t / len))) {
                on_ridable = true;
            } else if (on_ridable) {
                // If the sample at t = 6 is closed and short_by is 1, the stop lies 6 - 0.25 - 1 =
                // 4.75 along the leg. If nothing is left, the route ends at the previous point; it
                // is not shortened into earlier legs.
                const float back = std::max(0.0f, t - STEP - short_by);
                if (back > 0.0f) {
                    glm::vec3 stop = a + (b - a) * (back / len);
                    stop.y = level_.ground_height(stop);
                    out.push_back(stop);
                }
                return out;
            }
        }
        out.push_back(route[i]);
    }
    return out;
}

bool Nav::reaches(const glm::vec3& from, const glm::vec3& to, NavMode mode) {
    const GridSearch& search = solvers_[static_cast<int>(mode)];
    glm::ivec2 start = _nearest_free(search, level_.cell_of(from));
    glm::ivec2 goal = _nearest_free(search, level_.cell_of(to));
    if (!search.is_free(goal)) return false;
    std::vector<glm::ivec2> cells = search.find(start, goal, scratch_);
    // A result that ends on another cell does not count as reaching the goal.
    return !cells.empty() && cells.back() == goal;
}

// The corners may come in any order, and their second component is world z. Rows grow with -z, so
// the larger z gives the smaller row, hence the min and max. A rectangle wholly outside leaves an
// empty range: columns at -3 give i0 = 0 and i1 = -3.
void Nav::set_block(glm::vec2 a, glm::vec2 b, bool on) {
    glm::ivec2 ca = level_.cell_of({a.x, 0.0f, a.y});
    glm::ivec2 cb = level_.cell_of({b.x, 0.0f, b.y});
    const int i0 = std::max(0, std::min(ca.x, cb.x));
    const int i1 = std::min(level_.gw() - 1, std::max(ca.x, cb.x));
    const int j0 = std::max(0, std::min(ca.y, cb.y));
    const int j1 = std::min(level_.gh() - 1, std::max(ca.y, cb.y));
    for (GridSearch& s : solvers_)
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                s.set_blocked({i, j}, on);
}

// Height counts here, unlike the leg lengths in ridable_part; fewer than two points give 0.
float Nav::length(const std::vector<glm::vec3>& pts) {
    float sum = 0.0f;
    for (size_t i = 1; i < pts.size(); ++i)
        sum += glm::distance(pts[i - 1], pts[i]);
    return sum;
}

std::vector<glm::vec3> Nav::_simplify(const std::vector<glm::vec3>& pts) {
    if (pts.size() < 3) return pts;
    auto dir = [](const glm::vec3& a, const glm::vec3& b) {
        glm::vec3 d = b - a;
        float len = glm::length(d);
        return len > 1e-6f ? d / len : glm::vec3(0.0f);
    };
    std::vector<glm::vec3> out{pts.front()};
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        glm::vec3 din = dir(pts[i - 1], pts[i]), dout = dir(pts[i], pts[i + 1]);
        // A zero-length leg has no direction and is not a corner.
        bool turn =
            glm::length(din) > 0.0f && glm::length(dout) > 0.0f && glm::dot(din, dout) < 0.999f;
        // A dot product under 0.999 is a bend of more than about 2.6 degrees. Three level points
        // in a line give 1, so the middle one goes. The height test keeps the point just after a
        // rise or fall, even if the slope runs on straight.
        if (turn || std::abs(pts[i].y - pts[i - 1].y) > 0.1f) out.push_back(pts[i]);
    }
    out.push_back(pts.back());
    return out;
}

}  // namespace game
