/*
 * Paints a box in layers from back to front: shadow, background, then border. The rectangle is
 * first grown by the expand margins, and one corner segment count is chosen for the outlines of
 * the whole box. That shared count gives the outlines equal numbers of points, which the band and
 * ring fills need to join them point by point. Content margins play no part in the painting.
 */
#include "engine/ui/box_style.h"

#include <algorithm>

namespace eng {

namespace {
// Adds d to each radius and stops at zero. Square corners grow too, so the shadow of a square box
// gets rounder as it spreads: radius 0 grown by 4 becomes 4.
CornerRadii grow_radii(const CornerRadii& r, float d) {
    auto g = [d](float v) { return std::max(0.0f, v + d); };
    return {g(r.top_left), g(r.top_right), g(r.bottom_right), g(r.bottom_left)};
}

float max_radius(const CornerRadii& r) {
    return std::max(std::max(r.top_left, r.top_right), std::max(r.bottom_right, r.bottom_left));
}

void draw_shadow(Canvas& canvas, const BoxStyle& s, const Rect2& r, int seg) {
    Rect2 base(r.pos + s.shadow_offset, r.size);
    Color c = s.shadow_color;
    // Without a fade width the shadow is a plain shifted copy of the box.
    if (s.shadow_size <= 0.0f) {
        canvas.draw_polygon(Canvas::rounded_rect_points(base, s.radius, seg), c, s.anti_aliased);
        return;
    }
    // The box's own outline at full strength, fading to nothing over
    // shadow_size with a smoothstep, in a few bands so it reads as soft.
    constexpr int BANDS = 6;
    Polygon2 prev = Canvas::rounded_rect_points(base, s.radius, seg);
    // No smoothed edge here, because the first band continues from this outline at the same
    // colour.
    canvas.draw_polygon(prev, c, false);
    Color prev_c = c;
    for (int i = 1; i <= BANDS; ++i) {
        float t = static_cast<float>(i) / BANDS;
        float d = s.shadow_size * t;
        Polygon2 ring = Canvas::rounded_rect_points(base.grown(d), grow_radii(s.radius, d), seg);
        // Falls from 1 to 0 with a gentle start and end: about 0.93 after the first band, 0.5
        // halfway and 0 at the last ring, so the shadow ends without a visible edge.
        float fade = 1.0f - t * t * (3.0f - 2.0f * t);
        Color cc = with_alpha(c, c.a * fade);
        canvas.fill_band(prev, prev_c, ring, cc);
        prev = std::move(ring);
        prev_c = cc;
    }
}
}  // namespace

BoxStyle BoxStyle::flat(Color bg, Color border_color, float border_width, float radius,
                        float margin) {
    BoxStyle s;
    s.bg = bg;
    s.border = Sides::all(border_width);
    s.border_color = border_color;
    s.radius = CornerRadii::all(radius);
    s.content_margin = Sides::all(margin);
    return s;
}

BoxStyle BoxStyle::empty(float margin) {
    BoxStyle s;
    s.content_margin = Sides::all(margin);
    return s;
}

void BoxStyle::draw(Canvas& canvas, const Rect2& rect) const {
    Rect2 r = rect.grown_sides(expand_margin.left, expand_margin.top, expand_margin.right,
                               expand_margin.bottom);
    if (r.empty()) return;
    // Sized for the outermost shadow ring, whose corners are the largest.
    int seg = Canvas::corner_segments(max_radius(radius) + std::max(0.0f, shadow_size));
    // A shadow with neither size nor offset would lie exactly beneath the box, so it is skipped.
    if (shadow_color.a > 0.0f && (shadow_size > 0.0f || shadow_offset != glm::vec2(0.0f)))
        draw_shadow(canvas, *this, r, seg);

    Polygon2 outer = Canvas::rounded_rect_points(r, radius, seg);
    bool has_border = border.any() && border_color.a > 0.0f;
    if (!has_border) {
        if (bg.a > 0.0f) canvas.draw_polygon(outer, bg, anti_aliased);
        return;
    }
    Rect2 ir = r.grown_sides(-border.left, -border.top, -border.right, -border.bottom);
    // Borders that use up the whole box leave no inside, so the full outline takes the border
    // colour.
    if (ir.empty()) {
        canvas.draw_polygon(outer, border_color, anti_aliased);
        return;
    }
    // Inner corners follow the outer ones, less the thicker adjoining border.
    CornerRadii inner_r{std::max(0.0f, radius.top_left - std::max(border.left, border.top)),
                        std::max(0.0f, radius.top_right - std::max(border.right, border.top)),
                        std::max(0.0f, radius.bottom_right - std::max(border.right, border.bottom)),
                        std::max(0.0f, radius.bottom_left - std::max(border.left, border.bottom))};
    // A radius of 8 beside borders of 2 and 3 becomes 5 inside. The segment count must match the
    // outer outline, since fill_ring draws nothing when the point counts differ.
    Polygon2 inner = Canvas::rounded_rect_points(ir, inner_r, seg);
    if (bg.a > 0.0f) {
        // Reaches half a pixel under the border so no seam shows between them.
        Rect2 under = ir.grown(0.5f);
        canvas.draw_polygon(Canvas::rounded_rect_points(under, grow_radii(inner_r, 0.5f), seg), bg,
                            false);
    }
    canvas.fill_ring(outer, inner, border_color, anti_aliased, anti_aliased);
}

}  // namespace eng
