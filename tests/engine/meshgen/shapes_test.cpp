/*
 * Builds solids with the shape generators and tests their geometry by measurement, without
 * comparing stored meshes. One inspection walks the triangles and reports whether the surface is
 * closed, faces outward and is flat shaded; the outward answer only means something for convex
 * solids, so the torus and the L-shaped extrusion are checked for closure alone. Exact bounds,
 * triangle counts and areas cover what that inspection cannot see.
 */
#include "engine/meshgen/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <map>
#include <tuple>

#include "engine/meshgen/triangulate.h"

using namespace eng::meshgen;

namespace {

// Positions welded on a 1 mm grid, as a collision splitter would see them.
std::tuple<long, long, long> weld(const glm::vec3& p) {
    // Flat shading needs separate vertices at a shared corner, so edges are matched by position
    // and not by index. Rounding to thousandths brings 0.49996 and 0.50004 to the same 500.
    return {std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000)};
}

struct Check {
    bool closed = true;
    bool outward = true;
    bool flat = true;
};

// Every edge shared by exactly two triangles (closed), every triangle facing
// away from the centre (outward for a convex solid), and every vertex normal
// equal to its triangle's face normal (flat shading).
Check inspect(const MeshBuilder& mb, const glm::vec3& centre) {
    Check c;
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
    for (const auto& [mat, s] : mb.surfaces()) {
        for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            glm::vec3 p[3];
            for (int k = 0; k < 3; ++k)
                p[k] = s.positions[s.indices[i + k]];
            glm::vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
            // A sliver has no usable normal, and normalizing a zero vector would give NaN. Its
            // edges are left out of the count too.
            if (glm::length(n) < 1e-9f) continue;
            n = glm::normalize(n);
            glm::vec3 mid = (p[0] + p[1] + p[2]) / 3.0f;
            if (glm::dot(n, mid - centre) <= 0.0f) c.outward = false;
            for (int k = 0; k < 3; ++k) {
                if (glm::dot(s.normals[s.indices[i + k]], n) < 0.999f) c.flat = false;
                auto a = weld(p[k]), b = weld(p[(k + 1) % 3]);
                // Ordering the two ends gives neighbours the same key, though they run along the
                // edge in opposite directions.
                edges[std::minmax(a, b)]++;
            }
        }
    }
    // A count of 1 is a hole's rim; 3 or more means extra faces meet at the edge.
    for (const auto& [e, count] : edges)
        if (count != 2) c.closed = false;
    return c;
}

}  // namespace

