/*
 * Checks that scene nodes keep their physics bodies in step with the tree: moving, adding,
 * disabling or freeing a node must show in the next world query. The scene node provides the
 * world, and body nodes added below it join that world, with shape nodes below them supplying the
 * geometry. Rays then confirm where the surfaces are and which node a hit names. Other tests cover
 * a character node, bodies made from model collision data, and nodes placed where they have no
 * body or no world.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/model/model_collision.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/model_bodies.h"
#include "engine/physics/physics_body_3d.h"
#include "physics_fixture.h"

using namespace physics_test;
using namespace eng;

namespace {

// A running tree whose scene offers a physics world to everything below.
struct Tree : ::testing::Test {
    // Members are destroyed in reverse order, so the world goes before the tree and its nodes. The
    // scene pointer doesn't own anything; set_scene hands the node to the tree.
    SceneTree tree;
    PhysicsWorld world;
    Node* scene = tree.set_scene(std::make_unique<Node>("scene"));
    Tree() { scene->provide<PhysicsWorld>(&world); }

    // The box is 1 m thick along x, so a ray coming from the origin meets the wall 0.5 m before
    // its centre.
    StaticBody3D* wall(glm::vec3 at) {
        auto* b = scene->add<StaticBody3D>("wall");
        b->set_position(at);
        b->add<CollisionShape3D>("shape", Shape::box({1, 3, 10}));
        return b;
    }
};

TEST_F(Tree, BodiesFollowTheirNodesAndNameThemInHits) {
    StaticBody3D* b = wall({3, 0, 0});
    auto hit = world.ray({0, 0, 0}, {10, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node, b);
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-3f);
    b->set_position({5, 0, 0});
    EXPECT_NEAR(world.ray({0, 0, 0}, {10, 0, 0})->point.x, 4.5f, 1e-3f);
    // A shape moved within its body, and one more piece added beside it.
    auto* shape = b->find_child_of_type<CollisionShape3D>();
    // Offsets add up along the tree: body at 5, shape at -1, half the thickness 0.5, so the face
    // is at 3.5. The piece added below has its face at 5 - 3 - 0.5 = 1.5 and hides this one until
    // it is disabled.
    shape->set_position({-1, 0, 0});
    EXPECT_NEAR(world.ray({0, 0, 0}, {10, 0, 0})->point.x, 3.5f, 1e-3f);
    auto* piece = b->add<CollisionShape3D>("piece", Shape::box({1, 1, 1}));
    piece->set_position({-3, 0, 0});
    EXPECT_EQ(b->body().shapes().size(), 2u);
    EXPECT_NEAR(world.ray({0, 0, 0}, {10, 0, 0})->point.x, 1.5f, 1e-3f);
    piece->set_disabled(true);
    EXPECT_NEAR(world.ray({0, 0, 0}, {10, 0, 0})->point.x, 3.5f, 1e-3f);
    // The new box keeps the node's offset: its centre is at x = 4 and its half width 1.5, which
    // puts the face at 2.5.
    shape->set_shape(Shape::box({3, 3, 10}));
    EXPECT_NEAR(world.ray({0, 0, 0}, {10, 0, 0})->point.x, 2.5f, 1e-3f);
    // Leaving the tree takes the body out of the world.
    b->queue_free();
    // queue_free only marks the node; the frame carries out the removal, so the world must not be
    // checked before it.
    tree.frame(0.0);
    EXPECT_EQ(world.body_count(), 0u);
    EXPECT_FALSE(world.ray({0, 0, 0}, {10, 0, 0}));
}

TEST_F(Tree, CharacterNodeMovesAndIsPushedByAKinematicNode) {
    auto* ground_body = scene->add<StaticBody3D>("ground");
    ground_body->add<CollisionShape3D>("shape", Shape::triangle_mesh(ground(20.0f)));
    // The second number lists the layers the courier collides with: 1 for the ground and 4 for the
    // car added later.
    auto* courier = scene->add<CharacterBody3D>("courier", 2, 1 | 4);
    courier->character().settings().floor_snap_length = 0.45f;
    courier->add<CollisionShape3D>("foot", Shape::capsule(0.3f, 1.5f))->set_position({0, 0.75f, 0});
    courier->set_position({0, 0.5f, 0});
    for (int i = 0; i < 60; ++i) {
        glm::vec3 v = courier->character().velocity();
        // Gravity is applied by the caller. Each tick in the air takes 20 / 60 = 0.33 m/s off the
        // vertical speed, and the velocity has to be set before the move that uses it.
        v.y = courier->character().is_on_floor() ? 0.0f : v.y - 20.0f * TICK;
        courier->character().set_velocity(v);
        courier->move_and_slide(TICK);
    }
    EXPECT_TRUE(courier->character().is_on_floor());
    EXPECT_NEAR(courier->position().y, 0.02f + Shape::TRIANGLE_MARGIN, 0.01f);
    // Compared exactly, because node and character must hold the same position and not two that
    // drift apart.
    EXPECT_EQ(courier->position(), courier->character().position());

    auto* car = scene->add<KinematicBody3D>("car", 4, 0);
    car->add<CollisionShape3D>("box", Shape::box({1.8f, 1.6f, 4.2f}));
    car->set_position({-1.0f, 0.9f, 0.0f});  // its side 0.2 m into the capsule
    courier->move_and_slide(TICK);
    EXPECT_NEAR(courier->position().x, -0.1f + 0.3f + 0.02f, 0.01f);
}

TEST_F(Tree, ModelCollisionNodesGetSharedShapesOnTheirLayer) {
    auto box = std::make_shared<CollisionShapeData>();
    box->kind = CollisionKind::Box;
    box->body = CollisionBody::Kinematic;
    box->layer = 8;
    box->box_center = {0, 1, 0};
    box->box_half_extents = {0.5f, 1, 0.5f};
    auto mesh = std::make_shared<CollisionShapeData>();
    mesh->points = ground(2.0f, 0.0f, 1);
    std::vector<PhysicsBody3D*> made;
    // Both models use the same two data objects, so the loop yields crate, floor, crate, floor.
    // The indices into made below depend on that order.
    for (float x : {0.0f, 10.0f}) {
        auto* model = scene->add<Node3D>("model");
        model->set_position({x, 0, 0});
        model->add<ModelCollision>("crate", box);
        model->add<ModelCollision>("floor", mesh);
        for (PhysicsBody3D* b : add_model_bodies(*model))
            made.push_back(b);
        EXPECT_TRUE(add_model_bodies(*model).empty()) << "bodies are added once";
    }
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[0]->body().kind(), BodyKind::Kinematic);
    EXPECT_EQ(made[0]->body().layer(), 8u);
    EXPECT_EQ(made[1]->body().kind(), BodyKind::Static);
    // Compares pointers: bodies made from the same collision data must share one shape object and
    // not hold equal copies.
    EXPECT_EQ(made[0]->body().shapes()[0]->shape(), made[2]->body().shapes()[0]->shape());
    EXPECT_EQ(made[1]->body().shapes()[0]->shape(), made[3]->body().shapes()[0]->shape());
    // The crate's centre is 1 m up with a half height of 1 m, so its top is at y = 2. The filter
    // for layer 8 leaves the floor mesh out.
    auto top = world.ray({10, 5, 0}, {10, -5, 0}, {8});
    ASSERT_TRUE(top);
    EXPECT_EQ(top->node, made[2]);
    EXPECT_NEAR(top->point.y, 2.0f, 1e-3f);
    // x = 11.5 lies on the second floor, which spans 8 to 12, and beside its crate, which ends at
    // 10.5.
    auto floor = world.ray({11.5f, 5, 1}, {11.5f, -5, 1}, {1});
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->node, made[3]);
}

// One shape has no body above it, and one body hangs from the root, outside the scene that
// provides the world. Two warnings are expected in all.
TEST_F(Tree, MisplacedNodesWarnAndCollideWithNothing) {
    std::vector<std::string> lines;
    LogSink old = set_log_sink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    auto* lone = scene->add<CollisionShape3D>("lone", Shape::box({1, 1, 1}));
    auto* orphan = tree.root()->add<StaticBody3D>("orphan");
    orphan->add<CollisionShape3D>("shape", Shape::box({1, 1, 1}));
    // The sink writes to a local vector, so the old one goes back before the checks and before
    // that vector is gone.
    set_log_sink(old);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(lone->body_shape(), nullptr);
    EXPECT_EQ(orphan->body().world(), nullptr);
    EXPECT_FALSE(world.ray({0, 5, 0}, {0, -5, 0}));
}

}  // namespace
