#pragma once
// Interface colours are straight (not premultiplied) RGBA floats in 0..1.
#include <cstdint>
#include <glm/vec4.hpp>

namespace eng {

using Color = glm::vec4;

// 0xRRGGBB, fully opaque.
constexpr Color rgb_hex(uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

constexpr Color with_alpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// Moves each colour component the fraction f towards white; alpha is kept.
Color lightened(Color c, float f);
// Moves each colour component the fraction f towards black; alpha is kept.
Color darkened(Color c, float f);
// Relative luminance of the stored components (no gamma decoding).
float luminance(Color c);
// Component-wise product: the modulate of a parent tints its children.
inline Color modulated(Color c, Color m) {
    return c * m;
}

constexpr Color COLOR_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color COLOR_BLACK{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color COLOR_CLEAR{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace eng
