/*
 * Turns polygons into flat-shaded triangle lists, one per material index. Polygons pass through
 * face, which computes a single normal and hands the points to add_fan to be stored. Whole
 * builders are merged by append, which copies the other's surfaces through a matrix. Indices count
 * from the start of their own surface, so vertices can't be removed or reordered without rewriting
 * them.
 */
#include "engine/meshgen/mesh_builder.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace eng::meshgen {

void Aabb::add(const glm::vec3& p) {
    // The first point replaces the zero corners; merging with them would stretch the box to the
    // origin.
    if (empty) {
        lo = hi = p;
        empty = false;
        return;
    }
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
}

void Aabb::add(const Aabb& b) {
    if (b.empty) return;
    add(b.lo);
    add(b.hi);
}

namespace {

// Newell's method: robust for any planar polygon, also slightly bent ones.
glm::vec3 polygon_normal(std::span<const glm::vec3> p) {
    glm::vec3 n(0.0f);
    for (size_t i = 0; i < p.size(); ++i) {
        const glm::vec3& a = p[i];
        const glm::vec3& b = p[(i + 1) % p.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    // Not unit length: the length is twice the polygon's area, so a unit square counter-clockwise
    // in the xy plane gives (0, 0, 2).
    return n;
}

// Compared with the squared length of that normal, so polygons with an area below about 5e-7 are
// dropped.
constexpr float MIN_AREA2 = 1e-12f;

}  // namespace

void MeshBuilder::add_fan(std::span<const glm::vec3> points, const glm::vec3& normal,
                          int material) {
    Surface& s = surfaces_[material];
    // Read before the points are pushed: a quad added to a surface of 4 vertices gets base 4 and
    // the triangles 4 5 6 and 4 6 7.
    auto base = static_cast<uint32_t>(s.positions.size());
    for (const glm::vec3& p : points) {
        s.positions.push_back(p);
        s.normals.push_back(normal);
    }
    for (uint32_t i = 1; i + 1 < points.size(); ++i) {
        s.indices.insert(s.indices.end(), {base, base + i, base + i + 1});
    }
}

void MeshBuilder::face(std::span<const glm::vec3> points, int material) {
    if (points.size() < 3) return;
    glm::vec3 n = polygon_normal(points);
    float len2 = glm::dot(n, n);
    if (len2 < MIN_AREA2) return;
    add_fan(points, n / std::sqrt(len2), material);
}

void MeshBuilder::tri(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int material) {
    const glm::vec3 p[3] = {a, b, c};
    face(p, material);
}

void MeshBuilder::quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                       const glm::vec3& d, int material) {
    const glm::vec3 p[4] = {a, b, c, d};
    face(p, material);
}

void MeshBuilder::triangles(std::span<const glm::vec3> points, int material) {
    for (size_t i = 0; i + 2 < points.size(); i += 3)
        tri(points[i], points[i + 1], points[i + 2], material);
}

void MeshBuilder::append(const MeshBuilder& other, const glm::mat4& m) {
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale; it
    // needs a matrix that flattens no axis.
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    // A mirroring transform turns faces inside out; swap the winding back.
    bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    for (const auto& [mat, src] : other.surfaces_) {
        Surface& dst = surfaces_[mat];
        auto base = static_cast<uint32_t>(dst.positions.size());
        for (size_t i = 0; i < src.positions.size(); ++i) {
            dst.positions.push_back(glm::vec3(m * glm::vec4(src.positions[i], 1.0f)));
            dst.normals.push_back(glm::normalize(nm * src.normals[i]));
        }
        for (size_t i = 0; i + 2 < src.indices.size(); i += 3) {
            uint32_t a = base + src.indices[i];
            uint32_t b = base + src.indices[i + 1];
            uint32_t c = base + src.indices[i + 2];
            // Only the index order needs this: the normal matrix already keeps normals pointing
            // outward under a mirror such as a scale of (-1, 1, 1).
            if (mirrored) std::swap(b, c);
            dst.indices.insert(dst.indices.end(), {a, b, c});
        }
    }
}

// Built in a new builder because append only adds: the old vertices would otherwise stay beside
// the moved ones.
void MeshBuilder::transform(const glm::mat4& m) {
    MeshBuilder moved;
    moved.append(*this, m);
    *this = std::move(moved);
}

size_t MeshBuilder::triangle_count() const {
    size_t n = 0;
    for (const auto& [mat, s] : surfaces_)
        n += s.indices.size() / 3;
    return n;
}

Aabb MeshBuilder::bounds() const {
    Aabb b;
    for (const auto& [mat, s] : surfaces_)
        for (const glm::vec3& p : s.positions)
            b.add(p);
    return b;
}

}  // namespace eng::meshgen
