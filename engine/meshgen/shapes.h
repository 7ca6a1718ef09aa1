#pragma once
// Low-poly solids added to a MeshBuilder. Each shape is made around its own
// origin and placed by a transform, so one call reads as "this shape, there".
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>

#include "engine/meshgen/mesh_builder.h"

namespace eng::meshgen {

glm::mat4 at(float x, float y, float z);
glm::mat4 at(const glm::vec3& p);
glm::mat4 rot_x(float radians);
glm::mat4 rot_y(float radians);
glm::mat4 rot_z(float radians);
glm::mat4 scaled(const glm::vec3& s);

// Box of full size `size` centred on the transform's origin.
void box(MeshBuilder& mb, const glm::mat4& m, const glm::vec3& size, int mat);
// Box with chamfered edges and corners (a softer, toy-like block).
void bevel_box(MeshBuilder& mb, const glm::mat4& m, const glm::vec3& size, float bevel, int mat);
// Upright n-sided prism or frustum from y = 0 to y = h, radius r0 at the
// bottom and r1 at the top; a flat side faces +z. Caps where the radius > 0.
void prism(MeshBuilder& mb, const glm::mat4& m, float r0, float r1, float h, int sides, int mat,
           bool caps = true);
// A prism of radius r from a to b (a pole, a spoke, a frame tube).
void rod(MeshBuilder& mb, const glm::vec3& a, const glm::vec3& b, float r, int sides, int mat);
// Low-poly UV sphere; scale the transform for an ellipsoid.
void sphere(MeshBuilder& mb, const glm::mat4& m, float r, int segments, int rings, int mat);
// Ring around the local y axis (a tyre once turned onto the x axis).
void torus(MeshBuilder& mb, const glm::mat4& m, float major, float minor, int segments, int sides,
           int mat);
// Revolves a profile of (radius, y) points, listed bottom to top, about y.
void lathe(MeshBuilder& mb, const glm::mat4& m, std::span<const glm::vec2> profile, int segments,
           int mat);
// Extrudes an outline in the xy plane (any winding, may be concave) from
// z = -depth / 2 to z = depth / 2.
void extrude(MeshBuilder& mb, const glm::mat4& m, std::span<const glm::vec2> outline, float depth,
             int mat);

}  // namespace eng::meshgen
