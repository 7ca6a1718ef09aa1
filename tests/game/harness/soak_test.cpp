// The soak harness on the Old Town: the courier gets on and keeps riding
// new routes, and a line is logged once a game minute.
#include "game/harness/soak.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "tests/game/world/world_scene.h"

namespace game::test {
namespace {

TEST_F(WorldScene, TheSoakHarnessRidesOnAndLogsEachGameMinute) {
    Game::get().startup({"--soak"});
    Game::get().state["district"] = "old_town";
    build();
    auto* soak = tree.root()->add<SoakHarness>(HarnessHost{}, eng::user_dir());
    glm::vec3 start = world->player->global_position();
    run(12.0);
    EXPECT_TRUE(world->player->riding());
    EXPECT_GE(soak->legs, 1);
    EXPECT_GT(glm::distance(world->player->global_position(), start), 10.0f);
    // One game minute is one second of play.
    EXPECT_GE(soak->reports, 10);
    EXPECT_LE(soak->reports, 13);
    EXPECT_TRUE(soak->failure().empty()) << soak->failure();
    auto csv = eng::read_text(eng::user_dir() / "soak.csv");
    ASSERT_TRUE(csv);
    EXPECT_EQ(std::count(csv->begin(), csv->end(), '\n'), soak->reports + 1)
        << "a header and a row each";
    EXPECT_FALSE(eng::Input::get().is_mouse_captured()) << "harnesses never take the pointer";
}

}  // namespace
}  // namespace game::test
