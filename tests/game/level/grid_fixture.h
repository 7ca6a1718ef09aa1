#pragma once
// Small ASCII districts for grid and route tests: one character per cell,
// row 0 first, cell edge 1 m, origin at (0, 0, 0) unless given.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace game::test {

inline eng::Json layout_of(const std::vector<std::string>& rows, float cell = 1.0f,
                           glm::vec3 origin = glm::vec3(0.0f),
                           eng::Json heights = eng::Json::object()) {
    eng::Json j;
    j["grid"] = {{"w", rows.empty() ? 0 : rows[0].size()},
                 {"h", rows.size()},
                 {"cell", cell},
                 {"origin", {origin.x, origin.y, origin.z}},
                 {"rows", rows}};
    j["heights"] = std::move(heights);
    return j;
}

// Centre of cell (i, j) of a 1 m grid at the origin.
inline glm::vec3 at(int i, int j) {
    return {static_cast<float>(i) + 0.5f, 0.0f, -(static_cast<float>(j) + 0.5f)};
}

}  // namespace game::test
