/*
 * Splits a simple polygon, convex or concave, into triangles by cutting off ears: corners whose
 * triangle holds no other vertex. The result lists indices into the caller's points, three per
 * triangle. For n points it has n - 2 triangles, since each cut removes one point and the closing
 * fan covers the rest.
 */
#include "engine/meshgen/triangulate.h"

#include <algorithm>

namespace eng::meshgen {

namespace {

float cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside.
bool inside(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

}  // namespace

// Twice the area, positive when counter-clockwise: a unit square gives 2 or -2.
float signed_area2(std::span<const glm::vec2> p) {
    float s = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const glm::vec2& a = p[i];
        const glm::vec2& b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s;
}

std::vector<int> triangulate(std::span<const glm::vec2> polygon) {
    std::vector<int> out;
    int n = static_cast<int>(polygon.size());
    if (n < 3) return out;
    std::vector<int> ring(n);
    for (int i = 0; i < n; ++i)
        ring[i] = i;
    // Only the index ring is reversed, so the output still refers to the caller's order.
    if (signed_area2(polygon) < 0.0f) std::reverse(ring.begin(), ring.end());

    // Each pass clips the first ear found; a polygon with no ear (it
    // crosses itself) is finished as a fan rather than looping forever.
    while (ring.size() > 3) {
        bool clipped = false;
        int m = static_cast<int>(ring.size());
        for (int i = 0; i < m && !clipped; ++i) {
            int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const glm::vec2 &a = polygon[ia], &b = polygon[ib], &c = polygon[ic];
            // A reflex or straight corner can't be an ear.
            if (cross(a, b, c) <= 0.0f) continue;
            bool blocked = false;
            for (int j = 0; j < m && !blocked; ++j) {
                int k = ring[j];
                if (k == ia || k == ib || k == ic) continue;
                blocked = inside(polygon[k], a, b, c);
            }
            if (blocked) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + i);
            clipped = true;
        }
        if (!clipped) break;
    }
    // Normally three points are left here and give one last triangle.
    for (size_t i = 1; i + 1 < ring.size(); ++i)
        out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
    return out;
}

}  // namespace eng::meshgen