TEST(MeshgenShapes, ClosedSolidsFaceOutwardAndAreFlatShaded) {
    const glm::vec2 hexagon[] = {{1, 0},  {0.5f, 0.8f},   {-0.5f, 0.8f},
                                 {-1, 0}, {-0.5f, -0.8f}, {0.5f, -0.8f}};
    // The profile starts and ends at x = 0, on the axis, so the turned solid needs no separate
    // caps to be closed.
    const glm::vec2 vase[] = {{0, 0}, {0.4f, 0}, {0.5f, 0.5f}, {0.3f, 1.0f}, {0, 1.0f}};
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> make;
        glm::vec3 centre;
    };
    // The centre need not be exact, only inside the solid, because it just tells outward from
    // inward.
    const Case cases[] = {
        {"box",
         [](MeshBuilder& mb) {
             box(mb, at(1, 2, 3), {1, 2, 3}, 0);
         },
         {1, 2, 3}},
        {"rotated box",
         [](MeshBuilder& mb) {
             box(mb, rot_y(0.7f) * rot_x(0.3f), {2, 1, 1}, 0);
         },
         {0, 0, 0}},
        {"bevel box",
         [](MeshBuilder& mb) {
             bevel_box(mb, at(0, 1, 0), {2, 1, 3}, 0.2f, 0);
         },
         {0, 1, 0}},
        {"prism", [](MeshBuilder& mb) { prism(mb, glm::mat4(1), 0.5f, 0.5f, 2, 7, 0); }, {0, 1, 0}},
        {"frustum",
         [](MeshBuilder& mb) { prism(mb, glm::mat4(1), 0.5f, 0.2f, 1, 6, 0); },
         {0, 0.4f, 0}},
        {"cone",
         [](MeshBuilder& mb) { prism(mb, glm::mat4(1), 0.5f, 0.0f, 1, 8, 0); },
         {0, 0.3f, 0}},
        {"rod",
         [](MeshBuilder& mb) {
             rod(mb, {0, 0, 0}, {1, 1, 0}, 0.1f, 5, 0);
         },
         {0.5f, 0.5f, 0}},
        {"sphere", [](MeshBuilder& mb) { sphere(mb, glm::mat4(1), 1, 8, 5, 0); }, {0, 0, 0}},
        {"lathe", [&](MeshBuilder& mb) { lathe(mb, glm::mat4(1), vase, 8, 0); }, {0, 0.5f, 0}},
        {"extrude",
         [&](MeshBuilder& mb) { extrude(mb, rot_x(1.0f), hexagon, 0.5f, 0); },
         {0, 0, 0}},
        {"mirrored",
         [](MeshBuilder& mb) {
             // Mirroring one axis reverses the winding of the triangles, so they would face inward
             // if the generator did not turn them back.
             bevel_box(mb, scaled({-1, 1, 1}), {1, 1, 1}, 0.1f, 0);
         },
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        MeshBuilder mb;
        c.make(mb);
        ASSERT_FALSE(mb.empty()) << c.name;
        Check r = inspect(mb, c.centre);
        EXPECT_TRUE(r.closed) << c.name;
        EXPECT_TRUE(r.outward) << c.name;
        EXPECT_TRUE(r.flat) << c.name;
    }
}

TEST(MeshgenShapes, TorusIsClosedAndBoundsAreExact) {
    MeshBuilder mb;
    torus(mb, at(0, 0.3f, 0) * rot_z(1.5707964f), 0.27f, 0.03f, 12, 6, 0);
    EXPECT_TRUE(inspect(mb, {0, 0.3f, 0}).closed);
    Aabb b = mb.bounds();
    // Centre height plus both radii: 0.3 + 0.27 + 0.03 = 0.6.
    EXPECT_NEAR(b.hi.y, 0.6f, 1e-4f);
    EXPECT_NEAR(b.lo.y, 0.0f, 0.02f);
    // With six sides the tube's highest corners stand at 60 degrees, so it is 2 * 0.03 * 0.866 =
    // 0.052 thick and not the full 0.06.
    EXPECT_NEAR(b.size().x, 0.06f * std::sin(1.0471976f), 1e-4f);  // six tube sides
}

TEST(MeshgenShapes, ConcaveOutlineIsTriangulatedWithoutOverlap) {
    // An L shape of area 3, given clockwise.
    const glm::vec2 ell[] = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    std::vector<int> t = triangulate(ell);
    // An outline of n points splits into n - 2 triangles: six points give four, or twelve indices.
    ASSERT_EQ(t.size(), 12u);
    float area = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
        const glm::vec2 tri[] = {ell[t[i]], ell[t[i + 1]], ell[t[i + 2]]};
        float a2 = signed_area2(tri);
        // The pieces must turn counterclockwise although the outline does not. With no negative
        // area to cancel an overlap, a sum of 3 means the pieces cover the shape just once.
        EXPECT_GT(a2, 0.0f);
        area += a2 * 0.5f;
    }
    EXPECT_NEAR(area, 3.0f, 1e-5f);

    MeshBuilder mb;
    extrude(mb, glm::mat4(1), ell, 1.0f, 0);
    EXPECT_TRUE(inspect(mb, {1, 1, 0}).closed);
    // Two triangles for each of the six side walls, and four for each of the two caps: 20.
    EXPECT_EQ(mb.triangle_count(), 6u * 2 + 4u * 2);
}

TEST(MeshgenShapes, DegenerateFacesAreDropped) {
    MeshBuilder mb;
    // Three points on one line, then four equal points: neither has any area. The mesh must stay
    // empty, with no surface left over for either material.
    mb.tri({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 0);
    mb.quad({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 1);
    EXPECT_TRUE(mb.empty());
}
