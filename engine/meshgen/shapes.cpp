/*
 * Generates simple solids as faces wound counter-clockwise seen from outside, the order from which
 * MeshBuilder derives outward normals. Most shapes are first built around their own origin in a
 * local builder, then copied by append, which applies the placement and corrects the winding if it
 * mirrors. The round shapes compute points from an angle about y that starts at +z and turns
 * towards +x. Where a ring shrinks to a point, they emit triangles in place of quads. The caller's
 * builder is only added to, so calls can be combined freely.
 */
#include "engine/meshgen/shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <vector>

#include "engine/meshgen/triangulate.h"

namespace eng::meshgen {

namespace {

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

// The half step puts a flat side, not a corner, towards +z: with n = 4 the points lie at 45, 135,
// 225 and 315 degrees, and the side between the last and the first is centred on 0.
glm::vec3 ring_point(float r, float y, int i, int n) {
    float a = TAU * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    return {r * std::sin(a), y, r * std::cos(a)};
}

}  // namespace

glm::mat4 at(float x, float y, float z) {
    return glm::translate(glm::mat4(1.0f), {x, y, z});
}
glm::mat4 at(const glm::vec3& p) {
    return glm::translate(glm::mat4(1.0f), p);
}
// A positive angle turns y towards z here, z towards x in rot_y and x towards y in rot_z.
glm::mat4 rot_x(float a) {
    return glm::rotate(glm::mat4(1.0f), a, {1.0f, 0.0f, 0.0f});
}
glm::mat4 rot_y(float a) {
    return glm::rotate(glm::mat4(1.0f), a, {0.0f, 1.0f, 0.0f});
}
glm::mat4 rot_z(float a) {
    return glm::rotate(glm::mat4(1.0f), a, {0.0f, 0.0f, 1.0f});
}
glm::mat4 scaled(const glm::vec3& s) {
    return glm::scale(glm::mat4(1.0f), s);
}

void box(MeshBuilder& mb, const glm::mat4& m, const glm::vec3& size, int mat) {
    glm::vec3 h = size * 0.5f;
    glm::vec3 c[8];
    // Bits 0, 1 and 2 of the index choose the positive side in x, y and z, so corner 5 is (+x, -y,
    // +z). The quads below rely on this numbering.
    for (int i = 0; i < 8; ++i)
        c[i] = {(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    MeshBuilder local;
    local.quad(c[0], c[4], c[6], c[2], mat);  // -x
    local.quad(c[1], c[3], c[7], c[5], mat);  // +x
    local.quad(c[0], c[1], c[5], c[4], mat);  // -y
    local.quad(c[2], c[6], c[7], c[3], mat);  // +y
    local.quad(c[0], c[2], c[3], c[1], mat);  // -z
    local.quad(c[4], c[5], c[7], c[6], mat);  // +z
    mb.append(local, m);
}

void bevel_box(MeshBuilder& mb, const glm::mat4& m, const glm::vec3& size, float bevel, int mat) {
    glm::vec3 h = size * 0.5f;
    // Capped at 90% of the smallest half size so that the flat faces never vanish: a box 0.2 thick
    // has a half size of 0.1 and a bevel of at most 0.09.
    float b = std::min({bevel, h.x * 0.9f, h.y * 0.9f, h.z * 0.9f});
    if (b <= 0.0f) {
        box(mb, m, size, mat);
        return;
    }
    glm::vec3 in = h - glm::vec3(b);
    // Corner point of the inner box pushed out along one axis.
    auto p = [&](int sx, int sy, int sz, int axis) {
        // Each corner has three such points, one per axis. With size 2 and bevel 0.25, the +++
        // corner pushed along x is (1, 0.75, 0.75).
        glm::vec3 v(sx * in.x, sy * in.y, sz * in.z);
        v[axis] = (axis == 0 ? sx : axis == 1 ? sy : sz) * h[axis];
        return v;
    };
    MeshBuilder local;
    // Faces: each axis, each sign.
    for (int axis = 0; axis < 3; ++axis) {
        // The cyclic order makes u cross v point along +axis, so the corner order below is
        // counter-clockwise seen from the positive side.
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int s = -1; s <= 1; s += 2) {
            glm::vec3 q[4];
            const int su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                int sg[3];
                sg[axis] = s;
                sg[u] = su[k];
                sg[v] = sv[k];
                q[k] = p(sg[0], sg[1], sg[2], axis);
            }
            // Swapping two opposite corners reverses the winding for the face on the negative
            // side.
            if (s < 0) std::swap(q[1], q[3]);
            local.face(q, mat);
        }
    }
    // Edge chamfers: along each axis, four edges.
    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int su = -1; su <= 1; su += 2) {
            for (int sv = -1; sv <= 1; sv += 2) {
                int a[3], c[3];
                a[axis] = -1;
                c[axis] = 1;
                a[u] = c[u] = su;
                a[v] = c[v] = sv;
                // Two points lie on the face across u and two on the face across v, joining the
                // edges of the flat faces exactly.
                glm::vec3 q[4] = {p(a[0], a[1], a[2], u), p(c[0], c[1], c[2], u),
                                  p(c[0], c[1], c[2], v), p(a[0], a[1], a[2], v)};
                // The order as listed faces inward when both signs agree, and outward when they
                // differ.
                if (su * sv > 0) std::swap(q[1], q[3]);
                local.face(q, mat);
            }
        }
    }
    // Corner triangles.
    for (int i = 0; i < 8; ++i) {
        int sx = (i & 1) ? 1 : -1, sy = (i & 2) ? 1 : -1, sz = (i & 4) ? 1 : -1;
        glm::vec3 a = p(sx, sy, sz, 0), bb = p(sx, sy, sz, 1), c = p(sx, sy, sz, 2);
        // Order x, y, z faces outward at the +++ corner; each negative sign mirrors it, so an odd
        // number of them needs the reverse order.
        if (sx * sy * sz > 0)
            local.tri(a, bb, c, mat);
        else
            local.tri(a, c, bb, mat);
    }
    mb.append(local, m);
}

