#pragma once
// Which point lights shade which part of the ground plane. The area around
// the camera is cut into square cells; each cell keeps the few lights that
// reach it most strongly, and a pixel reads its cell's list. This gives many
// lamps along a street at the cost of a few per pixel.
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/frame_blocks.h"

namespace eng {

struct PointLightInfo {
    glm::vec3 position{0.0f};
    float range = 5.0f;
    glm::vec3 color{1.0f};  // linear × energy
};

class LightGrid {
  public:
    static constexpr int CELLS = LIGHT_GRID_CELLS;
    static constexpr int PER_CELL = 4;

    // Keeps the lights nearest to `center` (MAX_POINT_LIGHTS - 1 of them:
    // slot 0 is a dark light that empty cell entries point to) and fills
    // the cells of a grid centred there.
    void build(std::vector<PointLightInfo> lights, glm::vec3 center, float cell_size);

    const LightsBlock& block() const { return block_; }
    // CELLS × CELLS entries of PER_CELL light slots (0 = none).
    const std::vector<uint8_t>& cells() const { return cells_; }
    // Origin x, origin z, cell size, cells per side.
    glm::vec4 params() const { return params_; }
    int light_count() const { return count_; }

  private:
    LightsBlock block_{};
    std::vector<uint8_t> cells_ = std::vector<uint8_t>(CELLS * CELLS * PER_CELL, 0);
    glm::vec4 params_{0.0f};
    int count_ = 0;
};

}  // namespace eng
