#pragma once
// A* over a square grid for one way of travelling: 8 neighbours, a step
// only where the two cells are linked (a wall between two free cells of
// different ground heights is no step), a diagonal step only when both
// orthogonal cells beside it are free and linked, step
// cost = step length (1 or sqrt 2) x the weight of the cell entered, and
// the octile distance as the estimate. Every array a search touches is
// allocated once, when the grid is prepared, so a query allocates nothing
// but its result. The arrays are kept small (8 bytes of search state and
// 1 byte of weight per cell) because a long route touches most of a large
// grid and cache misses, not arithmetic, set its cost.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace game {

class GridSearch {
  public:
    // Working arrays of one search. Several GridSearch objects over grids of
    // the same size can share one, since only one search runs at a time.
    class Scratch {
      public:
        explicit Scratch(int cells = 0);

      private:
        friend class GridSearch;
        struct Cell {
            float g;
            // stamp * 2 once the cell has a cost in this search, stamp * 2 + 1
            // once it is finished; bumping the stamp forgets every cell at once.
            uint16_t mark;
            // Which neighbour step led here (index into the step table).
            uint8_t from;
            uint8_t unused;
        };
        // Open list: a 4-ary min-heap on a key that orders by f, then by h,
        // so equal-f cells nearer the goal go first and the search does not
        // fan out across open ground where many routes tie.
        struct Open {
            uint64_t key;
            int32_t node;
        };
        void push(uint64_t key, int32_t node);
        int32_t pop();

        std::vector<Cell> cells_;
        std::vector<Open> heap_;
        uint16_t stamp_ = 0;
    };

    GridSearch() = default;
    // The neighbour steps, in the order of a cell's link bits: +x, -x, +y,
    // -y, then the diagonals (+x+y), (+x-y), (-x+y), (-x-y).
    static constexpr int DX[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int DY[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    static constexpr uint8_t ALL_LINKS = 0xff;

    // weights: gw x gh, row by row; a negative weight is a blocked cell.
    // links: gw x gh bit sets, bit k set when the step DX[k], DY[k] out of
    // the cell may be taken; empty links every cell to all its neighbours.
    GridSearch(int gw, int gh, const std::vector<float>& weights,
               const std::vector<uint8_t>& links = {});

    int gw() const { return gw_; }
    int gh() const { return gh_; }
    // Cells the padded arrays need; size a Scratch with it.
    int padded_cells() const { return (gw_ + 2) * (gh_ + 2); }

    bool inside(glm::ivec2 c) const { return c.x >= 0 && c.y >= 0 && c.x < gw_ && c.y < gh_; }
    // Inside the grid and not blocked.
    bool is_free(glm::ivec2 c) const { return inside(c) && kind_[pad(c)] != BLOCKED; }
    // Blocking never changes weights: freeing restores the prepared cell.
    void set_blocked(glm::ivec2 c, bool blocked);

    // Cells from start to goal, both included. An unreachable goal gives the
    // route to the reached cell with the smallest estimate to the goal (a
    // partial route); a start outside the grid or blocked, or a goal outside
    // it, gives nothing.
    std::vector<glm::ivec2> find(glm::ivec2 start, glm::ivec2 goal, Scratch& s) const;

  private:
    static constexpr uint8_t BLOCKED = 0;

    int32_t pad(glm::ivec2 c) const { return (c.y + 1) * (gw_ + 2) + (c.x + 1); }
    glm::ivec2 unpad(int32_t n) const { return {n % (gw_ + 2) - 1, n / (gw_ + 2) - 1}; }

    int gw_ = 0;
    int gh_ = 0;
    // Per cell, an index into weight_ (BLOCKED for none), padded by one
    // blocked cell on every side so neighbour steps need no bounds test.
    // kind_ is what searches read, base_ what freeing restores.
    std::vector<uint8_t> kind_;
    std::vector<uint8_t> base_;
    // Per padded cell, the link bits (0 on the padding).
    std::vector<uint8_t> links_;
    std::array<float, 256> weight_{};
};

}  // namespace game
