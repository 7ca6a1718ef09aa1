// Pedestrians: who is out around the courier, and how wanderers stroll.
#include <gtest/gtest.h>

#include "tests/game/people/people_scene.h"

namespace game::test {
namespace {

// Checks how People brings pedestrians out and takes them in again as the courier, the clock and
// the rain change, and how wanderers walk. A test lays the ground and fills the district, calls
// make() to hand both over, and lets frames pass with run(). Between runs it moves the courier or
// changes the day, then looks at the pedestrian's node, which is null while that person is not
// out. Two of the wandering tests also write a goal into a live pedestrian, so that the walk does
// not depend on chance.
class Pedestrians : public PeopleScene {};

TEST_F(Pedestrians, ComeOutWithinSpawnRangeAndGoOnlyBeyondDespawnRange) {
    ground(square_of('s'));
    district.population.npcs = {npc({45.0f, 0.0f, 0.0f}), npc({55.0f, 0.0f, 0.0f})};
    make();
    run(0.1);
    ASSERT_NE(people->pedestrians[0].node, nullptr);
    EXPECT_EQ(people->pedestrians[1].node, nullptr) << "55 m is outside the spawn range";

    // 60 m away: not wanted any more, but inside the despawn range.
    put_courier(-15.0f, 0.0f);
    // The gap between the two ranges keeps somebody at the edge from coming and going with each
    // small move of the courier: 45 m brings the first one out, 45 + 15 = 60 m still keeps it.
    run(1.0);
    EXPECT_NE(people->pedestrians[0].node, nullptr);
    put_courier(-17.5f, 0.0f);  // 62.5 m
    run(1.0);
    EXPECT_EQ(people->pedestrians[0].node, nullptr);
    EXPECT_EQ(spawned(), 0u);

    // Back within range: out again, at home.
    put_courier(0.0f, 0.0f);
    run(1.0);
    ASSERT_NE(people->pedestrians[0].node, nullptr);
    EXPECT_EQ(people->pedestrians[0].node->position(), glm::vec3(45.0f, 0.0f, 0.0f));
}

TEST_F(Pedestrians, LeaveAtOnceWhenTheirHoursAreOver) {
    ground(square_of('s'));
    district.population.npcs = {npc({3.0f, 0.0f, 0.0f}, "", {9.0, 13.0}),
                                npc({4.0f, 0.0f, 0.0f}, "", {13.0, 20.0})};
    // Just inside the first schedule, 9 to 13, and just short of the second, 13 to 20, so exactly
    // one of the two is out.
    day->hour = 12.9;
    make();
    run(0.1);
    EXPECT_NE(people->pedestrians[0].node, nullptr);
    EXPECT_EQ(people->pedestrians[1].node, nullptr);
    day->hour = 13.0;  // from is included, to is not
    run(0.6);
    EXPECT_EQ(people->pedestrians[0].node, nullptr);
    EXPECT_NE(people->pedestrians[1].node, nullptr);
}

TEST_F(Pedestrians, HeavyRainKeepsSittersAndPhotographersIn) {
    ground(square_of('s'));
    district.population.npcs = {npc({3.0f, 0.0f, 0.0f}, "sit"), npc({4.0f, 0.0f, 0.0f}, "photo"),
                                npc({5.0f, 0.0f, 0.0f}, "stand")};
    // Just over the limit. At exactly 0.6, set below, all three are out, so the comparison has to
    // be a strict one.
    day->rain = 0.61f;
    make();
    run(0.1);
    EXPECT_EQ(people->pedestrians[0].node, nullptr);
    EXPECT_EQ(people->pedestrians[1].node, nullptr);
    EXPECT_NE(people->pedestrians[2].node, nullptr);
    day->rain = 0.6f;
    run(0.6);
    EXPECT_EQ(spawned(), 3u);
}

TEST_F(Pedestrians, ASitterOutWhenTheRainStartsStaysUntilTheCourierIsFarOff) {
    ground(square_of('s'));
    district.population.npcs = {npc({3.0f, 0.0f, 0.0f}, "sit")};
    make();
    run(0.1);
    ASSERT_NE(people->pedestrians[0].node, nullptr);
    // Rain only stops a sitter from coming out; it does not send in one who is already there. That
    // is why the courier has to go 63 m off and come back before the rain shows any effect.
    day->rain = 0.9f;
    run(2.0);
    EXPECT_NE(people->pedestrians[0].node, nullptr);
    put_courier(-60.0f, 0.0f);  // 63 m
    run(0.6);
    EXPECT_EQ(people->pedestrians[0].node, nullptr);
    put_courier(0.0f, 0.0f);
    run(0.6);
    EXPECT_EQ(people->pedestrians[0].node, nullptr) << "still raining";
}

TEST_F(Pedestrians, WanderersKeepToThePavementNearHome) {
    // Sidewalk on the left half, road on the right: x >= 0 is road.
    std::vector<std::string> rows = square_of('s');
    // Column 45 of 90 starts at x = -90 + 45 × 2 = 0, so the road begins exactly there. Home is at
    // x -4 with a radius of 8, which puts part of the wandering area on the road and gives the
    // check below something to catch.
    for (std::string& r : rows)
        for (size_t i = r.size() / 2; i < r.size(); ++i)
            r[i] = 'a';
    ground(rows);
    const glm::vec3 home(-4.0f, 0.0f, 10.0f);
    district.population.npcs = {npc(home, "wander", {0.0, 24.0}, 8.0f)};
    // Home is 47.7 m from here and the wanderer strays at most 11.3 m, which makes 59 m at the
    // most. It stays short of the despawn range, so the loop can use the node each time.
    put_courier(-30.0f, -30.0f);
    make();
    float farthest = 0.0f;
    int moves = 0;
    glm::vec3 last = home;
    for (int s = 0; s < 120; ++s) {
        run(0.5);
        const glm::vec3 p = people->pedestrians[0].node->position();
        EXPECT_LT(p.x, 0.0f) << "stepped onto the road at second " << s * 0.5;
        farthest = std::max(farthest, ground_dist(p, home));
        // Steps of 5 cm or less in half a second count as standing, so pauses are not taken for
        // walking.
        if (ground_dist(p, last) > 0.05f) ++moves;
        last = p;
    }
    EXPECT_GT(moves, 20);
    // The limit is the corner of a square reaching 8 m to each side of home: 8 × 1.414 = 11.31 m.
    EXPECT_LE(farthest, 8.0f * std::sqrt(2.0f) + 0.01f);
}

TEST_F(Pedestrians, AWandererWaitsRatherThanWalkIntoTheCourier) {
    ground(square_of('s'));
    district.population.npcs = {npc({0.0f, 0.0f, 0.0f}, "wander", {0.0, 24.0}, 6.0f)};
    put_courier(40.0f, 0.0f);
    make();
    run(0.1);
    // A reference to the live entry, so the goal and the time written below take effect in the
    // next frame.
    Pedestrian& p = people->pedestrians[0];
    ASSERT_NE(p.node, nullptr);
    // Send it on a long walk along x and stand in the way.
    p.target = {10.0f, 0.0f, 0.0f};
    p.t = 100.0f;  // and to stay there once it arrives
    put_courier(3.0f, 0.0f);
    run(5.0);
    const glm::vec3 at = p.node->position();
    EXPECT_GE(ground_dist(at, player->position()), Pedestrian::COURIER_GAP);
    EXPECT_GT(at.x, 1.5f) << "it walked up to the courier";
    // Out of the way, it goes on to its goal.
    put_courier(3.0f, 20.0f);
    run(8.0);
    EXPECT_LE(ground_dist(p.node->position(), {10.0f, 0.0f, 0.0f}), Pedestrian::ARRIVED);
}

TEST_F(Pedestrians, AWandererFacingAnImpassableStepGivesUpItsGoal) {
    std::vector<std::string> rows = square_of('s');
    // Column 47 starts at x = -90 + 94 = 4, and rows run towards -z from 90, so row 45 starts at z
    // = 0. The walk along z -1 meets the cell in its middle.
    rows[45][47] = 'a';  // one road cell at x 4 ... 6, z -2 ... 0
    ground(rows);
    district.population.npcs = {npc({0.0f, 0.0f, -1.0f}, "wander", {0.0, 24.0}, 6.0f)};
    put_courier(20.0f, 20.0f);
    make();
    run(0.1);
    Pedestrian& p = people->pedestrians[0];
    ASSERT_NE(p.node, nullptr);
    p.target = {10.0f, 0.0f, -1.0f};
    p.t = 100.0f;
    run(6.0);
    EXPECT_LT(p.node->position().x, 4.0f);
    // A goal that is given up becomes the place where the wanderer stands, so the distance to it
    // drops from over 6 m to almost nothing.
    EXPECT_LT(ground_dist(p.target, p.node->position()), 0.1f) << "the goal was given up";
}

TEST_F(Pedestrians, NothingHappensBeforeTheSceneHasStarted) {
    ground(square_of('s'));
    district.population.npcs = {npc({3.0f, 0.0f, 0.0f})};
    make();
    // Frames are ticked by hand because run() would set started, the very flag that must stay
    // false here.
    for (int i = 0; i < 60; ++i)
        tree.frame(1.0 / 60.0);
    EXPECT_EQ(spawned(), 0u);
}

}  // namespace
}  // namespace game::test