void prism(MeshBuilder& mb, const glm::mat4& m, float r0, float r1, float h, int sides, int mat,
           bool caps) {
    MeshBuilder local;
    std::vector<glm::vec3> bottom, top;
    for (int i = 0; i < sides; ++i) {
        bottom.push_back(ring_point(r0, 0.0f, i, sides));
        top.push_back(ring_point(r1, h, i, sides));
    }
    for (int i = 0; i < sides; ++i) {
        int j = (i + 1) % sides;
        // A radius of zero makes that ring a single point, so each side becomes a triangle of a
        // cone.
        if (r1 <= 0.0f)
            local.tri(bottom[i], bottom[j], top[i], mat);
        else if (r0 <= 0.0f)
            local.tri(bottom[i], top[j], top[i], mat);
        else
            local.quad(bottom[i], bottom[j], top[j], top[i], mat);
    }
    if (caps) {
        if (r1 > 0.0f) local.face(top, mat);
        if (r0 > 0.0f) {
            // The ring runs counter-clockwise seen from above, so the bottom cap needs it reversed
            // to face down.
            std::vector<glm::vec3> rev(bottom.rbegin(), bottom.rend());
            local.face(rev, mat);
        }
    }
    mb.append(local, m);
}

void rod(MeshBuilder& mb, const glm::vec3& a, const glm::vec3& b, float r, int sides, int mat) {
    glm::vec3 d = b - a;
    float len = glm::length(d);
    // Points this close give no usable direction, so nothing is added.
    if (len < 1e-6f) return;
    glm::vec3 y = d / len;
    // Any stable perpendicular: the one least aligned with y.
    glm::vec3 ref = std::abs(y.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    // The switch of ref at 0.9 keeps this cross product well away from zero, even for a vertical
    // rod.
    glm::vec3 x = glm::normalize(glm::cross(ref, y));
    glm::vec3 z = glm::cross(x, y);
    // The columns form a right-handed frame without scale: the prism's y axis runs along the rod
    // and its base sits at a.
    glm::mat4 m(glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(z, 0), glm::vec4(a, 1));
    prism(mb, m, r, r, len, sides, mat);
}

void sphere(MeshBuilder& mb, const glm::mat4& m, float r, int segments, int rings, int mat) {
    MeshBuilder local;
    // Ring 0 is the top pole and ring `rings` the bottom one. Segment `segments` comes back to the
    // angle of segment 0, so the seam needs no wrap-around.
    auto pt = [&](int ring, int seg) {
        float phi =
            std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        float th = TAU * static_cast<float>(seg) / static_cast<float>(segments);
        return glm::vec3(r * std::sin(phi) * std::sin(th), r * std::cos(phi),
                         r * std::sin(phi) * std::cos(th));
    };
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            glm::vec3 a = pt(i, j), b = pt(i + 1, j), c = pt(i + 1, j + 1), d = pt(i, j + 1);
            // At the top pole a and d coincide, and at the bottom pole b and c do, so one of the
            // two is left out.
            if (i == 0)
                local.tri(a, b, c, mat);
            else if (i == rings - 1)
                local.tri(a, b, d, mat);
            else
                local.quad(a, b, c, d, mat);
        }
    }
    mb.append(local, m);
}

