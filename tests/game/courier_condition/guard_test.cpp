// The building guard and the stuck rescue: out of houses within a check,
// out of a wedge within a second, out of a corner on foot within four.
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "tests/game/courier_condition/condition_scene.h"

namespace game::test {
namespace {

using Guard = ConditionScene;

constexpr const char* INSIDE = "В дома заходить нельзя — только через подъезд (E у двери).";

TEST_F(Guard, PutsACourierInAHouseBackOutsideWithinOneCheck) {
    build(Grid(), {0, 0, 0}, 90.0f);
    add_house({10, 0, -5}, {20, 8, 5});
    run(1.0);
    glm::vec3 outside = player->last_out;
    EXPECT_NEAR(glm::length(outside - pos()), 0.0f, 0.01f);

    player->set_global_position({15, 0, 0});
    run(0.2);
    EXPECT_NEAR(glm::length(glm::vec2(pos().x - outside.x, pos().z - outside.z)), 0.0f, 0.01f);
    EXPECT_LT(pos().y, outside.y + 0.16f);
    EXPECT_EQ(count_toast(INSIDE), 1);

    // Again within ten seconds: put back, silently; after them, told again.
    now = 9.0;
    player->set_global_position({15, 0, 0});
    run(0.2);
    EXPECT_LT(pos().x, 1.0f);
    EXPECT_EQ(count_toast(INSIDE), 1);
    now = 10.5;
    player->set_global_position({15, 0, 0});
    run(0.2);
    EXPECT_EQ(count_toast(INSIDE), 2);
}

TEST_F(Guard, WallsAndParkedThingsAreNotHouses) {
    build(Grid(), {0, 0, 0}, 90.0f);
    // Not the level's: a wall the test put up, as traffic or a parked
    // vehicle would be.
    add_box({10, 0, -5}, {20, 8, 5});
    player->set_global_position({15, 8.2f, 0});
    run(0.5);
    EXPECT_GT(pos().x, 14.0f);
    EXPECT_EQ(count_toast(INSIDE), 0);
}

TEST_F(Guard, FreesAWedgedRiderAfterOneSecond) {
    // A car pushed into a gap narrower than itself, nose to a wall.
    build(Grid(), {0, 0, 0}, 90.0f, "ecar");
    add_box({-4, 0, -3}, {4, 3, -0.55f});
    add_box({-4, 0, 0.55f}, {4, 3, 3});
    add_box({1.4f, 0, -0.55f}, {4, 3, 0.55f});
    hold("move_forward");
    run(0.8);
    EXPECT_EQ(dismount_calls, 0);
    run(0.6);
    EXPECT_EQ(dismount_calls, 1);
    EXPECT_EQ(player->mode, Mode::FOOT);
    EXPECT_NE(parked, nullptr);
}

TEST_F(Guard, ARiderPushingAWallIsNotWedged) {
    build(Grid(), {0, 0, 0}, 90.0f, "moped");
    add_box({1.0f, 0, -5}, {3, 3, 5});
    hold("move_forward");
    run(5.0);
    EXPECT_EQ(dismount_calls, 0);
    EXPECT_EQ(player->mode, Mode::MOPED);
}

TEST_F(Guard, MovesAWalkerStuckInACornerAfterFourSeconds) {
    // A corner: walls ahead (+x) and to the right (+z).
    build(Grid(), {0, 0, 0}, 90.0f);
    std::vector<std::string> lines;
    eng::LogSink old =
        eng::set_log_sink([&](eng::LogLevel, std::string_view l) { lines.emplace_back(l); });
    add_box({0.4f, 0, -2}, {2, 3, 2});
    add_box({-2, 0, 0.4f}, {0.4f, 3, 2});
    player->view_yaw = player->heading + glm::pi<float>();
    hold("move_forward");
    glm::vec3 corner = pos();
    double waited = 0.0;
    while (lines.empty() && waited < 5.0) {
        corner = pos();
        run(TICK);
        waited += TICK;
    }
    eng::set_log_sink(old);
    // Four seconds of no progress, counted from the first check that saw none.
    EXPECT_GT(waited, 4.0);
    EXPECT_LT(waited, 4.45);
    // Moved to the first free spot of the ring: back out of the corner.
    EXPECT_NEAR(pos().x, corner.x - 0.6f, 0.01f);
    EXPECT_NEAR(pos().z, corner.z, 0.01f);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("unstuck -> ", 0), 0u);
}

TEST_F(Guard, ABusyCourierIsNeverStuck) {
    build(Grid(), {0, 0, 0}, 90.0f);
    add_box({0.4f, 0, -2}, {2, 3, 2});
    player->view_yaw = player->heading + glm::pi<float>();
    hold("move_forward");
    player->busy = 5.0f;
    glm::vec3 at = pos();
    run(4.5);
    EXPECT_LT(glm::length(pos() - at), 0.05f);
}

}  // namespace
}  // namespace game::test
