#pragma once
// Colours as glm vectors. Colours that people write ("#ffd27a", material
// albedo, light colour) are sRGB; lighting runs in linear space, so the
// renderer converts them when it uploads.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>

namespace eng {

// "#rrggbb" or "#rrggbbaa" (the '#' optional); `fallback` for anything else.
glm::vec4 color_from_hex(std::string_view hex, glm::vec4 fallback = glm::vec4(1.0f));
glm::vec3 srgb_to_linear(glm::vec3 c);
glm::vec3 linear_to_srgb(glm::vec3 c);

}  // namespace eng
