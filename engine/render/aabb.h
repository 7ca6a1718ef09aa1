#pragma once
// An axis-aligned box; an empty box (min > max) merges as nothing.
#include <glm/vec3.hpp>
#include <limits>

#include "engine/scene/transform3d.h"

namespace eng {

struct Aabb {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{-std::numeric_limits<float>::max()};

    static Aabb from_center_size(glm::vec3 center, glm::vec3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return empty() ? glm::vec3(0.0f) : max - min; }
    void expand(glm::vec3 p);
    void merge(const Aabb& o);
    Aabb grown(float by) const;
    bool contains(glm::vec3 p) const;
    bool intersects(const Aabb& o) const;
    // The box around this box's eight corners after `t`.
    Aabb transformed(const Transform3D& t) const;
    // Squared distance from `p` to the nearest point of the box (0 inside).
    float distance_squared(glm::vec3 p) const;
    // Whether the segment from a to b passes through the box.
    bool intersects_segment(glm::vec3 a, glm::vec3 b) const;
};

}  // namespace eng
