/*
 * Chooses the point lights of a frame and assigns them to square cells on the x/z plane. Lights
 * are first cut down to the nearest ones, then written to the light block, then ranked by strength
 * in each cell they reach. Cells hold slot numbers into that block, so both must come from the
 * same build().
 */
#include "engine/render/light_grid.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace eng {

void LightGrid::build(std::vector<PointLightInfo> lights, glm::vec3 center, float cell_size) {
    auto near_first = [&](const PointLightInfo& a, const PointLightInfo& b) {
        glm::vec3 da = a.position - center, db = b.position - center;
        return glm::dot(da, da) < glm::dot(db, db);
    };
    constexpr size_t usable = MAX_POINT_LIGHTS - 1;
    if (lights.size() > usable) {
        // Only splits the nearest lights from the rest, without a full sort; slot order carries no
        // meaning.
        std::nth_element(lights.begin(), lights.begin() + usable, lights.end(), near_first);
        lights.resize(usable);
    }
    count_ = static_cast<int>(lights.size());
    // Snap the grid to whole cells so that cells do not swim as the camera moves.
    float half = cell_size * CELLS * 0.5f;
    // With 4 unit cells, a corner at -13.2 snaps to -16, and so does one at -12.2.
    float ox = std::floor((center.x - half) / cell_size) * cell_size;
    float oz = std::floor((center.z - half) / cell_size) * cell_size;
    params_ = {ox, oz, cell_size, static_cast<float>(CELLS)};

    std::fill(cells_.begin(), cells_.end(), 0);
    block_.pos_range[0] = glm::vec4(0.0f, -1e6f, 0.0f, 1.0f);
    block_.color[0] = glm::vec4(0.0f);
    std::vector<float> scores(cells_.size(), 0.0f);
    for (int li = 0; li < count_; ++li) {
        const PointLightInfo& l = lights[static_cast<size_t>(li)];
        block_.pos_range[li + 1] = glm::vec4(l.position, std::max(l.range, 0.01f));
        block_.color[li + 1] = glm::vec4(l.color, 0.0f);
        // Weighs the colour by perceived brightness. Black or zero-range lights keep their slot
        // but enter no cell.
        float strength = glm::dot(l.color, glm::vec3(0.3f, 0.59f, 0.11f));
        if (strength <= 0.0f || l.range <= 0.0f) continue;
        // With ox 0, cell size 4, x 10 and range 5, this covers columns 1 to 3.
        int i0 = static_cast<int>(std::floor((l.position.x - l.range - ox) / cell_size));
        int i1 = static_cast<int>(std::floor((l.position.x + l.range - ox) / cell_size));
        int j0 = static_cast<int>(std::floor((l.position.z - l.range - oz) / cell_size));
        int j1 = static_cast<int>(std::floor((l.position.z + l.range - oz) / cell_size));
        for (int j = std::max(j0, 0); j <= std::min(j1, CELLS - 1); ++j)
            for (int i = std::max(i0, 0); i <= std::min(i1, CELLS - 1); ++i) {
                // Horizontal distance from the light to the nearest point of the cell.
                float cx = std::clamp(l.position.x, ox + i * cell_size, ox + (i + 1) * cell_size);
                float cz = std::clamp(l.position.z, oz + j * cell_size, oz + (j + 1) * cell_size);
                float d = std::hypot(l.position.x - cx, l.position.z - cz);
                if (d >= l.range) continue;
                // Fades linearly to zero at the range: strength 1 at distance 4 of 10 scores 0.6.
                float score = strength * (1.0f - d / l.range);
                size_t base = static_cast<size_t>((j * CELLS + i) * PER_CELL);
                // Insert into the cell's list, strongest first.
                for (int k = 0; k < PER_CELL; ++k) {
                    // Ties keep the earlier light ahead. Scores 0.9, 0.5, 0.2, 0.1 and a new 0.6
                    // become 0.9, 0.6, 0.5, 0.2; the weakest falls out.
                    if (score <= scores[base + k] && cells_[base + k] != 0) continue;
                    for (int m = PER_CELL - 1; m > k; --m) {
                        scores[base + m] = scores[base + m - 1];
                        cells_[base + m] = cells_[base + m - 1];
                    }
                    scores[base + k] = score;
                    // Slots are stored in a byte, so MAX_POINT_LIGHTS must not exceed 256.
                    cells_[base + k] = static_cast<uint8_t>(li + 1);
                    break;
                }
            }
    }
}

}  // namespace eng
