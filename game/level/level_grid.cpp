/*
 * Reads the district's surface codes and heights from the layout and converts between world points
 * and cells. Rows run against world z: row 0 starts at the origin and higher rows lie at smaller
 * z, so cell_of and cell_center must keep the same sign. Anything the layout leaves out, and any
 * cell beyond the grid, reads as OUTSIDE.
 */
#include "game/level/level_grid.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace game {

namespace {

// Cells are addressed with ints; a grid this large is a broken file, not a city.
constexpr long long MAX_SIDE = 4096;

// Floor to int that stays defined for points far off the map (and NaN),
// which simply land outside the grid.
int floor_cell(float v) {
    // Flooring matters just below the origin: -0.5 becomes -1, outside the grid, where a plain
    // cast would give cell 0. The limits come before the cast because converting a float beyond
    // int range is undefined; the negated test also catches NaN.
    float f = std::floor(v);
    if (!(f > -1.0e9f)) return -1000000000;
    if (f > 1.0e9f) return 1000000000;
    return static_cast<int>(f);
}

}  // namespace

LevelGrid::LevelGrid(const eng::Json& layout) {
    if (const eng::Json* h = eng::json_obj(layout, "heights")) {
        for (const auto& [code, v] : h->items()) {
            // The cast to unsigned keeps a byte above 127 from becoming a negative index. Keys
            // longer than one byte are ignored.
            if (code.size() == 1) heights_[static_cast<uint8_t>(code[0])] = eng::as_num(v);
        }
    }
    const eng::Json* g = eng::json_obj(layout, "grid");
    if (!g) {
        eng::log_warn("district layout has no grid");
        return;
    }
    long long w = eng::json_int(*g, "w"), h = eng::json_int(*g, "h");
    const eng::Json* rows = eng::json_arr(*g, "rows");
    if (w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE || !rows) {
        eng::log_warn("district grid needs w, h (1.." + std::to_string(MAX_SIDE) + ") and rows");
        return;
    }
    gw_ = static_cast<int>(w);
    gh_ = static_cast<int>(h);
    cell_ = static_cast<float>(eng::json_num(*g, "cell", 2.0));
    // Written as a negation so that NaN also falls back; cell_of divides by this value.
    if (!(cell_ > 0.0f)) {
        eng::log_warn("district grid cell must be above 0; using 2.0");
        cell_ = 2.0f;
    }
    if (const eng::Json* o = eng::json_arr(*g, "origin"); o && o->size() >= 3) {
        origin_ = {static_cast<float>(eng::as_num((*o)[0])), 0.0f,
                   static_cast<float>(eng::as_num((*o)[2]))};
    }
    // Filling first lets short data pass: with gw_ = 4, a row "ab" leaves its last two cells
    // OUTSIDE, and missing rows stay OUTSIDE entirely. Surplus rows and characters are dropped by
    // the loop bounds.
    grid_.assign(static_cast<size_t>(gw_) * gh_, static_cast<uint8_t>(OUTSIDE));
    if (rows->size() != static_cast<size_t>(gh_))
        eng::log_warn("district grid has " + std::to_string(rows->size()) + " rows, expected " +
                      std::to_string(gh_));
    for (int j = 0; j < gh_ && j < static_cast<int>(rows->size()); ++j) {
        std::string row = eng::as_str((*rows)[j]);
        if (row.size() != static_cast<size_t>(gw_))
            eng::log_warn("district grid row " + std::to_string(j) + " has " +
                          std::to_string(row.size()) + " characters, expected " +
                          std::to_string(gw_));
        for (int i = 0; i < gw_ && i < static_cast<int>(row.size()); ++i)
            grid_[static_cast<size_t>(j) * gw_ + i] = static_cast<uint8_t>(row[i]);
    }
}

// With origin 0 and cell 2, the point x = 5, z = -3 gives 2.5 and 1.5, so cell (2, 1); cell_center
// turns that back into (5, 0, -3).
glm::ivec2 LevelGrid::cell_of(const glm::vec3& p) const {
    return {floor_cell((p.x - origin_.x) / cell_), floor_cell((origin_.z - p.z) / cell_)};
}

glm::vec3 LevelGrid::cell_center(glm::ivec2 c) const {
    return {origin_.x + (static_cast<float>(c.x) + 0.5f) * cell_, 0.0f,
            origin_.z - (static_cast<float>(c.y) + 0.5f) * cell_};
}

char LevelGrid::code_at_cell(glm::ivec2 c) const {
    // Must come before the indexing, since cell_of can return coordinates as far out as a billion
    // either way.
    if (!inside(c)) return OUTSIDE;
    return static_cast<char>(grid_[static_cast<size_t>(c.y) * gw_ + c.x]);
}

}  // namespace game
