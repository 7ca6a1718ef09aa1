/*
 * Splits polygons into triangles and cuts them by rectangles. A cut first triangulates the
 * polygon, so that concave shapes become convex parts, then clips each triangle against regions
 * made of half-planes and collects what is left. The pieces are not joined again, so one polygon
 * can come back as many. Signs follow a y axis pointing down: a positive cross product or area
 * means clockwise on screen.
 */
#include "engine/ui/polygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace eng {

namespace {

// Twice the signed area of (a, b, c): (0,0), (1,0), (1,1) gives 1, a clockwise turn on screen.
float cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Points on an edge count as inside, so a vertex that merely touches a candidate ear blocks it.
bool inside_triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Triangle (a, b, c) is clockwise on screen here (positive cross).
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

// A half-plane dot(n, p) <= d.
struct HalfPlane {
    glm::vec2 n;
    float d;
};

Polygon2 clip_all(Polygon2 piece, const std::vector<HalfPlane>& planes) {
    for (const auto& h : planes) {
        piece = clip_convex(piece, h.n, h.d);
        // Fewer than three points enclose no area, and further clipping could not bring any back.
        if (piece.size() < 3) return {};
    }
    return piece;
}

std::vector<Polygon2> clip_triangles(const Polygon2& poly,
                                     const std::vector<std::vector<HalfPlane>>& regions) {
    std::vector<Polygon2> out;
    auto idx = triangulate(poly);
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        Polygon2 tri{poly[idx[t]], poly[idx[t + 1]], poly[idx[t + 2]]};
        for (const auto& region : regions) {
            Polygon2 piece = clip_all(tri, region);
            // Slivers left where a triangle only touches a region are dropped by their area.
            if (piece.size() >= 3 && std::abs(signed_area(piece)) > 1e-6f)
                out.push_back(std::move(piece));
        }
    }
    return out;
}

}  // namespace

// The shoelace sum, with the modulo joining the last point to the first. The square (0,0), (1,0),
// (1,1), (0,1) sums to 2 and returns 1; the reverse order returns -1.
float signed_area(const Polygon2& poly) {
    float a = 0.0f;
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        const auto& p = poly[i];
        const auto& q = poly[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

bool is_convex(const Polygon2& poly) {
    size_t n = poly.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]);
        // Nearly straight corners say nothing about the turning direction; if all are like that,
        // sign stays 0 and the polygon is not convex.
        if (std::abs(c) < 1e-7f) continue;
        int s = c > 0.0f ? 1 : -1;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return sign != 0;
}

