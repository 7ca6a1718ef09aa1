/*
 * Checks the world's queries (ray, point, overlap and sweep) against layouts small enough to work
 * out by hand. Bodies are made with static_body or by hand and stay owned by the test, while the
 * world only refers to them. The tests cover filters, margins, one-sided triangles, scaled
 * transforms and changes made to a body between two queries. The last one follows what happens
 * when bodies change worlds or when either side is destroyed first.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/node.h"
#include "physics_fixture.h"

using namespace physics_test;
using eng::BodyKind;
using eng::PhysicsBody;
using eng::PhysicsWorld;
using eng::QueryFilter;
using eng::Shape;

namespace {

glm::mat4 at(glm::vec3 p) {
    return glm::translate(glm::mat4(1.0f), p);
}

// Two boxes on different layers side by side along x, a wall behind them.
struct Row : ::testing::Test {
    // The node is declared before the bodies, so it outlives body a, which points to it.
    PhysicsWorld world;
    eng::Node node_a{"a"};
    std::unique_ptr<PhysicsBody> a = static_body(world, Shape::box({1, 1, 1}), {2, 0, 0}, 1);
    std::unique_ptr<PhysicsBody> b = static_body(world, Shape::box({1, 1, 1}), {4, 0, 0}, 4);
    Row() { a->set_node(&node_a); }
};

TEST_F(Row, RayReportsTheFirstHitWithItsBodyAndNode) {
    auto hit = world.ray({0, 0.2f, 0}, {10, 0.2f, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, a.get());
    EXPECT_EQ(hit->node, &node_a);
    EXPECT_EQ(hit->shape, a->shapes()[0].get());
    EXPECT_NEAR(hit->point.x, 1.5f, 1e-3f);
    EXPECT_NEAR(hit->point.y, 0.2f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    // The fraction is the share of the ray's length: the face at 1.5 on a 10 m ray gives 0.15.
    EXPECT_NEAR(hit->fraction, 0.15f, 1e-3f);
    EXPECT_FALSE(world.ray({0, 2, 0}, {10, 2, 0}));
}

TEST_F(Row, MasksAndExclusionsFilterEveryQuery) {
    // One expected body serves all three kinds of query, so a filter that works for rays but not
    // for points or overlaps shows up in its row.
    struct Case {
        const char* what;
        QueryFilter filter;
        PhysicsBody* first;  // what a ray along the row and a probe over both find first
    };
    const Case cases[] = {
        {"all layers", {}, a.get()},
        {"layer 4 only", {4}, b.get()},
        {"a excluded", {eng::ALL_LAYERS, {a.get()}}, b.get()},
        {"layer 1 with a excluded", {1, {a.get()}}, nullptr},
        {"no layer", {0}, nullptr},
    };
    // Centred at x = 3, the slab spans 0 to 6 and so covers both boxes.
    auto slab = Shape::box({6, 0.5f, 0.5f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = world.ray({0, 0, 0}, {10, 0, 0}, c.filter);
        EXPECT_EQ(hit ? hit->body : nullptr, c.first);
        // The point is the centre of the box expected to remain. Where nothing should be found it
        // falls in box a, so an empty result there is the filter's doing.
        auto inside = world.point({c.first == b.get() ? 4.0f : 2.0f, 0, 0}, c.filter);
        EXPECT_EQ(inside.empty() ? nullptr : inside[0].body, c.first);
        auto over = world.overlap(*slab, at({3, 0, 0}), c.filter);
        // Body a is expected first only in the unfiltered case, where the slab also finds b; hence
        // two hits there and one when b comes first.
        size_t expected = c.first == nullptr ? 0 : (c.first == a.get() ? 2 : 1);
        EXPECT_EQ(over.size(), expected);
    }
}

// By default a convex shape around the start is ignored and the ray goes on to b. With the last
// argument set, the shape is reported at once with fraction 0, the start as the point and a zero
// normal, since no surface was crossed.
TEST_F(Row, RaysStartingInsideAConvexShapePassThroughIt) {
    auto past = world.ray({2, 0, 0}, {10, 0, 0});
    ASSERT_TRUE(past);
    EXPECT_EQ(past->body, b.get());
    auto from_inside = world.ray({2, 0, 0}, {10, 0, 0}, {}, true);
    ASSERT_TRUE(from_inside);
    EXPECT_EQ(from_inside->body, a.get());
    EXPECT_EQ(from_inside->fraction, 0.0f);
    EXPECT_EQ(from_inside->point, glm::vec3(2, 0, 0));
    EXPECT_EQ(from_inside->normal, glm::vec3(0.0f));
}

TEST_F(Row, DisabledReplacedAndMovedShapesAreSeenAtOnce) {
    eng::BodyShape* s = a->shapes()[0].get();
    s->set_enabled(false);
    EXPECT_EQ(world.ray({0, 0, 0}, {10, 0, 0})->body, b.get());
    s->set_enabled(true);
    s->set_shape(Shape::box({2, 2, 2}));
    EXPECT_NEAR(world.ray({0, 0, 0}, {10, 0, 0})->point.x, 1.0f, 1e-3f);
    // The enlarged box now spans z from 4 to 6, so the ray along x passes it and reaches b. The
    // later rays run along z to find it again.
    a->set_position({0, 0, 5});
    EXPECT_EQ(world.ray({0, 0, 0}, {10, 0, 0})->body, b.get());
    a->set_layer(4);
    EXPECT_EQ(world.ray({0, 0, 2}, {0, 0, 10}, {4})->body, a.get());
    a->remove_shape(s);
    EXPECT_FALSE(world.ray({0, 0, 2}, {0, 0, 10}));
}

TEST(Queries, PointInsideAClosedConvexPieceHitsInsideATriangleMeshDoesNot) {
    PhysicsWorld world;
    std::vector<glm::vec3> corners;
    // box_tris yields 36 vertices for 8 distinct corners, so the hull is also given repeated
    // points.
    for (const auto& v : box_tris({0, 0, 0}, {1, 1, 1}))
        corners.push_back(v);
    auto solid = static_body(world, Shape::convex_hull(corners), {0, 0, 0});
    auto hollow =
        static_body(world, Shape::triangle_mesh(box_tris({0, 0, 0}, {1, 1, 1})), {5, 0, 0});
    auto hits = world.point({0.5f, -0.5f, 0.9f});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].body, solid.get());
    // This is the earlier point moved by the mesh's 5 m offset. It is enclosed by the triangles,
    // but a mesh is only a surface and has no inside.
    EXPECT_TRUE(world.point({5.5f, -0.5f, 0.9f}).empty());
    EXPECT_TRUE(world.point({1.2f, 0, 0}).empty());
}

// Both shapes of each body contain the origin, so ten shapes match but five bodies are reported.
// The limit of 3 counts bodies as well.
TEST(Queries, PointReportsEachBodyOnceUpToTheLimit) {
    PhysicsWorld world;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    for (int i = 0; i < 5; ++i) {
        bodies.push_back(static_body(world, Shape::box({2, 2, 2})));
        bodies.back()->add_shape(Shape::capsule(0.5f, 2.0f));  // overlaps its own box
    }
    EXPECT_EQ(world.point({0, 0, 0}).size(), 5u);
    EXPECT_EQ(world.point({0, 0, 0}, {}, 3).size(), 3u);
}

TEST(Queries, OverlapMarginReachesShapesNearby) {
    PhysicsWorld world;
    auto wall = static_body(world, Shape::box({1, 3, 10}), {1.0f, 0, 0});  // face at x = 0.5
    auto probe = Shape::capsule(0.3f, 1.5f);
    // Leaves a gap of 0.03 m between capsule and wall, which is missed without a margin and found
    // with one of 0.05 m.
    glm::mat4 near_wall = at({0.5f - 0.3f - 0.03f, 0, 0});
    EXPECT_TRUE(world.overlap(*probe, near_wall).empty());
    auto hits = world.overlap(*probe, near_wall, {}, 0.05f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].body, wall.get());
    EXPECT_NEAR(hits[0].distance, 0.03f, 2e-3f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-3f);
    // The capsule's axis lies on the wall's face, so it is one radius deep. Penetration is
    // reported as a negative distance.
    auto deep = world.overlap(*probe, at({0.5f, 0, 0}));
    ASSERT_EQ(deep.size(), 1u);
    EXPECT_NEAR(deep[0].distance, -0.3f, 5e-3f);
}

TEST(Queries, SweepStopsAtTheFirstShapeItMovesInto) {
    PhysicsWorld world;
    auto wall = static_body(world, Shape::box({1, 3, 10}), {3.0f, 0, 0});  // face at x = 2.5
    auto probe = Shape::box({1, 1, 1});
    auto hit = world.sweep(*probe, at({0, 0, 0}), {4, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, wall.get());
    // The box's front starts at x = 0.5 and meets the wall at 2.5, which is 2 m of the 4 m motion.
    EXPECT_NEAR(hit->fraction, 0.5f, 2e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    // Touching the wall, moving along or away from it is free.
    glm::mat4 touching = at({2.0f, 0, 0});
    EXPECT_FALSE(world.sweep(*probe, touching, {-1, 0, 0}));
    EXPECT_FALSE(world.sweep(*probe, touching, {0, 0, 2}));
    // The same slide along z is stopped once the motion has a part that goes into the wall.
    EXPECT_TRUE(world.sweep(*probe, touching, {0.5f, 0, 2}));
    EXPECT_FALSE(world.sweep(*probe, at({0, 0, 0}), {4, 0, 0}, {0}));
}

// The ground's faces point up, so the ray and the sweep from above hit in both rounds. Those from
// below hit only when backface collision is on.
TEST(Queries, OneSidedTrianglesStopOnlyWhatComesAtTheirFront) {
    for (bool backface : {false, true}) {
        SCOPED_TRACE(backface);
        PhysicsWorld world;
        auto floor = static_body(world, Shape::triangle_mesh(ground(5.0f), backface));
        EXPECT_TRUE(world.ray({0, 1, 0}, {0, -1, 0}));
        EXPECT_EQ(world.ray({0, -1, 0}, {0, 1, 0}).has_value(), backface);
        // A capsule's height includes its round ends, so a height of twice the radius makes a
        // ball.
        auto ball = Shape::capsule(0.2f, 0.4f);
        EXPECT_TRUE(world.sweep(*ball, at({0, 1, 0}), {0, -2, 0}));
        EXPECT_EQ(world.sweep(*ball, at({0, -1, 0}), {0, 2, 0}).has_value(), backface);
    }
}

TEST(Queries, ScaledAndTurnedBodiesCollideWhereTheyAre) {
    PhysicsWorld world;
    PhysicsBody body;
    body.add_shape(Shape::box({1, 1, 1}));
    body.add_shape(Shape::triangle_mesh(ground(0.5f)), at({0, 2, 0}));
    // Applied from right to left: scale, turn, then move. Another order would scale along the
    // wrong axes.
    body.set_transform(at({0, 0, 5}) *
                       glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0, 0, 1}) *
                       glm::scale(glm::mat4(1.0f), {2, 3, 4}));
    world.add(body);
    // The box spans x in [-1.5, 1.5] (its scaled y, turned onto x) and z in [3, 7].
    auto hit = world.ray({5, 0, 5}, {-5, 0, 5});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 1.5f, 2e-3f);
    // Height comes from the scaled x size of 2, so the half height is 1: 0.9 is inside and the 1.1
    // below is outside.
    EXPECT_TRUE(world.point({0.0f, 0.9f, 6.9f}).size() == 1);
    EXPECT_TRUE(world.point({0.0f, 1.1f, 5.0f}).empty());
    // The mesh lies 2 up in the body's frame, 6 along -x after scale and turn, facing -x.
    auto mesh_hit = world.ray({-10, 0, 5}, {0, 0, 5}, {}, false);
    ASSERT_TRUE(mesh_hit);
    EXPECT_EQ(mesh_hit->shape, body.shapes()[1].get());
    EXPECT_NEAR(mesh_hit->point.x, -6.0f, 1e-3f);
    EXPECT_NEAR(mesh_hit->normal.x, -1.0f, 1e-3f);
}

TEST(Queries, BodiesAndWorldsMayDieInEitherOrder) {
    auto world = std::make_unique<PhysicsWorld>();
    auto first = static_body(*world, Shape::box({1, 1, 1}));
    {
        auto second = static_body(*world, Shape::box({1, 1, 1}));
        EXPECT_EQ(world->body_count(), 2u);
    }
    EXPECT_EQ(world->body_count(), 1u);
    PhysicsWorld other;
    // Adding a body to another world takes it out of the one it was in, so there is no separate
    // removal. Destroying the old world afterwards must leave this body alone.
    other.add(*first);
    EXPECT_EQ(world->body_count(), 0u);
    EXPECT_EQ(first->world(), &other);
    world.reset();
    auto survivor = static_body(other, Shape::box({1, 1, 1}));
    {
        PhysicsWorld doomed;
        // The survivor moves from other to doomed, and when doomed is destroyed it must be left
        // with no world and an inactive shape, not a stale pointer.
        doomed.add(*survivor);
    }
    EXPECT_EQ(survivor->world(), nullptr);
    EXPECT_FALSE(survivor->shapes()[0]->is_active());
}

}  // namespace
