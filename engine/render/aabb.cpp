/*
 * Box arithmetic in which most operations test for the empty box first, so that its inverted
 * corners never enter the maths.
 */
#include "engine/render/aabb.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace eng {

void Aabb::expand(glm::vec3 p) {
    // An empty box starts with inverted extremes, so the first point becomes both corners.
    min = glm::min(min, p);
    max = glm::max(max, p);
}

void Aabb::merge(const Aabb& o) {
    if (o.empty()) return;
    min = glm::min(min, o.min);
    max = glm::max(max, o.max);
}

Aabb Aabb::grown(float by) const {
    // Growing an inverted box could make it real: min 1 and max 0 grown by 1 would give 0 to 1.
    if (empty()) return *this;
    return {min - glm::vec3(by), max + glm::vec3(by)};
}

bool Aabb::contains(glm::vec3 p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
           p.z <= max.z;
}

bool Aabb::intersects(const Aabb& o) const {
    return !empty() && !o.empty() && min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y &&
           max.y >= o.min.y && min.z <= o.max.z && max.z >= o.min.z;
}

Aabb Aabb::transformed(const Transform3D& t) const {
    if (empty()) return *this;
    // Centre and extents: the rotated half-size is |basis| times it.
    glm::vec3 c = t.xform(center());
    glm::vec3 h = (max - min) * 0.5f;
    glm::vec3 e(0.0f);
    for (int col = 0; col < 3; ++col)
        e += glm::abs(t.basis[col]) * h[col];
    return {c - e, c + e};
}

float Aabb::distance_squared(glm::vec3 p) const {
    if (empty()) return std::numeric_limits<float>::max();
    // On each axis at most one difference is positive. For a box from 0 to 1 and p = (3, 0.5, -2),
    // d is (2, 0, 2) and the result 8.
    glm::vec3 d = glm::max(glm::max(min - p, p - max), glm::vec3(0.0f));
    return glm::dot(d, d);
}

bool Aabb::intersects_segment(glm::vec3 a, glm::vec3 b) const {
    if (empty()) return false;
    // Slab test on the segment's parameter range [0, 1].
    glm::vec3 d = b - a;
    float t0 = 0.0f, t1 = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to this slab has no crossing to divide for; it is either between the
        // planes throughout or misses the box.
        if (std::abs(d[i]) < 1e-9f) {
            if (a[i] < min[i] || a[i] > max[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float near = (min[i] - a[i]) * inv;
        float far = (max[i] - a[i]) * inv;
        // A segment running in the negative direction meets the max plane first.
        if (near > far) std::swap(near, far);
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace eng
