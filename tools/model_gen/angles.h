#pragma once
// Angles the model makers turn things by, in radians.
#include <numbers>

namespace model_gen {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float HALF_PI = PI / 2.0f;
inline constexpr float TAU = 2.0f * PI;

}  // namespace model_gen