void torus(MeshBuilder& mb, const glm::mat4& m, float major, float minor, int segments, int sides,
           int mat) {
    MeshBuilder local;
    // s goes round the large ring and k round the tube; k = 0 is the outermost point, at major +
    // minor from the axis.
    auto pt = [&](int s, int k) {
        float a = TAU * static_cast<float>(s) / static_cast<float>(segments);
        float b = TAU * static_cast<float>(k) / static_cast<float>(sides);
        float rr = major + minor * std::cos(b);
        return glm::vec3(rr * std::sin(a), minor * std::sin(b), rr * std::cos(a));
    };
    for (int s = 0; s < segments; ++s)
        for (int k = 0; k < sides; ++k)
            local.quad(pt(s, k), pt(s + 1, k), pt(s + 1, k + 1), pt(s, k + 1), mat);
    mb.append(local, m);
}

void lathe(MeshBuilder& mb, const glm::mat4& m, std::span<const glm::vec2> profile, int segments,
           int mat) {
    MeshBuilder local;
    // Each pair of neighbouring profile points makes one band. No caps are added, so an end is
    // closed only if its radius is 0.
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int s = 0; s < segments; ++s) {
            glm::vec3 a = ring_point(profile[i].x, profile[i].y, s, segments);
            glm::vec3 b = ring_point(profile[i].x, profile[i].y, s + 1, segments);
            glm::vec3 c = ring_point(profile[i + 1].x, profile[i + 1].y, s + 1, segments);
            glm::vec3 d = ring_point(profile[i + 1].x, profile[i + 1].y, s, segments);
            if (profile[i].x <= 0.0f)
                local.tri(a, c, d, mat);
            else if (profile[i + 1].x <= 0.0f)
                local.tri(a, b, c, mat);
            else
                local.quad(a, b, c, d, mat);
        }
    }
    mb.append(local, m);
}

void extrude(MeshBuilder& mb, const glm::mat4& m, std::span<const glm::vec2> outline, float depth,
             int mat) {
    size_t n = outline.size();
    if (n < 3) return;
    std::vector<glm::vec2> ccw(outline.begin(), outline.end());
    // The side quads face outward only for a counter-clockwise outline.
    if (signed_area2(ccw) < 0.0f) std::reverse(ccw.begin(), ccw.end());
    float z0 = -depth * 0.5f, z1 = depth * 0.5f;
    MeshBuilder local;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2& a = ccw[i];
        const glm::vec2& b = ccw[(i + 1) % n];
        local.quad({a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}, mat);
    }
    // The indices refer to ccw, not to the caller's outline, which may run the other way.
    std::vector<int> tris = triangulate(ccw);
    std::vector<glm::vec3> front, back;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        for (int k = 0; k < 3; ++k)
            front.push_back({ccw[tris[i + k]].x, ccw[tris[i + k]].y, z1});
        // Read backwards so that the back cap faces -z.
        for (int k = 2; k >= 0; --k)
            back.push_back({ccw[tris[i + k]].x, ccw[tris[i + k]].y, z0});
    }
    local.triangles(front, mat);
    local.triangles(back, mat);
    mb.append(local, m);
}

}  // namespace eng::meshgen
