// People in the Old Town's real data: the generated files and the level
// built from them.
#include <gtest/gtest.h>

#include "tests/game/people/people_scene.h"

namespace game::test {
namespace {

// The generated level is loaded and built for real, and the people are let loose in it, to catch
// data that the small scenes cannot show to be wrong. SetUp() prepares the level, the navigation
// over it and the courier at the player's start; a test then calls make() to put the people in,
// and run() to let time pass. The checks read the public lists of people and their nodes. A
// pedestrian without a node is not out on the street, so the node is tested before its position is
// used.
class OldTownPeople : public PeopleScene {
  protected:
    void SetUp() override {
        PeopleScene::SetUp();
        Game& g = Game::get();
        g.load_level_data();
        // Stops the setup on bad data and prints the first error; the message is evaluated only on
        // failure.
        ASSERT_TRUE(g.level.ok()) << (g.level.errors.empty() ? "" : g.level.errors.front());
        district = g.level;
        level = tree.current_scene()->add<Level>();
        level->build(g.layout);
        // Made after build(), since it works on the grid of the finished level.
        nav = std::make_unique<Nav>(level->grid());
        links.level = level;
        links.nav = nav.get();
        start = district.population.player.pos;
        put_courier(start.x, start.z);
        // Leaves only what make() and the test itself report, so that an empty log means
        // something.
        log.clear();
    }
    glm::vec3 start{0.0f};
};

TEST_F(OldTownPeople, EveryoneTakesTheirPlaces) {
    make();
    EXPECT_EQ(people->pedestrians.size(), district.population.npcs.size());
    EXPECT_EQ(people->cooks.size(), 6u);
    for (const Cook& c : district.population.cooks)
        EXPECT_NE(people->cook_for(c.restaurant), nullptr) << c.restaurant;
    EXPECT_EQ(people->police.size(), 3u);
    EXPECT_EQ(people->rivals.size(), 2u);
    EXPECT_NE(people->mentor, nullptr);
    EXPECT_NE(people->cafe_table, nullptr);
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(OldTownPeople, TwoMinutesOfStreetLifeKeepEveryoneOnTheirGround) {
    // Set before make(), so that the rivals ride from the first frame.
    rivals_on = true;
    make();
    size_t most_out = 0;
    std::vector<glm::vec3> rival_from;
    for (const RivalRider& r : people->rivals)
        rival_from.push_back(r.node->position());
    // A minute in the square by the town hall, then a minute back at the start.
    put_courier(-10.0f, 10.0f);
    // Who was out by the square; some of them live too far from the start
    // to stay out once the courier is back there.
    std::vector<bool> out_at_square;
    size_t went_home = 0;
    // 240 steps of half a second. At step 120 the list is taken before the courier is moved, so it
    // still shows who was out by the square.
    for (int s = 0; s < 240; ++s) {
        if (s == 120) {
            for (const Pedestrian& p : people->pedestrians)
                out_at_square.push_back(p.node != nullptr);
            put_courier(start.x, start.z);
        }
        run(0.5);
        // Counted only after the last step, when those left behind have had a full minute to go
        // home.
        if (s == 239)
            for (size_t i = 0; i < people->pedestrians.size(); ++i)
                went_home += out_at_square[i] && !people->pedestrians[i].node;
        most_out = std::max(most_out, spawned());
        for (const Pedestrian& p : people->pedestrians) {
            if (!p.node) continue;
            // Measured from the home and not from where the person stands: whoever is out must
            // live within DESPAWN_R of the courier.
            EXPECT_LT(ground_dist(p.home, player->position()), People::DESPAWN_R);
            if (p.wanders()) {
                EXPECT_TRUE(StreetGround::passable(level->surface_at(p.node->position())))
                    << p.data.model << " at " << p.node->position().x << ", "
                    << p.node->position().z;
            }
        }
        for (const RivalRider& r : people->rivals)
            EXPECT_GE(Nav::weight(NavMode::Scooter, level->surface_at(r.node->position())), 0.0f)
                << "rival at " << r.node->position().x << ", " << r.node->position().z;
    }
    EXPECT_GE(most_out, 3u);
    EXPECT_GT(went_home, 0u) << "those left behind went home";
    // Shows that the rivals really rode, as standing still would pass the surface checks too.
    for (size_t i = 0; i < people->rivals.size(); ++i)
        EXPECT_GT(ground_dist(people->rivals[i].node->position(), rival_from[i]), 5.0f) << i;
}

TEST_F(OldTownPeople, TheStreetsByTheStartHavePeopleAtEveryDaytimeHour) {
    make();
    for (double hour = 8.0; hour < 23.0; hour += 1.0) {
        day->hour = hour;
        // Gives the streets a second to follow the new hour before counting.
        run(1.0);
        int near = 0;
        for (const Pedestrian& p : people->pedestrians)
            near += p.node && ground_dist(p.node->position(), start) < 40.0f;
        EXPECT_GE(near, 2) << "at " << hour << ":00";
    }
}

TEST_F(OldTownPeople, AThiefTakesABicycleLeftAtTheStart) {
    make();
    const glm::vec3 spot = start + glm::vec3(0.0f, 0.0f, 1.4f);
    VehicleModel* model = park("bicycle", spot.x, spot.z);
    // Moves the courier 25 m off, so the bicycle is left alone.
    put_courier(start.x - 25.0f, start.z);
    people->steal(model, "bicycle");
    ASSERT_TRUE(people->thief);
    // From the nearest of the thief's markers.
    float nearest = 1e9f;
    for (const Marker* m : district.layout.markers_named("MARK_thief"))
        nearest = std::min(nearest, glm::distance(m->pos, spot));
    // Compares distances rather than points, with a little room for where the thief is put on the
    // ground.
    EXPECT_NEAR(glm::distance(people->thief->node->position(), spot), nearest, 0.3f);
    // Runs frame by frame for at most 3600 frames and ends as soon as the theft is reported.
    for (int i = 0; i < 60 * 60 && stolen.empty(); ++i)
        run(1.0 / 60.0);
    ASSERT_EQ(stolen.size(), 1u) << "the thief never got there";
    run(30.0);
    ASSERT_EQ(returns.size(), 1u);
    // Nobody gives chase, so the bicycle comes back without the thief being caught.
    EXPECT_FALSE(returns[0].caught);
}

}  // namespace
}  // namespace game::test
