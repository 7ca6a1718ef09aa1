/*
 * Paints the theme's small pictures from signed distances, with no image files. One loop asks a
 * shape for the distance at each pixel, hands it on to a colour function, and turns it into alpha.
 * The pictures differ only in the two functions they pass.
 */
#include "game/ui/kit_images.h"

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>

#include "game/ui/ui_kit.h"

namespace game {

namespace {

// A pixel centre half a pixel inside the edge is opaque, one on the edge is half covered, and one
// half a pixel outside is clear.
float coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

eng::Color mix(eng::Color from, eng::Color to, float k) {
    return from + (to - from) * k;
}

// Negative inside a rounded square of half side `half` and corner radius r.
float rounded_square_distance(glm::vec2 p, glm::vec2 centre, float half, float r) {
    // q is measured from an inner square smaller by r, and taking r off at the end rounds the
    // corners. With half 19 and r 8, the centre gives -11 - 8 = -19 and the middle of a side 8 - 8
    // = 0.
    glm::vec2 q = glm::abs(p - centre) - glm::vec2(half - r);
    float outside = glm::length(glm::max(q, glm::vec2(0.0f)));
    float inside = std::min(std::max(q.x, q.y), 0.0f);
    return outside + inside - r;
}

float distance_to_segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    // The clamp keeps the nearest point between the ends, which rounds the tick's tips. The ends
    // must differ, as their squared distance is the divisor.
    float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + ab * t);
}

// Fills an image from a shape: `edge` gives the signed distance to the outer
// edge, `paint` the colour at a point (its alpha is replaced by coverage).
eng::Image render(int size, const std::function<float(glm::vec2)>& edge,
                  const std::function<eng::Color(glm::vec2, float)>& paint) {
    eng::Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            float d = edge(p);
            eng::Color c = paint(p, d);
            c.a = coverage(d);
            img.set_pixelf(x, y, c);
        }
    return img;
}

}  // namespace

eng::Image check_box_image(bool ticked) {
    constexpr float BORDER = 4.0f, TICK_HALF_WIDTH = 3.6f;
    const glm::vec2 tick_a(11.0f, 21.0f), tick_b(17.5f, 27.5f), tick_c(29.5f, 13.0f);
    return render(
        40,
        [](glm::vec2 p) {
            return rounded_square_distance(p, {20, 20}, 19, 8);
        },
        [&](glm::vec2 p, float d) {
            // Adding BORDER moves the fade 4 px inwards: at d = -2 the pixel is still ink, at d =
            // -6 it is all fill.
            eng::Color c =
                mix(UiKit::INK, ticked ? UiKit::TURQ : UiKit::CREAM, coverage(d + BORDER));
            if (ticked) {
                float s = std::min(distance_to_segment(p, tick_a, tick_b),
                                   distance_to_segment(p, tick_b, tick_c));
                // The tick is solid up to 2.6 px from its line and gone at 3.6 px.
                c = mix(c, UiKit::CREAM, std::clamp(TICK_HALF_WIDTH - s, 0.0f, 1.0f));
            }
            return c;
        });
}

eng::Image slider_knob_image(eng::Color inside) {
    constexpr float RING = 3.5f;
    return render(
        34, [](glm::vec2 p) { return glm::distance(p, glm::vec2(17, 17)) - 15.0f; },
        [&](glm::vec2, float d) { return mix(UiKit::INK, inside, coverage(d + RING)); });
}

}  // namespace game
