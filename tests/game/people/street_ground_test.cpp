// The ground checks the people walk by.
#include "game/people/street_ground.h"

#include <gtest/gtest.h>

#include "tests/game/people/people_scene.h"

namespace game::test {
namespace {

class Ground : public PeopleScene {};

TEST_F(Ground, AStraightLineIsWalkableWhenEverySampleIsOnFoot) {
    // Row 45 holds z in (-2, 0]; cells along +x from the middle.
    std::vector<std::string> rows = square_of('s');
    rows[45].replace(45, 8, "szgpcbta");  // x 0..2 s, 2..4 z, 4..6 g, ..., 14..16 a
    ground(rows);
    StreetGround g(level);
    struct Case {
        float x0, x1;
        bool walkable;
    } cases[] = {
        {0.5f, 9.5f, true},     // s z g p c: all on foot
        {0.5f, 13.0f, false},   // its last sample, at 11.6, is on "b"
        {9.5f, 10.9f, true},    // 1.4 m: only the start is checked
        {9.5f, 11.1f, false},   // 1.6 m: two samples, the second on "b"
        {15.0f, 15.5f, false},  // starts on the road
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.walkable({c.x0, 0.0f, -1.0f}, {c.x1, 0.0f, -1.0f}), c.walkable)
            << c.x0 << " -> " << c.x1;
    EXPECT_TRUE(StreetGround::strollable('p'));
    EXPECT_FALSE(StreetGround::strollable('z'));
    EXPECT_FALSE(StreetGround(nullptr).walkable({0, 0, 0}, {0.1f, 0, 0}));
}

TEST(StepTowards, NeverOvershootsAndKeepsItsHeight) {
    EXPECT_EQ(step_towards({0, 1, 0}, {3, 5, 4}, 10.0f), glm::vec3(3, 1, 4));
    const glm::vec3 p = step_towards({0, 1, 0}, {3, 5, 4}, 2.5f);
    EXPECT_NEAR(p.x, 1.5f, 1e-5f);
    EXPECT_NEAR(p.z, 2.0f, 1e-5f);
    EXPECT_EQ(p.y, 1.0f);
    EXPECT_NEAR(heading_to({0, 0, 0}, {1, 0, 0}), glm::half_pi<float>(), 1e-6f);
}

}  // namespace
}  // namespace game::test
