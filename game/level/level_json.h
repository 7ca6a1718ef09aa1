#pragma once
// Positions in the district files are lists [x, y, z].
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

#include "engine/core/json.h"

namespace game {

// The point, or nothing when `v` is not a list of at least three numbers.
std::optional<glm::vec3> json_vec3(const eng::Json& v);
std::optional<glm::vec3> json_vec3(const eng::Json& j, std::string_view key);

}  // namespace game
