/*
 * Gives each test a fresh Level in a running scene and the means to fill it. SetUp points file
 * loading at the fixtures, empties the model cache, provides the two worlds to the scene and then
 * adds the Level. A test makes entries with place(), wraps them with layout_with(), may add keys
 * such as ground or water, and calls build() before it inspects the result. The scene owns the
 * Level; the level pointer is borrowed.
 */
#pragma once
// A running scene with a physics and a render world and a Level in it, and
// layouts built in code around the small models in tests/fixtures/level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/scene_tree.h"
#include "engine/model/model_cache.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/render_world.h"
#include "game/level/level.h"

namespace game::test {

inline std::string model_ref(const std::string& name) {
    return "assets/level/" + name + ".gltf";
}

inline eng::Json place(const std::string& model, const std::string& group, const std::string& asset,
                       glm::vec3 pos = glm::vec3(0.0f), float yaw = 0.0f) {
    return {{"gltf", model_ref(model)},
            {"pos", {pos.x, pos.y, pos.z}},
            {"yaw", yaw},
            {"group", group},
            {"asset", asset}};
}

// A 4 x 4 grid of road around the origin, the given instances, no ground.
inline eng::Json layout_with(std::vector<eng::Json> instances) {
    eng::Json j;
    // Four cells of 2.0 make 8 across, so from x = -4 the grid ends at 4; z starts at 4 and runs
    // to -4.
    j["grid"] = {{"w", 4},
                 {"h", 4},
                 {"cell", 2.0},
                 {"origin", {-4, 0, 4}},
                 {"rows", {"aaaa", "aaaa", "aaaa", "aaaa"}}};
    j["heights"] = eng::Json::object();
    j["instances"] = std::move(instances);
    return j;
}

inline eng::MeshInstance3D* mesh_named(eng::Node& root, const std::string& name) {
    return eng::find_typed<eng::MeshInstance3D>(root, name);
}

class LevelScene : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::set_data_dir(HOP_FIXTURES_DIR);
        // Materials are shared through the cache, so a change made by one test, such as a snow
        // pass, would otherwise reach the next.
        eng::ModelCache::clear();
        auto scene = std::make_unique<eng::Node>("Scene");
        scene->provide<eng::PhysicsWorld>(&physics);
        scene->provide<eng::RenderWorld>(&render);
        tree.set_scene(std::move(scene));
        level = tree.current_scene()->add<Level>();
    }
    // Drops the nodes while the worlds they use still exist; level must not be used afterwards.
    void TearDown() override { tree.set_scene(nullptr); }

    Level& build(const eng::Json& layout) {
        level->build(layout);
        return *level;
    }

    // The worlds are declared before the tree, so they are destroyed after it.
    eng::PhysicsWorld physics;
    eng::RenderWorld render;
    eng::SceneTree tree;
    Level* level = nullptr;
};

}  // namespace game::test
