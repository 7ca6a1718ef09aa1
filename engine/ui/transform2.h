#pragma once
// A 2D affine transform: p' = x * p.x + y * p.y + origin.
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/ui/rect.h"

namespace eng {

struct Transform2 {
    glm::vec2 x{1.0f, 0.0f};
    glm::vec2 y{0.0f, 1.0f};
    glm::vec2 origin{0.0f};

    static Transform2 translation(glm::vec2 t) { return {{1, 0}, {0, 1}, t}; }
    static Transform2 scaling(glm::vec2 s) { return {{s.x, 0}, {0, s.y}, {0, 0}}; }
    // Clockwise on screen for positive angles (y points down).
    static Transform2 rotation(float radians) {
        float c = std::cos(radians), s = std::sin(radians);
        return {{c, s}, {-s, c}, {0, 0}};
    }

    glm::vec2 apply(glm::vec2 p) const { return x * p.x + y * p.y + origin; }
    glm::vec2 apply_vector(glm::vec2 v) const { return x * v.x + y * v.y; }
    Transform2 operator*(const Transform2& o) const {
        return {apply_vector(o.x), apply_vector(o.y), apply(o.origin)};
    }
    float determinant() const { return x.x * y.y - x.y * y.x; }
    // Mean length a unit grows to: for anti-aliasing widths.
    float scale_factor() const { return std::sqrt(std::abs(determinant())); }
    bool axis_aligned() const { return x.y == 0.0f && y.x == 0.0f; }
    Transform2 inverse() const {
        float d = determinant();
        if (d == 0.0f) return {};
        float id = 1.0f / d;
        Transform2 r{{y.y * id, -x.y * id}, {-y.x * id, x.x * id}, {0, 0}};
        r.origin = -r.apply_vector(origin);
        return r;
    }
};

// The axis-aligned box around a rectangle carried by the transform.
inline Rect2 bounds(const Transform2& t, const Rect2& r) {
    glm::vec2 p[4] = {t.apply(r.pos), t.apply({r.end().x, r.pos.y}), t.apply(r.end()),
                      t.apply({r.pos.x, r.end().y})};
    glm::vec2 lo = p[0], hi = p[0];
    for (const auto& q : p) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    return {lo, hi - lo};
}

}  // namespace eng
