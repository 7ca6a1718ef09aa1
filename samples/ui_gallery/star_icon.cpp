/*
 * Draws a coin as three stacked circles, or a star as a pale base with gold over its filled part
 * and the outline last, so that the ink covers the seams. The fill fraction has no effect on a
 * coin.
 */
#include "star_icon.h"

#include <algorithm>

#include "toy_theme.h"

namespace gallery {

StarIcon::StarIcon(Kind kind, float size, float fill) : kind_(kind), fill_(fill) {
    set_custom_minimum_size({size, size});
    set_mouse_filter(eng::MouseFilter::Ignore);
}

void StarIcon::draw(eng::Canvas& canvas) {
    glm::vec2 c = size() * 0.5f;
    float r = std::min(size().x, size().y) * 0.5f;
    if (kind_ == Kind::Coin) {
        canvas.draw_circle(c, r, INK);
        canvas.draw_circle(c, r - 2.5f, eng::rgb_hex(0xf6c945));
        canvas.draw_circle(c, 0.55f * r, eng::rgb_hex(0xe0ac1e));
        return;
    }
    eng::Polygon2 star = eng::star_polygon(c, r, 0.45f * r);
    canvas.draw_polygon(star, eng::rgb_hex(0xd9cdb5));
    eng::Color gold = eng::rgb_hex(0xf2b81f);
    if (fill_ >= 0.99f) {
        canvas.draw_polygon(star, gold);
    } else if (fill_ > 0.01f) {
        // The gold is the star minus everything right of the cut. With size 34 and fill 0.5, r is
        // 17 and the cut falls at x = 17; the removed box overshoots the star by a margin.
        float cut = c.x - r + 2.0f * r * fill_;
        eng::Rect2 away({cut, c.y - r - 2.0f}, {2.0f * r + 4.0f, 2.0f * r + 4.0f});
        for (const auto& piece : eng::polygon_minus_rect(star, away))
            canvas.draw_polygon(piece, gold, false);
    }
    canvas.draw_polyline(star, INK, 2.0f, true);
}

}  // namespace gallery
