#include "engine/render/frustum.h"

#include <glm/geometric.hpp>

namespace eng {

Frustum::Frustum(const glm::mat4& m) {
    // Rows of the matrix combine into the planes (Gribb and Hartmann).
    auto row = [&](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    planes_ = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
               row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (auto& p : planes_)
        p /= glm::length(glm::vec3(p));
}

bool Frustum::intersects(const Aabb& box) const {
    if (box.empty()) return false;
    for (const auto& p : planes_) {
        // The corner farthest along the plane's normal.
        glm::vec3 v(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                    p.z >= 0 ? box.max.z : box.min.z);
        if (glm::dot(glm::vec3(p), v) + p.w < 0.0f) return false;
    }
    return true;
}

}  // namespace eng