// Returns index triples into poly, clockwise on screen whichever way the input winds. Fewer than
// three points or almost no area gives an empty list.
std::vector<uint32_t> triangulate(const Polygon2& poly) {
    std::vector<uint32_t> out;
    size_t n = poly.size();
    if (n < 3) return out;
    float area = signed_area(poly);
    if (std::abs(area) < 1e-9f) return out;
    // Ear clipping on a clockwise (screen) copy of the index ring.
    std::vector<uint32_t> ring(n);
    std::iota(ring.begin(), ring.end(), 0u);
    if (area < 0.0f) std::reverse(ring.begin(), ring.end());
    size_t guard = 0;
    // Each pass removes one corner or leaves the loop; the guard is a second bound on the passes.
    while (ring.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        size_t m = ring.size();
        for (size_t i = 0; i < m; ++i) {
            uint32_t ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            glm::vec2 a = poly[ia], b = poly[ib], c = poly[ic];
            float cr = cross(a, b, c);
            if (cr < 0.0f) continue;  // a reflex corner is no ear
            bool ear = true;
            if (cr > 0.0f) {
                for (uint32_t k : ring) {
                    if (k == ia || k == ib || k == ic) continue;
                    glm::vec2 p = poly[k];
                    // Other indices may share a position with an ear's corner, as where an outline
                    // touches itself; they would count as inside and block the ear.
                    if (p == a || p == b || p == c) continue;
                    if (inside_triangle(p, a, b, c)) {
                        ear = false;
                        break;
                    }
                }
            }
            if (!ear) continue;
            // A collinear corner adds no triangle but must still leave the ring.
            if (cr > 0.0f) out.insert(out.end(), {ia, ib, ic});
            // Erasing shifts the ring and makes m stale, so the search starts over with a fresh
            // pass.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting input: keep what we have
    }
    // The last three corners form the final triangle unless they are flat. If the loop stopped
    // early the ring is longer, and only the ears found so far are returned.
    if (ring.size() == 3 && cross(poly[ring[0]], poly[ring[1]], poly[ring[2]]) > 0.0f)
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

// Keeps the part of a convex polygon where dot(n, p) <= d, walking its edges and adding a point
// where one crosses the line. The order of the points, and so the winding, is preserved.
Polygon2 clip_convex(const Polygon2& convex, glm::vec2 n, float d) {
    Polygon2 out;
    size_t count = convex.size();
    for (size_t i = 0; i < count; ++i) {
        glm::vec2 p = convex[i], q = convex[(i + 1) % count];
        float dp = n.x * p.x + n.y * p.y - d;
        float dq = n.x * q.x + n.y * q.y - d;
        if (dp <= 0.0f) out.push_back(p);
        // Strict signs on both sides: an endpoint exactly on the line is already kept by the test
        // above and must not be added again as a crossing.
        if ((dp < 0.0f && dq > 0.0f) || (dp > 0.0f && dq < 0.0f)) {
            // dp and dq have opposite signs, so the divisor is never zero; dp = -1 and dq = 3 give
            // t = 0.25.
            float t = dp / (dp - dq);
            out.push_back(p + (q - p) * t);
        }
    }
    return out;
}

// Lower bounds are written with a negated normal: {-1, 0} with -x0 reads -x <= -x0, so x >= x0.
// The result is empty when the rectangle covers the polygon.
std::vector<Polygon2> polygon_minus_rect(const Polygon2& poly, const Rect2& r) {
    float x0 = r.pos.x, y0 = r.pos.y, x1 = r.end().x, y1 = r.end().y;
    // The outside of a rectangle as four convex regions that do not overlap:
    // left of it, right of it, and above and below it between its sides.
    std::vector<std::vector<HalfPlane>> regions = {
        {{{1, 0}, x0}},
        {{{-1, 0}, -x1}},
        {{{-1, 0}, -x0}, {{1, 0}, x1}, {{0, 1}, y0}},
        {{{-1, 0}, -x0}, {{1, 0}, x1}, {{0, -1}, -y1}},
    };
    return clip_triangles(poly, regions);
}

Polygon2 star_polygon(glm::vec2 center, float outer, float inner, int tips) {
    Polygon2 out;
    // Fewer than two tips are raised to two. Outer and inner points alternate, so 5 tips make 10
    // points 36 degrees apart.
    int n = std::max(2, tips) * 2;
    for (int k = 0; k < n; ++k) {
        // Starting at minus a quarter turn puts the first tip straight up, as y points down.
        float a = -std::numbers::pi_v<float> / 2.0f +
                  static_cast<float>(k) * std::numbers::pi_v<float> * 2.0f / static_cast<float>(n);
        float r = k % 2 == 0 ? outer : inner;
        out.push_back(center + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    return out;
}

// The rectangle is a single region of four half-planes, so each triangle yields at most one piece.
std::vector<Polygon2> polygon_in_rect(const Polygon2& poly, const Rect2& r) {
    std::vector<std::vector<HalfPlane>> regions = {
        {{{-1, 0}, -r.pos.x}, {{1, 0}, r.end().x}, {{0, -1}, -r.pos.y}, {{0, 1}, r.end().y}}};
    return clip_triangles(poly, regions);
}

}  // namespace eng
