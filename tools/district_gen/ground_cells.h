#pragma once
// The district's ground as solid columns, one per grid cell: the surface
// grid read as heights, with the river bed under water cells, bridge decks
// (and their piers) where a street crosses the water, and stair flights
// that slope from the higher ground beside them to the lower. An apron of
// cells beyond the grid repeats its border, so streets and the river run
// on past the edge of the playable ground instead of ending in a cliff.
#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/json.h"
#include "surface_painter.h"

namespace district_gen {

enum class GroundKind : unsigned char { Land, Water, Deck, Pier, Stairs };

// A solid part of a column, from lo up to hi.
struct Span {
    float lo = 0.0f, hi = 0.0f;
};

// The four neighbours of a cell: +x, -x, -z (the next row), +z.
enum Side { EAST, WEST, NORTH, SOUTH };
inline constexpr int SIDE_DI[4] = {1, -1, 0, 0};
inline constexpr int SIDE_DJ[4] = {0, 0, 1, -1};

class GroundCells {
  public:
    static constexpr int MARGIN = 16;
    static constexpr float DECK_THICKNESS = 1.0f;
    static constexpr int PIER_EVERY = 8;

    struct Cell {
        char code = 'x';
        GroundKind kind = GroundKind::Land;
        float top = 0.0f;  // walking height; the bed under water
    };
    // A flight of steps over a rectangle of cells, down towards `down`.
    struct Stairs {
        int i0 = 0, j0 = 0, i1 = 0, j1 = 0;  // cells, both included
        Side down = NORTH;
        float hi = 0.0f, lo = 0.0f;
        // The height of the slope (what the courier stands on) at p.
        float slope_at(glm::vec2 p, const GroundCells& g) const;
    };

    GroundCells(const SurfacePainter& s, const eng::Json& plan);

    // Cell indices run from -MARGIN to w + MARGIN - 1 (h likewise).
    int i_begin() const { return -MARGIN; }
    int i_end() const { return w_ + MARGIN; }
    int j_begin() const { return -MARGIN; }
    int j_end() const { return h_ + MARGIN; }
    bool has(int i, int j) const {
        return i >= -MARGIN && j >= -MARGIN && i < i_end() && j < j_end();
    }
    const Cell& at(int i, int j) const { return cells_[index(i, j)]; }
    // The solid parts of a column, bottom first; none outside the apron. A
    // flight counts as solid up to its foot, so the ground beside it shows
    // its side down to there.
    int spans(int i, int j, std::array<Span, 2>& out) const;

    float cell() const { return cell_; }
    float bottom() const { return bottom_; }
    float bed() const { return bed_; }
    // Smallest x and z of a cell.
    glm::vec2 cell_min(int i, int j) const {
        return {origin_.x + i * cell_, origin_.y - (j + 1) * cell_};
    }
    const std::vector<Stairs>& stairs() const { return stairs_; }
    const Stairs* stairs_of(int i, int j) const;

  private:
    int index(int i, int j) const { return (j + MARGIN) * (w_ + 2 * MARGIN) + (i + MARGIN); }
    // Cells of one kind connected side by side, as bounding rectangles.
    std::vector<std::array<int, 4>> components(GroundKind kind) const;
    void place_piers();
    void find_stairs();

    int w_ = 0, h_ = 0;
    float cell_ = 2.0f;
    glm::vec2 origin_{0.0f};
    float bottom_ = -1.0f, bed_ = -1.0f;
    std::vector<Cell> cells_;
    std::vector<Stairs> stairs_;
};

}  // namespace district_gen
