// Traffic over the Old Town's real data: the generated layout and
// population files and the level built from them.
#include <gtest/gtest.h>

#include <cmath>

#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/level/level.h"
#include "tests/game/traffic/traffic_scene.h"

namespace game::test {
namespace {

class OldTown : public TrafficScene {
  protected:
    void SetUp() override {
        TrafficScene::SetUp();
        Game& g = Game::get();
        g = Game();
        g.load_level_data();
        ASSERT_TRUE(g.level.ok()) << (g.level.errors.empty() ? "" : g.level.errors.front());
        level = tree.current_scene()->add<Level>();
        level->build(g.layout);
        clock = tree.current_scene()->add<DayNight>();
        clock->set_process(false);
        clock->hour = 8.0;
        make(g.level.layout.traffic, g.level.population.traffic, level, clock);
        // The courier waits at its start, off the road.
        const glm::vec3 start = g.level.population.player.pos;
        put_courier(start.x, start.z);
    }
    Level* level = nullptr;
    DayNight* clock = nullptr;
};

TEST_F(OldTown, BuildsItsLanesCrossingsTramAndCars) {
    EXPECT_EQ(traffic->lanes().size(), 6u);
    EXPECT_EQ(traffic->crossings().size(), 5u);
    ASSERT_NE(traffic->tram(), nullptr);
    EXPECT_EQ(traffic->cars().size(), static_cast<size_t>(traffic->wanted()));
    EXPECT_EQ(traffic->wanted(), 9);  // from 08:00
    for (TrafficCar* c : traffic->cars())
        EXPECT_TRUE(c->has_model());
    // Two lights per crossing, one at each side.
    ASSERT_EQ(traffic->lamps().size(), level->traffic_lights.size());
    std::vector<int> per_crossing(traffic->crossings().size(), 0);
    for (size_t i = 0; i < traffic->lamps().size(); ++i)
        ++per_crossing.at(static_cast<size_t>(traffic->lamps().crossing_of(i)));
    EXPECT_EQ(per_crossing, std::vector<int>(5, 2));
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(OldTown, AMinuteOfTrafficKeepsToTheRoadsAndTheLights) {
    int stopped_at_red = 0;
    bool tram_ran = false, tram_away = false;
    for (int i = 0; i < 60 * 60; ++i) {
        run(eng::SceneTree::PHYSICS_TICK);
        for (TrafficCar* c : traffic->cars()) {
            const glm::vec3 p = c->global_position();
            const char code = level->surface_at(p);
            ASSERT_TRUE(code == 'a' || code == 'z') << "car off the road at " << p.x << ", " << p.z;
        }
        tram_ran |= !traffic->tram()->away();
        tram_away |= tram_ran && traffic->tram()->away();
        if (i % 30 != 0) continue;
        for (const CrossingLight& x : traffic->crossings()) {
            const double into = std::fmod(traffic->clock() + x.offset, x.total());
            const double red_for = into - x.cycle[0] - x.cycle[1];
            for (TrafficCar* c : traffic->cars()) {
                const glm::vec3 p = c->global_position();
                // A car on it when the light changed has cleared it after 3 s.
                if (red_for > 0.0) {
                    EXPECT_FALSE(x.rect.contains(p)) << x.id << " at " << traffic->clock();
                }
                if (c->motion.v == 0.0f && red_for > 0.0) {
                    const LanePoint ahead = traffic->lanes()[c->motion.lane].at(c->motion.s + 3.0f);
                    if (x.stop_rect().contains(ahead.pos)) ++stopped_at_red;
                }
            }
        }
    }
    EXPECT_GT(stopped_at_red, 0);
    EXPECT_TRUE(knocks.empty());
    EXPECT_EQ(count_sounds("horn"), 0);
    // The tram has made its first pass along the avenue, and gone away.
    EXPECT_TRUE(tram_ran);
    EXPECT_TRUE(tram_away);
}

}  // namespace
}  // namespace game::test
