#pragma once
// The tone curves of the surface programs, on the CPU: what display value
// (0 ... 1) a linear light value ends as. The glow uses it to find its
// threshold in the finished picture.
#include <glm/vec3.hpp>

#include "engine/render/environment.h"

namespace eng {

// The filmic curve with the display's gamma built in, before white scaling.
float filmic_curve(float c);
// The display value of linear light `c` under the environment's exposure,
// tone mapping and white point (colour adjustments not included).
float display_value(float c, const Environment& env);
// The display colour of an sRGB colour seen as light (a background):
// tone mapped, and adjusted when `adjust` and the environment asks.
glm::vec3 display_color(glm::vec3 srgb, const Environment& env, bool adjust);

}  // namespace eng
