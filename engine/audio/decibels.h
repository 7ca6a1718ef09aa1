#pragma once
// Linear volume and decibels. Everything at or below 0.0001 (-80 dB) counts
// as silence, so a fader at zero never asks for log10(0).
#include <algorithm>
#include <cmath>

namespace eng {

constexpr float SILENT_DB = -80.0f;

inline float linear_to_db(float v) {
    return 20.0f * std::log10(std::max(0.0001f, v));
}

inline float db_to_linear(float db) {
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace eng
