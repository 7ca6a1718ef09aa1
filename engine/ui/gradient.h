#pragma once
// Gradient pictures: colour stops along one axis, for shading layers that
// are drawn stretched over a window.
#include <vector>

#include "engine/gfx/image.h"
#include "engine/ui/color.h"

namespace eng {

struct GradientStop {
    float offset;  // 0..1 along the gradient
    Color color;
};

// The colour at t, linear between the stops (sorted by offset); before the
// first and after the last stop their colours hold.
Color gradient_color(const std::vector<GradientStop>& stops, float t);
// length x 1 (horizontal) or 1 x length (vertical), pixel centres sampled.
Image gradient_image(const std::vector<GradientStop>& stops, int length, bool vertical);

}  // namespace eng
