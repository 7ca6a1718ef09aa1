#pragma once
// The two ways the courier's camera and animation ease toward a value: by a
// fraction of the gap per tick (k × delta, at most all of it), and the same
// for angles the shorter way round.
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace game {

inline float ease_share(float k, float delta) {
    return std::clamp(k * delta, 0.0f, 1.0f);
}

// The signed angle from a to b, in -pi ... pi.
inline float angle_gap(float a, float b) {
    return std::remainder(b - a, 2.0f * glm::pi<float>());
}

inline float ease_to(float from, float to, float k, float delta) {
    return from + (to - from) * ease_share(k, delta);
}

inline float ease_angle(float from, float to, float k, float delta) {
    return from + angle_gap(from, to) * ease_share(k, delta);
}

}  // namespace game
