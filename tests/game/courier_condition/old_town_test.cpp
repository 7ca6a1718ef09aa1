// The guard on the generated Old Town: its start is outdoors and its houses
// keep the courier out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/geometric.hpp>
#include <memory>

#include "engine/core/files.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/render_world.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/level/level.h"

namespace game {
namespace {

// The toast is compared with this text by content, so it must match the player's message to the
// letter. After a rewording the first check would pass without proving anything and the last would
// fail.
constexpr const char* INSIDE = "В дома заходить нельзя — только через подъезд (E у двери).";

TEST(OldTownGuard, HousesPutTheCourierBackOnTheStreet) {
    // The other scenes of this program read the small test fixtures.
    if (const char* dir = std::getenv("HOP_DATA_DIR")) eng::set_data_dir(dir);
    Game& g = Game::get();
    // Game is one object shared by the whole program, so it is replaced in place here and again at
    // the end. The district is set before loading.
    g = Game();
    g.state["district"] = "old_town";
    g.load_level_data();
    ASSERT_TRUE(g.level_refusal().empty()) << g.level_refusal();

    eng::PhysicsWorld physics;
    eng::RenderWorld render;
    eng::SceneTree tree;
    auto root = std::make_unique<eng::Node>("Scene");
    root->provide<eng::PhysicsWorld>(&physics);
    root->provide<eng::RenderWorld>(&render);
    eng::Node* scene = tree.set_scene(std::move(root));
    auto* level = scene->add<Level>();
    level->build(g.layout);
    bool started = true;
    auto* player = scene->add<Player>();
    const Spot& start = g.level.population.player;
    player->setup({.level = level, .started = &started}, start.pos, glm::degrees(start.yaw));
    int inside = 0;
    player->toast.connect([&](std::string t, float) { inside += t == INSIDE; });
    for (int i = 0; i < 60; ++i)
        tree.frame(eng::SceneTree::PHYSICS_TICK);
    ASSERT_EQ(inside, 0) << "the start counts as indoors";
    glm::vec3 outside = player->last_out;

    // Into the first house of the layout, a metre above its floor.
    eng::Node3D* house = nullptr;
    // Instances and the layout's entries run in parallel by index. Null slots are skipped, and the
    // search stops at the first house.
    for (size_t i = 0; i < level->instances.size() && !house; ++i)
        if (level->instances[i] && g.layout["instances"][i].value("group", "") == "house")
            house = level->instances[i];
    ASSERT_NE(house, nullptr);
    player->set_global_position(house->global_position() + glm::vec3(0.0f, 1.0f, 0.0f));
    for (int i = 0; i < 12; ++i)
        tree.frame(eng::SceneTree::PHYSICS_TICK);
    // Exactly one toast in twelve ticks: the courier was put back once and the message did not
    // repeat.
    EXPECT_EQ(inside, 1);
    glm::vec3 p = player->global_position();
    // Only the horizontal distance counts; height is left out.
    EXPECT_LT(glm::length(glm::vec2(p.x - outside.x, p.z - outside.z)), 0.05f);
    // The scene goes first, while the physics and render worlds its nodes were given by pointer
    // still exist.
    tree.set_scene(nullptr);
    g = Game();
}

}  // namespace
}  // namespace game
