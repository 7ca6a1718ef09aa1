// Rival couriers: off the streets until the competing service is active,
// then riding between restaurants and doors, slow beside the courier.
#include <gtest/gtest.h>

#include "engine/model/animation_player.h"
#include "game/models/chars.h"
#include "tests/game/people/people_scene.h"

namespace game::test {
namespace {

// Checks when rival couriers show themselves, where they ride and how fast. One rival starts at
// the origin between one restaurant and one door, so a route can only end at one of two known
// points. People asks a function from the links whether the service is active, and the tests
// switch the flag behind it while the scene runs. Speeds are measured from outside, as the ground
// covered in one frame times 60.
class Rivals : public PeopleScene {
  protected:
    void SetUp() override {
        PeopleScene::SetUp();
        ground(square_of('a'));
        Restaurant r;
        r.id = "bliny";
        r.parking = {40.0f, 0.0f, 0.0f};
        district.orders.restaurants = {r};
        Door d;
        d.id = "d1";
        d.pos = {-40.0f, 0.0f, 20.0f};
        district.orders.doors = {d};
        Rival rival{"courier_f", glm::vec3(0.85f, 0.2f, 0.17f), {0.0f, 0.0f, 0.0f}, 6.0f};
        district.population.rivals = {rival};
        // 60 m away from the start, so the courier slows nobody down until a test brings them
        // together.
        put_courier(0.0f, -60.0f);
    }
};

TEST_F(Rivals, StayHiddenAndStillUntilTheServiceIsActive) {
    make();
    RivalRider& r = people->rivals.at(0);
    ASSERT_NE(r.veh, nullptr);
    EXPECT_EQ(Chars::anim_player(*r.node->child(0))->current(), "ride_scooter");
    run(10.0);
    EXPECT_FALSE(r.node->is_visible());
    // Compared exactly: a hidden rival must not ride on unseen and turn up elsewhere later.
    EXPECT_EQ(r.node->position(), glm::vec3(0.0f));
    rivals_on = true;
    run(0.1);
    EXPECT_TRUE(r.node->is_visible());
    rivals_on = false;
    run(0.1);
    EXPECT_FALSE(r.node->is_visible());
}

TEST_F(Rivals, RideToRestaurantsAndDoorsInTurn) {
    rivals_on = true;
    make();
    RivalRider& r = people->rivals.at(0);
    std::vector<glm::vec3> goals;
    float top_speed = 0.0f;
    glm::vec3 last = r.node->position();
    for (int i = 0; i < 60 * 120; ++i) {
        run(1.0 / 60.0);
        // The end of the path is the goal. It is noted only when it differs from the last one, so
        // a ride of many frames counts once and the empty path between rides is passed over.
        if (!r.path.empty() && (goals.empty() || goals.back() != r.path.back()))
            goals.push_back(r.path.back());
        const glm::vec3 p = r.node->position();
        top_speed = std::max(top_speed, ground_dist(p, last) * 60.0f);
        last = p;
    }
    ASSERT_GE(goals.size(), 3u);
    for (const glm::vec3& g : goals)
        EXPECT_TRUE(g == glm::vec3(40.0f, 0.0f, 0.0f) || g == glm::vec3(-40.0f, 0.0f, 20.0f));
    EXPECT_NEAR(top_speed, 6.0f, 0.01f);
}

TEST_F(Rivals, CrawlBesideTheCourier) {
    rivals_on = true;
    make();
    RivalRider& r = people->rivals.at(0);
    // Wait for it to set off towards its first goal.
    for (int i = 0; i < 60 * 10 && (r.path.empty() || r.wait > 0.0f); ++i)
        run(1.0 / 60.0);
    ASSERT_FALSE(r.path.empty());
    run(0.5);
    const glm::vec3 at = r.node->position();
    put_courier(at.x, at.z + 2.0f);
    run(1.0 / 60.0);
    const glm::vec3 next = r.node->position();
    // One frame at 6 × 0.3 = 1.8 m/s covers 3 cm, against 10 cm at full speed.
    EXPECT_NEAR(ground_dist(at, next) * 60.0f, 6.0f * 0.3f, 0.01f);
}

TEST_F(Rivals, WithoutARouteFinderTheyStandAtTheirStart) {
    rivals_on = true;
    // Undoes what ground() set up, and has to come before make(), which passes the links on.
    links.nav = nullptr;
    make();
    run(10.0);
    EXPECT_EQ(people->rivals.at(0).node->position(), glm::vec3(0.0f));
    EXPECT_TRUE(people->rivals.at(0).node->is_visible());
}

TEST_F(Rivals, ARivalWithoutAUsableSpeedStands) {
    rivals_on = true;
    district.population.rivals[0].speed = -3.0f;
    district.population.rivals.push_back(district.population.rivals[0]);
    // NaN needs a case of its own, because every ordering comparison with it is false and a plain
    // test for negative speeds would let it through.
    district.population.rivals[1].speed = NAN;
    make();
    run(20.0);
    for (const RivalRider& r : people->rivals) {
        EXPECT_EQ(r.node->position(), glm::vec3(0.0f));
        EXPECT_EQ(r.data.speed, 0.0f);
    }
    // One line for each rival after 20 s of frames, so the message is not repeated while they
    // stand.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("no usable speed"), std::string::npos) << log[0];
}

}  // namespace
}  // namespace game::test
