/*
 * Builds small node trees, moves or reparents their nodes and compares global positions with
 * values worked out by hand. Global positions are often read before a change as well as after it,
 * so that a cached transform exists and would show if it went stale. Other tests count
 * transform_changed signals and check euler angles and visibility.
 */
#include "engine/scene/node3d.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "engine/core/scene_tree.h"

using eng::Node3D;

namespace {

void expect_near(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(Node3D, GlobalTransformFollowsParentsAndCacheInvalidates) {
    Node3D root("root");
    auto* arm = root.add<Node3D>("arm");
    auto* hand = arm->add<Node3D>("hand");
    root.set_position({10, 0, 0});
    arm->set_yaw(glm::half_pi<float>());
    hand->set_position({0, 0, 2});
    // Yaw of 90 degrees turns +z into +x.
    expect_near(hand->global_position(), {12, 0, 0});
    // The parent's scale stretches the child's offset too: 10 + 2 × 2 = 14.
    root.set_scale({2, 2, 2});
    expect_near(hand->global_position(), {14, 0, 0});
    root.set_position({0, 5, 0});
    expect_near(hand->global_position(), {4, 5, 0});
    expect_near(hand->to_local({4, 5, 0}), {0, 0, 0});
}

TEST(Node3D, TopLevelIgnoresParentAndKeepsPlacementWhenSwitched) {
    Node3D root;
    auto* pivot = root.add<Node3D>();
    root.set_position({3, 0, 0});
    pivot->set_position({0, 1, 0});
    expect_near(pivot->global_position(), {3, 1, 0});
    pivot->set_top_level(true);
    expect_near(pivot->global_position(), {3, 1, 0});
    root.set_position({100, 0, 0});
    expect_near(pivot->global_position(), {3, 1, 0});
    // The root stands at 100 now, so holding the global x at 3 needs a local x of 3 - 100 = -97.
    // That value shows once the root returns to 0.
    pivot->set_top_level(false);
    expect_near(pivot->global_position(), {3, 1, 0});
    root.set_position({0, 0, 0});
    expect_near(pivot->global_position(), {-97, 1, 0});
}

TEST(Node3D, TransformChangedReachesDescendantsButNotTopLevel) {
    Node3D root;
    auto* child = root.add<Node3D>();
    auto* grandchild = child->add<Node3D>();
    auto* loose = child->add<Node3D>();
    // Switched before the signals are connected, so the switch itself is not counted.
    loose->set_top_level(true);
    int child_hits = 0, grand_hits = 0, loose_hits = 0;
    child->transform_changed.connect([&] { ++child_hits; });
    grandchild->transform_changed.connect([&] { ++grand_hits; });
    loose->transform_changed.connect([&] { ++loose_hits; });
    root.set_position({1, 0, 0});
    root.set_position({2, 0, 0});
    // Nothing reads a global transform between the two moves, yet both must be reported: an
    // already stale cache is no reason to stay silent.
    EXPECT_EQ(child_hits, 2);
    EXPECT_EQ(grand_hits, 2);
    EXPECT_EQ(loose_hits, 0);
    loose->set_position({5, 0, 0});
    EXPECT_EQ(loose_hits, 1);
}

TEST(Node3D, PlainNodeBreaksTheChainAndReparentingIsSeen) {
    Node3D a, b;
    a.set_position({1, 0, 0});
    b.set_position({0, 0, 7});
    // A plain node carries no transform, so n ignores a's offset of 1 in x.
    auto* mid = a.add<eng::Node>();
    auto* n = mid->add<Node3D>();
    expect_near(n->global_position(), {0, 0, 0});
    auto* m = a.add<Node3D>();
    expect_near(m->global_position(), {1, 0, 0});
    // remove_child hands over ownership and add_child takes it, so m stays valid throughout.
    b.add_child(a.remove_child(m));
    expect_near(m->global_position(), {0, 0, 7});
}

TEST(Node3D, SetGlobalTransformAndLookAt) {
    Node3D root;
    root.set_position({0, 0, 10});
    root.set_yaw(glm::pi<float>());
    auto* cam = root.add<Node3D>();
    // The parent is moved and turned half round, so the stored local position differs: (5, 2, 3)
    // globally becomes (-5, 2, 7).
    cam->set_global_position({5, 2, 3});
    expect_near(cam->global_position(), {5, 2, 3});
    cam->look_at({5, 2, -10});
    // -z of the node points at the target.
    expect_near(glm::normalize(-cam->global_transform().basis[2]), {0, 0, -1});
    expect_near(cam->global_position(), {5, 2, 3});
}

TEST(Node3D, EulerRoundTripAndVisibility) {
    for (glm::vec3 e :
         {glm::vec3(0.3f, 1.2f, -0.4f), glm::vec3(-1.0f, -2.5f, 0.2f), glm::vec3(0, 3.0f, 0)}) {
        Node3D n;
        n.set_rotation_euler(e);
        expect_near(n.rotation_euler(), e);
    }
    Node3D root;
    auto* c = root.add<Node3D>();
    EXPECT_TRUE(c->is_visible_in_tree());
    root.set_visible(false);
    EXPECT_FALSE(c->is_visible_in_tree());
    // Hiding a parent leaves the child's own flag alone.
    EXPECT_TRUE(c->is_visible());
}

TEST(Node3D, EnteringATreeInvalidatesCaches) {
    eng::SceneTree tree;
    auto holder = std::make_unique<Node3D>("holder");
    holder->set_position({0, 3, 0});
    auto* leaf = holder->add<Node3D>("leaf");
    expect_near(leaf->global_position(), {0, 3, 0});
    int hits = 0;
    leaf->transform_changed.connect([&] { ++hits; });
    // Only ownership moves; the nodes stay where they are in memory, so leaf remains usable.
    tree.root()->add_child(std::move(holder));
    EXPECT_GE(hits, 1);
    expect_near(leaf->global_position(), {0, 3, 0});
}
