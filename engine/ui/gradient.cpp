/*
 * Evaluates a gradient at one position and bakes it into a strip one pixel thick by evaluating it
 * once per pixel.
 */
#include "engine/ui/gradient.h"

#include <algorithm>

namespace eng {

Color gradient_color(const std::vector<GradientStop>& stops, float t) {
    if (stops.empty()) return COLOR_CLEAR;
    if (t <= stops.front().offset) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        const auto& a = stops[i - 1];
        const auto& b = stops[i];
        if (t <= b.offset) {
            float span = b.offset - a.offset;
            // Here t lies past a.offset: between offsets 0.2 and 0.6, t = 0.3 gives k = 0.25.
            // Where two stops share an offset, the earlier colour holds at it and the later one
            // just past it.
            float k = span > 0.0f ? (t - a.offset) / span : 1.0f;
            return a.color + (b.color - a.color) * k;
        }
    }
    return stops.back().color;
}

Image gradient_image(const std::vector<GradientStop>& stops, int length, bool vertical) {
    length = std::max(1, length);
    Image img(vertical ? 1 : length, vertical ? length : 1);
    for (int i = 0; i < length; ++i) {
        // A length of 4 reads t = 0.125, 0.375, 0.625 and 0.875.
        Color c =
            gradient_color(stops, (static_cast<float>(i) + 0.5f) / static_cast<float>(length));
        if (vertical)
            img.set_pixelf(0, i, c);
        else
            img.set_pixelf(i, 0, c);
    }
    return img;
}

}  // namespace eng
