#pragma once
// Ear clipping for simple polygons (no holes), so extruded outlines such as
// a pizza slice, a fish or a stepped gable can be concave.
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace eng::meshgen {

// Indices of triangles (three per triangle, counter-clockwise) covering a
// simple polygon given in either winding. Empty for fewer than 3 points.
std::vector<int> triangulate(std::span<const glm::vec2> polygon);
// Twice the signed area: positive for counter-clockwise points.
float signed_area2(std::span<const glm::vec2> polygon);

}  // namespace eng::meshgen
