#pragma once
// Plane geometry for the 2D canvas: triangulating simple polygons (convex or
// concave) and cutting polygons with rectangles.
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/rect.h"

namespace eng {

using Polygon2 = std::vector<glm::vec2>;

// Positive for clockwise winding on screen (y down).
float signed_area(const Polygon2& poly);
bool is_convex(const Polygon2& poly);
// Triangle indices into `poly` for a simple polygon of either winding; empty
// when the polygon has fewer than three corners or no area.
std::vector<uint32_t> triangulate(const Polygon2& poly);
// The part of a convex polygon where dot(n, p) <= d.
Polygon2 clip_convex(const Polygon2& convex, glm::vec2 n, float d);
// The polygon minus the rectangle, as convex pieces that together cover it
// (a star with its right part cut away, for instance).
std::vector<Polygon2> polygon_minus_rect(const Polygon2& poly, const Rect2& rect);
// A star of `tips` points, the first straight up, corners going clockwise
// on screen and alternating between the outer and inner radius.
Polygon2 star_polygon(glm::vec2 center, float outer, float inner, int tips = 5);
// The polygon inside the rectangle, as convex pieces.
std::vector<Polygon2> polygon_in_rect(const Polygon2& poly, const Rect2& rect);

}  // namespace eng
