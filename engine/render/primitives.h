#pragma once
// Meshes built in code, centred on the origin, with one surface each.
// Flat parts (box faces, caps, discs) have face normals; round sides are
// smooth, like the model generator's curved parts.
#include <memory>

#include "engine/render/mesh.h"

namespace eng {

std::shared_ptr<Mesh> make_box(glm::vec3 size, std::shared_ptr<Material> material = nullptr);
// A sphere `height` tall (an ellipsoid when height != 2 × radius).
std::shared_ptr<Mesh> make_sphere(float radius, float height, int segments, int rings,
                                  std::shared_ptr<Material> material = nullptr);
// Along y from -height/2 to +height/2; a top radius of 0 makes a cone.
std::shared_ptr<Mesh> make_cylinder(float top_radius, float bottom_radius, float height, int sides,
                                    std::shared_ptr<Material> material = nullptr);
std::shared_ptr<Mesh> make_cone(float bottom_radius, float height, int sides,
                                std::shared_ptr<Material> material = nullptr);
// A flat disc `thickness` thick (0: a single upward face) of `segments` sides.
std::shared_ptr<Mesh> make_disc(float radius, float thickness, int segments,
                                std::shared_ptr<Material> material = nullptr);
// An upward-facing rectangle in the xz plane, uv 0..1 over it, cut into
// `subdivisions` + 1 strips each way (ground lit per vertex needs them).
std::shared_ptr<Mesh> make_plane(glm::vec2 size, std::shared_ptr<Material> material = nullptr,
                                 int subdivisions = 0);
// A rectangle in the xy plane facing +z.
std::shared_ptr<Mesh> make_quad(glm::vec2 size, std::shared_ptr<Material> material = nullptr);

}  // namespace eng
