#pragma once
// The six planes of a view volume, for culling boxes.
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/aabb.h"

namespace eng {

class Frustum {
  public:
    Frustum() = default;
    // From a projection × view matrix (OpenGL clip space).
    explicit Frustum(const glm::mat4& view_proj);
    // False only when the box lies wholly outside one plane.
    bool intersects(const Aabb& box) const;

  private:
    std::array<glm::vec4, 6> planes_{};  // inside where dot(n, p) + d >= 0
};

}  // namespace eng
