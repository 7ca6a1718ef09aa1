/*
 * Checks shapes by themselves: which points they contain, what a triangle mesh keeps of its input,
 * and how bad input is handled. Faulty sizes are replaced by usable ones, while shapes without
 * usable points are still created but marked invalid, and the tests read the log to see that this
 * was reported. One part puts an invalid shape on a body to show that the world ignores it.
 */
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "physics_fixture.h"

using eng::Shape;
using eng::ShapeKind;

namespace {

// Collects warnings for the length of a test.
struct LogCapture {
    // The sink captures this, so the object has to stay where it is until the destructor puts the
    // old sink back.
    LogCapture() {
        old =
            eng::set_log_sink([this](eng::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { eng::set_log_sink(old); }
    eng::LogSink old;
    std::vector<std::string> lines;
};

std::vector<glm::vec3> cube_points(float h) {
    std::vector<glm::vec3> p;
    for (float x : {-h, h})
        for (float y : {-h, h})
            for (float z : {-h, h})
                p.push_back({x, y, z});
    return p;
}

TEST(Shape, ContainsFollowsEachKindsVolume) {
    struct Case {
        const char* what;
        eng::ShapePtr shape;
        glm::vec3 p;
        bool inside;
    };
    auto box = Shape::box({2.0f, 1.0f, 4.0f});
    auto capsule = Shape::capsule(0.5f, 3.0f);  // segment from y = -1 to 1
    // The slanted face is the plane x + y + z = 1. The inner point sums to 0.6 and the outer one
    // to 1.2.
    auto hull = Shape::convex_hull({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    auto mesh = Shape::triangle_mesh(physics_test::box_tris({0, 0, 0}, {1, 1, 1}));
    // For the caps the distance to the segment's end at y = 1 counts. (0, 1.45) is 0.45 away and
    // inside the radius of 0.5; (0.4, 1.4) is about 0.57 away and outside, though it fits the
    // capsule's bounding box.
    const Case cases[] = {
        {"box inside", box, {0.9f, 0.4f, -1.9f}, true},
        {"box outside", box, {0.9f, 0.6f, 0.0f}, false},
        {"capsule side", capsule, {0.45f, 0.9f, 0.0f}, true},
        {"capsule cap", capsule, {0.0f, 1.45f, 0.0f}, true},
        {"capsule beyond the cap's round", capsule, {0.4f, 1.4f, 0.0f}, false},
        {"tetrahedron inside", hull, {0.2f, 0.2f, 0.2f}, true},
        {"tetrahedron past the slanted face", hull, {0.4f, 0.4f, 0.4f}, false},
        {"triangle mesh is a surface", mesh, {0.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shape->contains(c.p), c.inside) << c.what;
}

TEST(Shape, TriangleMeshKeepsItsTrianglesAndFaces) {
    auto tris = physics_test::ground(1.0f, 0.5f, 2);
    auto mesh = Shape::triangle_mesh(tris, true);
    EXPECT_EQ(mesh->kind(), ShapeKind::TriangleMesh);
    EXPECT_FALSE(mesh->is_convex());
    EXPECT_TRUE(mesh->backface_collision());
    EXPECT_EQ(mesh->triangles(), tris);
    // Two cells a side make 4 quads of 2 triangles each.
    EXPECT_EQ(mesh->triangle_count(), 8u);
    EXPECT_NEAR(mesh->face_normal(3).y, 1.0f, 1e-6f);
    // An index past the last face gives a zero vector.
    EXPECT_EQ(mesh->face_normal(99), glm::vec3(0.0f));
}

TEST(Shape, BadInputWarnsAndFallsBack) {
    LogCapture log;
    auto box = Shape::box({1.0f, -2.0f, 0.0f});
    EXPECT_TRUE(box->is_valid());
    EXPECT_GT(box->box_size().y, 0.0f);
    auto empty_hull = Shape::convex_hull({});
    EXPECT_FALSE(empty_hull->is_valid());
    // The first three points form a triangle; the fourth has no partners and is dropped.
    auto ragged = Shape::triangle_mesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {5, 5, 5}});
    EXPECT_EQ(ragged->triangle_count(), 1u);
    auto none = Shape::triangle_mesh({});
    EXPECT_FALSE(none->is_valid());
    auto thin = Shape::capsule(0.0f, 1.0f);
    EXPECT_TRUE(thin->is_valid());
    // Five bad shapes were made, and the total is five lines. The box has two bad sizes but must
    // not raise that total.
    EXPECT_EQ(log.lines.size(), 5u);

    // An invalid shape on a body is simply not in the world.
    eng::PhysicsWorld world;
    eng::PhysicsBody body;
    body.add_shape(empty_hull);
    world.add(body);
    EXPECT_FALSE(body.shapes()[0]->is_active());
    EXPECT_FALSE(world.ray({0, 5, 0}, {0, -5, 0}));
}

TEST(Shape, HullOfACubesCornersIsTheCube) {
    auto hull = Shape::convex_hull(cube_points(0.5f));
    EXPECT_TRUE(hull->contains({0.49f, -0.49f, 0.49f}));
    EXPECT_FALSE(hull->contains({0.51f, 0.0f, 0.0f}));
    // The count shows that all eight corners survive as hull points, none merged or lost.
    EXPECT_EQ(hull->points().size(), 8u);
    // A flat hull has no inside.
    auto flat = Shape::convex_hull({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    EXPECT_TRUE(flat->is_valid());
    // The point lies in the middle of the flat square, so it fails only for lack of volume.
    EXPECT_FALSE(flat->contains({0.5f, 0.0f, 0.5f}));
}

}  // namespace
