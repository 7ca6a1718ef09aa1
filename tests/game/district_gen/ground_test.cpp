// The ground model the generator writes, built into a level and walked on
// with the courier's own capsule: kerbs it steps up, stairs down to a quay
// and back, a river bed under the rescue height, heights that agree with
// the grid everywhere, and solids the level keeps as convex pieces.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "district_gen_run.h"
#include "engine/core/scene_tree.h"
#include "engine/model/model_cache.h"
#include "engine/physics/character_body.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node_search.h"
#include "engine/scene/render_world.h"
#include "game/level/level.h"

namespace {

using namespace district_gen_test;

// The tiny district with raised sidewalks, a river, and a quay 2 m down
// with a flight of stairs cut into the ground above it (z -26 ... -22), or
// standing out on the quay with quay on three sides (z -30 ... -26).
std::string quay(int stairs_south) {
    return std::string(R"([
 {"op":"replace","path":"/plan/heights","value":{"s":0.08,"b":-2.0,"t":-1.0,"w":-6.0}},
 {"op":"add","path":"/plan/water","value":{"rect":[-60,-40,60,-36],"y":-3.0}},
 {"op":"add","path":"/plan/areas/-","value":{"name":"quay","code":"b","rect":[-30,-36,-20,-26]}},
 {"op":"add","path":"/plan/areas/-","value":{"name":"stairs","code":"t","rect":[-28,)") +
           std::to_string(stairs_south) + ",-22," + std::to_string(stairs_south + 4) + "]}}]";
}

class Ground : public DistrictGen {
  protected:
    void SetUp() override {
        DistrictGen::SetUp();
        write(fixture().patch(eng::Json::parse(quay(stairs_south()))));
        ToolRun r = run();
        ASSERT_EQ(r.status, 0) << r.output;
        auto l = eng::load_json_file(levels() / "tiny_layout.json");
        ASSERT_TRUE(l);
        layout = *l;
        eng::set_data_dir(root_ / "assets");
        eng::ModelCache::clear();
        auto scene = std::make_unique<eng::Node>("Scene");
        scene->provide<eng::PhysicsWorld>(&physics);
        scene->provide<eng::RenderWorld>(&render);
        tree.set_scene(std::move(scene));
        level = tree.current_scene()->add<game::Level>();
        level->build(layout);
    }
    virtual int stairs_south() const { return -26; }
    void TearDown() override {
        tree.set_scene(nullptr);
        eng::ModelCache::clear();
        DistrictGen::TearDown();
    }

    // The height of the first solid straight under (x, z), from just above
    // anything the district has.
    std::optional<float> floor_at(float x, float z) {
        auto hit = physics.ray({x, 2.0f, z}, {x, -10.0f, z}, game::Level::WORLD_LAYER);
        if (!hit) return std::nullopt;
        return hit->point.y;
    }

    eng::Json layout;
    eng::PhysicsWorld physics;
    eng::RenderWorld render;
    eng::SceneTree tree;
    game::Level* level = nullptr;
};

// The courier on foot: a 0.3 m capsule with a 50 degree floor, as it walks.
struct Walker {
    explicit Walker(eng::PhysicsWorld& w, glm::vec3 at) : body(2, 1 | 4 | 8) {
        body.settings().floor_max_angle = glm::radians(50.0f);
        body.settings().floor_snap_length = 0.45f;
        body.settings().safe_margin = 0.02f;
        body.add_shape(eng::Shape::capsule(0.3f, 1.5f),
                       glm::translate(glm::mat4(1.0f), {0.0f, 0.75f, 0.0f}));
        body.set_transform(glm::translate(glm::mat4(1.0f), at));
        w.add(body);
    }
    void walk(glm::vec3 dir, float seconds) {
        for (int t = 0; t < static_cast<int>(seconds * 60.0f); ++t) {
            glm::vec3 v = dir * 1.5f;
            v.y = body.velocity().y - 9.8f / 60.0f;
            body.set_velocity(v);
            body.move_and_slide(1.0f / 60.0f);
        }
    }
    glm::vec3 at() const { return glm::vec3(body.transform()[3]); }

    eng::CharacterBody body;
};

// Down the flight from the ground north of its top to the quay and back up.
void walk_the_stairs(eng::PhysicsWorld& physics, float top) {
    Walker s(physics, {-25.0f, 0.5f, top + 1.0f});
    s.walk({0, 0, -1}, 6.0f);
    EXPECT_LT(s.at().z, top - 6.0f);
    EXPECT_NEAR(s.at().y, -2.0f, 0.05f);
    s.walk({0, 0, 1}, 8.0f);
    EXPECT_GT(s.at().z, top + 1.0f) << "could not climb the stairs";
    EXPECT_NEAR(s.at().y, 0.0f, 0.05f);
}

TEST_F(Ground, TheCourierStepsOntoKerbsAndWalksTheStairsBothWays) {
    // Off the road onto the sidewalk, 8 cm up.
    Walker w(physics, {-20.0f, 0.5f, -2.0f});
    w.walk({0, 0, 0}, 0.5f);
    EXPECT_NEAR(w.at().y, 0.0f, 0.04f);
    w.walk({0, 0, -1}, 2.0f);
    EXPECT_NEAR(w.at().z, -5.0f, 0.1f) << "stopped at the kerb";
    EXPECT_NEAR(w.at().y, 0.08f, 0.04f);

    walk_the_stairs(physics, -22.0f);
}

class GroundFlightOnTheQuay : public Ground {
  protected:
    int stairs_south() const override { return -30; }
};

TEST_F(GroundFlightOnTheQuay, TheFlightClimbsFromTheQuayToTheGroundAbove) {
    walk_the_stairs(physics, -26.0f);
}

TEST_F(Ground, SolidsAgreeWithTheGridAndStayConvex) {
    // Every cell the courier can stand on is solid at the grid's height.
    game::LevelGrid grid(layout);
    int checked = 0;
    for (int j = 0; j < grid.gh(); ++j)
        for (int i = 0; i < grid.gw(); ++i) {
            const char code = grid.code_at_cell({i, j});
            if (code == 't') continue;
            glm::vec3 c = grid.cell_center({i, j});
            auto y = floor_at(c.x, c.z);
            ASSERT_TRUE(y) << "no ground at cell " << i << ", " << j;
            // Hulls are rounded 5 mm outwards.
            ASSERT_NEAR(*y, grid.height_of(code), 0.015f)
                << "cell " << i << ", " << j << " " << code;
            ++checked;
        }
    EXPECT_GT(checked, 2000);
    // Falling into the river ends below the rescue height; the street over
    // it is a bridge with the bed beneath.
    auto bed = floor_at(-40.0f, -38.0f);
    ASSERT_TRUE(bed);
    EXPECT_LT(*bed, eng::json_num(layout, "kill_y"));
    auto under_bridge =
        physics.ray({0.0f, -1.5f, -38.0f}, {0.0f, -10.0f, -38.0f}, game::Level::WORLD_LAYER);
    ASSERT_TRUE(under_bridge);
    EXPECT_NEAR(under_bridge->point.y, -6.0f, 0.015f);
    // The level cuts the ground's collider into convex solids, leaving no
    // one-sided surface a foot could slip through.
    auto shapes = eng::find_all_of_type<eng::CollisionShape3D>(*level->child(0));
    ASSERT_FALSE(shapes.empty());
    for (auto* s : shapes)
        EXPECT_EQ(s->shape()->kind(), eng::ShapeKind::ConvexHull) << s->name();
}

TEST_F(Ground, TheSameDescriptionWritesTheSameModel) {
    const auto first = eng::read_text(levels() / "tiny_ground.bin");
    const auto gltf = eng::read_text(levels() / "tiny_ground.gltf");
    ASSERT_TRUE(first && gltf);
    fs::remove_all(levels());
    ASSERT_EQ(run().status, 0);
    EXPECT_EQ(eng::read_text(levels() / "tiny_ground.bin"), first);
    EXPECT_EQ(eng::read_text(levels() / "tiny_ground.gltf"), gltf);
}

}  // namespace
