// The soak harness on the Old Town: the courier gets on and keeps riding
// new routes, and the frame times are logged once a game minute.
#include <gtest/gtest.h>

#include "engine/scene/node_search.h"
#include "game/world/soak_harness.h"
#include "world_scene.h"

namespace game::test {
namespace {

TEST_F(WorldScene, TheSoakHarnessRidesOnAndReportsEachMinute) {
    Game::get().startup({"--soak"});
    Game::get().state["district"] = "old_town";
    build();
    auto* soak = world->find_child_of_type<SoakHarness>(false);
    ASSERT_NE(soak, nullptr);
    glm::vec3 start = world->player->global_position();
    run(62.0);
    EXPECT_TRUE(world->player->riding());
    EXPECT_GE(soak->legs, 1);
    EXPECT_GT(glm::distance(world->player->global_position(), start), 20.0f);
    EXPECT_EQ(soak->reports, 1);
    EXPECT_FALSE(eng::Input::get().is_mouse_captured()) << "harnesses never take the pointer";
}

}  // namespace
}  // namespace game::test
