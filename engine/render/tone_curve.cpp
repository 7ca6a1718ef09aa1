/*
 * Turns linear light into display values: exposure first, then the environment's tone mapping,
 * then the sRGB encoding where the curve does not already contain it. display_color() starts from
 * an sRGB colour, runs each channel through display_value() and applies the optional adjustments
 * to the encoded result.
 */
#include "engine/render/tone_curve.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/render/color.h"

namespace eng {

float filmic_curve(float c) {
    // Light up to 0.004 ends as exactly 0.
    float x = std::max(0.0f, c - 0.004f);
    return (x * (6.2f * x + 0.5f)) / (x * (6.2f * x + 1.7f) + 0.06f);
}

namespace {
float srgb_of(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}
}  // namespace

float display_value(float c, const Environment& env) {
    c *= env.exposure;
    switch (env.tonemap) {
        case ToneMapping::Filmic:
            // Dividing by the curve at the white point maps that light to 1; the 0.05 floor keeps
            // the divisor above zero.
            return std::min(filmic_curve(c) / filmic_curve(std::max(env.white, 0.05f)), 1.0f);
        case ToneMapping::Aces:
            return srgb_of((c * (2.51f * c + 0.03f)) / (c * (2.43f * c + 0.59f) + 0.14f));
        case ToneMapping::Linear:
            break;
    }
    return srgb_of(c);
}

glm::vec3 display_color(glm::vec3 srgb, const Environment& env, bool adjust) {
    glm::vec3 lin = srgb_to_linear(srgb);
    glm::vec3 c(display_value(lin.r, env), display_value(lin.g, env), display_value(lin.b, env));
    if (!adjust || !env.adjustments_enabled) return c;
    c *= env.brightness;
    // Contrast pivots on mid grey: at 1.5, a value of 0.7 becomes 0.8 and 0.3 becomes 0.2.
    c = glm::vec3(0.5f) + (c - glm::vec3(0.5f)) * env.contrast;
    float luma = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
    c = glm::vec3(luma) + (c - glm::vec3(luma)) * env.saturation;
    return glm::clamp(c, 0.0f, 1.0f);
}

}  // namespace eng
