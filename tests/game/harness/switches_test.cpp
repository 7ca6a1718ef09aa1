// The soak's feature switches on the generated Old Town: each takes its
// feature out of the play scene, and the scene plays on without it.
#include <gtest/gtest.h>

#include "engine/physics/collision_shape_3d.h"
#include "engine/scene/node_search.h"
#include "game/city/fx.h"
#include "game/level/level.h"
#include "game/people/people.h"
#include "tests/game/world/world_scene.h"

namespace game::test {
namespace {

int trimesh_shapes(const Level& level) {
    int n = 0;
    for (auto* s : eng::find_all_of_type<eng::CollisionShape3D>(level))
        if (s->shape() && s->shape()->kind() == eng::ShapeKind::TriangleMesh) ++n;
    return n;
}

TEST_F(WorldScene, FeatureSwitchesTakeTheirFeatureOutAndThePlayGoesOn) {
    build();
    const int convex_meshes = trimesh_shapes(*world->level);
    EXPECT_TRUE(world->fx->is_visible());
    EXPECT_TRUE(world->people->is_processing());
    tree.set_scene(nullptr);

    Game::get().startup({"--nofx", "--nonpc", "--trimesh"});
    Game::get().state["district"] = "old_town";
    build();
    EXPECT_FALSE(world->fx->is_visible());
    EXPECT_FALSE(world->fx->is_processing());
    EXPECT_FALSE(world->people->is_visible());
    EXPECT_FALSE(world->people->is_processing());
    EXPECT_GT(trimesh_shapes(*world->level), convex_meshes)
        << "the buildings keep their triangle meshes";
    eng::Input::get().press("move_forward");
    glm::vec3 start = world->player->global_position();
    run(2.0);
    EXPECT_GT(glm::distance(world->player->global_position(), start), 2.0f);
}

}  // namespace
}  // namespace game::test
