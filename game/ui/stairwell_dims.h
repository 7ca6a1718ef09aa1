#pragma once
// Measures of the cut-open dog-leg stairwell, in metres: x runs along the
// flights, y up, z towards the camera. On each floor the front flight
// climbs left to right to the half landing, the back flight climbs right
// to left to the next floor's landing.
#include <cmath>

namespace game::stairwell {

inline constexpr float H = 3.0f;  // one floor
inline constexpr int STEPS = 8;   // per flight, two flights a floor
inline constexpr float RUN = 0.28f;
inline constexpr float RISE = H * 0.5f / STEPS;
inline constexpr float L = STEPS * RUN;  // one flight's horizontal length
inline constexpr float W = 1.1f;         // one flight's width
inline constexpr float GAP = 0.2f;       // the well between the flights
inline constexpr float D = 1.4f;         // a landing's depth
inline constexpr float ZF = GAP * 0.5f + W * 0.5f;
inline constexpr float ZB = -ZF;
inline constexpr float ZW = GAP * 0.5f + W;  // the back wall at z = -ZW
inline constexpr float XW = L * 0.5f + D;    // the side walls at x = ±XW
// Horizontal speed at which the climbing clip plays at its own rate.
inline constexpr double CLIMB_SPEED = 1.632;

inline float flight_slope() {
    return std::atan2(H * 0.5f, L);
}
inline float flight_length() {
    return std::sqrt(L * L + H * H * 0.25f);
}

}  // namespace game::stairwell
