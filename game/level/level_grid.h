#pragma once
// The district's surface grid: one letter code per square cell, read from
// the layout's "grid" and "heights". Every query is a multiplication, a
// floor and one array read, because the courier asks for its surface on
// every physics tick and traffic and pedestrians ask often.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/json.h"

namespace game {

class LevelGrid {
  public:
    // Code of every cell outside the grid.
    static constexpr char OUTSIDE = '#';

    LevelGrid() = default;
    // Reads layout["grid"] and layout["heights"]. A missing or malformed
    // grid leaves an empty one (every point reads "#") and logs why; a row
    // that is too short is padded with "#" so the rest stays usable.
    explicit LevelGrid(const eng::Json& layout);

    // Cell (i, j) holding p; may lie outside the grid. Column i grows with
    // +x, row j with -z.
    glm::ivec2 cell_of(const glm::vec3& p) const;
    // Centre of a cell at height 0.
    glm::vec3 cell_center(glm::ivec2 c) const;
    char code_at_cell(glm::ivec2 c) const;
    char surface_at(const glm::vec3& p) const { return code_at_cell(cell_of(p)); }
    // The ground height is a property of the code, not of the position.
    float ground_height(const glm::vec3& p) const { return height_of(surface_at(p)); }
    float height_of(char code) const { return heights_[static_cast<uint8_t>(code)]; }

    bool inside(glm::ivec2 c) const { return c.x >= 0 && c.y >= 0 && c.x < gw_ && c.y < gh_; }
    int gw() const { return gw_; }
    int gh() const { return gh_; }
    float cell() const { return cell_; }
    glm::vec3 origin() const { return origin_; }
    // Row by row: cell (i, j) at j * gw + i.
    const std::vector<uint8_t>& codes() const { return grid_; }

  private:
    std::vector<uint8_t> grid_;
    int gw_ = 0;
    int gh_ = 0;
    float cell_ = 2.0f;
    glm::vec3 origin_{0.0f};
    std::array<float, 256> heights_{};
};

}  // namespace game
