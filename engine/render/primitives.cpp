/*
 * Builds indexed triangle meshes for simple solids and flat shapes. Each function fills a local
 * Builder with vertices and indices, and finish() moves both arrays into a one-surface Mesh, which
 * leaves that Builder spent. With positive sizes, triangles wind counter-clockwise seen from the
 * side their normals face. Vertices are repeated wherever normals or texture coordinates must
 * differ at one point. Cones and thick discs go through make_cylinder(), so a change there reaches
 * them too.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace eng {

namespace {

struct Builder {
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;

    uint32_t add(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        Vertex vx;
        vx.pos = p;
        vx.normal = n;
        vx.uv = uv;
        v.push_back(vx);
        return static_cast<uint32_t>(v.size() - 1);
    }
    // A quad a-b-c-d, counter-clockwise seen from the side `n` points to.
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
        uint32_t i0 = add(a, n, {0, 1}), i1 = add(b, n, {1, 1}), i2 = add(c, n, {1, 0}),
                 i3 = add(d, n, {0, 0});
        // Both triangles share the a-c diagonal and keep the order of the corners, so corners
        // given clockwise would face away from the normal.
        idx.insert(idx.end(), {i0, i1, i2, i0, i2, i3});
    }
    // A flat ring of `sides` around y = h facing up (dir 1) or down (-1).
    void cap(float r, float h, int sides, float dir) {
        // A cone passes 0 for its tip, where a cap would only be empty triangles.
        if (r <= 0.0f) return;
        glm::vec3 n(0, dir, 0);
        uint32_t centre = add({0, h, 0}, n, {0.5f, 0.5f});
        uint32_t first = static_cast<uint32_t>(v.size());
        for (int i = 0; i < sides; ++i) {
            float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
            add({std::sin(a) * r, h, std::cos(a) * r}, n,
                {0.5f + 0.5f * std::sin(a), 0.5f - 0.5f * std::cos(a)});
        }
        for (int i = 0; i < sides; ++i) {
            uint32_t a = first + static_cast<uint32_t>(i);
            // The last triangle wraps to the first ring vertex: with 8 sides, i = 7 pairs vertices
            // 7 and 0. No seam copy is needed, since a cap's uv follows from position.
            uint32_t b = first + static_cast<uint32_t>((i + 1) % sides);
            if (dir > 0)
                idx.insert(idx.end(), {centre, a, b});
            else
                idx.insert(idx.end(), {centre, b, a});
        }
    }
    std::shared_ptr<Mesh> finish(const char* name, std::shared_ptr<Material> m) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->add_surface(std::move(v), std::move(idx), std::move(m));
        return mesh;
    }
};

}  // namespace

std::shared_ptr<Mesh> make_box(glm::vec3 size, std::shared_ptr<Material> material) {
    glm::vec3 h = size * 0.5f;
    Builder b;
    // +x, -x, +y, -y, +z, -z
    b.quad({h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
    b.quad({-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0});
    b.quad({-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
    b.quad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0});
    b.quad({-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
    b.quad({h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1});
    return b.finish("box", std::move(material));
}

std::shared_ptr<Mesh> make_sphere(float radius, float height, int segments, int rings,
                                  std::shared_ptr<Material> material) {
    // Fewer than 3 segments or 2 rings enclose no volume, and 0 would divide by zero below.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    float hy = height * 0.5f;
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        float t = static_cast<float>(r) / static_cast<float>(rings);
        float phi = glm::pi<float>() * t;  // 0 at the top
        float y = std::cos(phi), ring_r = std::sin(phi);
        // Runs to segments inclusive: the last column repeats the first one's position with u = 1
        // instead of 0, or the texture would run backwards across the final strip. 8 segments and
        // 4 rings make 5 rows of 9, 45 vertices.
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(segments);
            float a = glm::two_pi<float>() * u;
            glm::vec3 unit(std::sin(a) * ring_r, y, std::cos(a) * ring_r);
            glm::vec3 p(unit.x * radius, unit.y * hy, unit.z * radius);
            // An ellipsoid's normal scales by the inverse axes.
            glm::vec3 n = glm::normalize(glm::vec3(unit.x / std::max(radius, 1e-6f),
                                                   unit.y / std::max(hy, 1e-6f),
                                                   unit.z / std::max(radius, 1e-6f)));
            b.add(p, n, {u, t});
        }
    }
    uint32_t row = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            uint32_t a = static_cast<uint32_t>(r) * row + static_cast<uint32_t>(s);
            uint32_t c = a + row;
            // At the poles one edge of each cell shrinks to a point, so the top row skips the
            // triangle along its upper edge and the bottom row the one along its lower. 8 segments
            // and 4 rings give 8 + 16 + 16 + 8 = 48 triangles.
            if (r > 0) b.idx.insert(b.idx.end(), {a, c, a + 1});
            if (r < rings - 1) b.idx.insert(b.idx.end(), {a + 1, c, c + 1});
        }
    return b.finish("sphere", std::move(material));
}

std::shared_ptr<Mesh> make_cylinder(float top_radius, float bottom_radius, float height, int sides,
                                    std::shared_ptr<Material> material) {
    sides = std::max(sides, 3);
    float hy = height * 0.5f;
    Builder b;
    // Side normals tilt with the slope between the two radii.
    float slope = (bottom_radius - top_radius) / std::max(height, 1e-6f);
    for (int i = 0; i <= sides; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(sides);
        float a = glm::two_pi<float>() * u;
        glm::vec3 dir(std::sin(a), 0, std::cos(a));
        // A cone of bottom radius 1 and height 2 has slope 0.5, so its normals lean about 27
        // degrees upward. Each column has its own tip vertex, as one shared tip could hold only
        // one normal.
        glm::vec3 n = glm::normalize(glm::vec3(dir.x, slope, dir.z));
        b.add(dir * top_radius + glm::vec3(0, hy, 0), n, {u, 0});
        b.add(dir * bottom_radius - glm::vec3(0, hy, 0), n, {u, 1});
    }
    for (int i = 0; i < sides; ++i) {
        // Columns are stored as top, bottom pairs, so column i starts at 2i and t0 + 2 is the next
        // column's top.
        uint32_t t0 = static_cast<uint32_t>(i * 2), b0 = t0 + 1, t1 = t0 + 2, b1 = t0 + 3;
        b.idx.insert(b.idx.end(), {t0, b0, b1, t0, b1, t1});
    }
    b.cap(top_radius, hy, sides, 1.0f);
    b.cap(bottom_radius, -hy, sides, -1.0f);
    return b.finish(top_radius <= 0.0f ? "cone" : "cylinder", std::move(material));
}

std::shared_ptr<Mesh> make_cone(float bottom_radius, float height, int sides,
                                std::shared_ptr<Material> material) {
    return make_cylinder(0.0f, bottom_radius, height, sides, std::move(material));
}

std::shared_ptr<Mesh> make_disc(float radius, float thickness, int segments,
                                std::shared_ptr<Material> material) {
    // cap() does not clamp its side count, so the flat case relies on this line.
    segments = std::max(segments, 3);
    if (thickness > 0.0f) {
        auto m = make_cylinder(radius, radius, thickness, segments, std::move(material));
        m->set_name("disc");
        return m;
    }
    Builder b;
    b.cap(radius, 0.0f, segments, 1.0f);
    return b.finish("disc", std::move(material));
}

std::shared_ptr<Mesh> make_plane(glm::vec2 size, std::shared_ptr<Material> material,
                                 int subdivisions) {
    // Negative counts act as 0. 3 subdivisions make 4 x 4 cells of 4 unshared vertices: 64
    // vertices and 96 indices.
    int n = std::max(subdivisions, 0) + 1;
    Builder b;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            float u0 = static_cast<float>(i) / n, u1 = static_cast<float>(i + 1) / n;
            float v0 = static_cast<float>(j) / n, v1 = static_cast<float>(j + 1) / n;
            // Corners run from low x, high z through high x and back, counter-clockwise seen from
            // above.
            glm::vec3 a((u0 - 0.5f) * size.x, 0, (v1 - 0.5f) * size.y);
            glm::vec3 c((u1 - 0.5f) * size.x, 0, (v0 - 0.5f) * size.y);
            uint32_t base = static_cast<uint32_t>(b.v.size());
            b.add(a, {0, 1, 0}, {u0, v1});
            b.add({c.x, 0, a.z}, {0, 1, 0}, {u1, v1});
            b.add(c, {0, 1, 0}, {u1, v0});
            b.add({a.x, 0, c.z}, {0, 1, 0}, {u0, v0});
            b.idx.insert(b.idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    return b.finish("plane", std::move(material));
}

std::shared_ptr<Mesh> make_quad(glm::vec2 size, std::shared_ptr<Material> material) {
    glm::vec2 h = size * 0.5f;
    Builder b;
    b.quad({-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}, {0, 0, 1});
    return b.finish("quad", std::move(material));
}

}  // namespace eng
