/*
 * Does the per-component colour arithmetic: with f = 0.5, a component of 0.2 lightens to 0.6 and
 * darkens to 0.1.
 */
#include "engine/ui/color.h"

namespace eng {

Color lightened(Color c, float f) {
    return {c.r + (1.0f - c.r) * f, c.g + (1.0f - c.g) * f, c.b + (1.0f - c.b) * f, c.a};
}

Color darkened(Color c, float f) {
    return {c.r * (1.0f - f), c.g * (1.0f - f), c.b * (1.0f - f), c.a};
}

float luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

}  // namespace eng
