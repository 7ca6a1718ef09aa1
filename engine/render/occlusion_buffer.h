#pragma once
// A tiny depth picture of the occluder boxes near the camera, drawn on the
// CPU each frame. A box whose whole screen footprint lies behind occluder
// depth is not drawn: in a street of houses, most of the city behind the
// first row is skipped before it costs any GPU time.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/aabb.h"

namespace eng {

class RenderWorld;

class OcclusionBuffer {
  public:
    static constexpr int WIDTH = 128;
    static constexpr int HEIGHT = 72;
    static constexpr int MAX_OCCLUDERS = 96;

    // Draws the occluders within `max_distance` of the camera; returns how
    // many were drawn (none: hides() is always false).
    int build(const RenderWorld& world, const glm::mat4& view_proj, glm::vec3 camera,
              float max_distance);
    bool hides(const Aabb& box) const;

  private:
    void draw_triangle(glm::vec4 a, glm::vec4 b, glm::vec4 c);
    void draw_clipped(const glm::vec4* poly, int n);

    std::vector<float> depth_ = std::vector<float>(WIDTH * HEIGHT, 1.0f);
    glm::mat4 view_proj_{1.0f};
    bool active_ = false;
};

}  // namespace eng
