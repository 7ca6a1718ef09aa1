/*
 * Parses hex colour text and converts colours between sRGB and linear light, applying the
 * piecewise sRGB curve to red, green and blue separately.
 */
#include "engine/render/color.h"

#include <cmath>

namespace eng {

namespace {
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float to_linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float to_srgb(float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}
}  // namespace

glm::vec4 color_from_hex(std::string_view hex, glm::vec4 fallback) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return fallback;
    glm::vec4 c(1.0f);
    // Two digits make one channel: in "#ff8000" the green pair "80" gives 8 * 16 + 0 = 128, so 128
    // / 255 = 0.502. Six digits leave alpha at its initial 1.
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = hex_digit(hex[i * 2]), lo = hex_digit(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) return fallback;
        c[static_cast<int>(i)] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return c;
}

glm::vec3 srgb_to_linear(glm::vec3 c) {
    return {to_linear(c.r), to_linear(c.g), to_linear(c.b)};
}

glm::vec3 linear_to_srgb(glm::vec3 c) {
    return {to_srgb(c.r), to_srgb(c.g), to_srgb(c.b)};
}

}  // namespace eng
