// The events in the real play scene of the generated Old Town: the courier
// slowed by a puncture, road works on the district's own sites, snags on an
// order accepted in the phone, the first draw of the day, and a new scene
// that forgets it all.
#include <gtest/gtest.h>

#include "game/city/day_night.h"
#include "game/events/events.h"
#include "game/level/nav.h"
#include "game/orders/orders.h"
#include "tests/game/world/world_scene.h"

namespace game::test {
namespace {

// The play scene with shortcuts for the story state and the banner log. after_tutorial() is called
// before build(), so the scene starts with the given chapter and the tutorial finished.
class EventsOldTown : public WorldScene {
  protected:
    void after_tutorial(int chapter = 2) {
        Game::get().state["chapter"] = chapter;
        Game::get().state["tutorial"] = 5;
    }
    // Compares whole titles, so a part of a title does not match.
    bool saw_banner(const std::string& title) const {
        return std::find(banners.begin(), banners.end(), title) != banners.end();
    }
};

// Whether a bicycle route between the two points runs through the inside
// of `rect` anywhere along its legs.
bool route_crosses(Nav& nav, glm::vec3 a, glm::vec3 b, const GroundRect& rect) {
    // Drawn in by 0.25 m on every side, so a route that merely brushes the edge of the site does
    // not count as crossing it.
    const GroundRect inner{rect.min + 0.25f, rect.max - 0.25f};
    std::vector<glm::vec3> path = nav.path(a, b, NavMode::Bicycle);
    // Each leg is sampled in steps of 2% of its length, 0.2 m on a 10 m leg. An empty path has no
    // legs and gives false, so "does not cross" covers both a detour and no route at all.
    for (size_t i = 1; i < path.size(); ++i)
        for (float t = 0.0f; t <= 1.0f; t += 0.02f)
            if (inner.contains(glm::mix(path[i - 1], path[i], t))) return true;
    return false;
}

// Two points 6 m beyond the site on either side, along x and along z.
std::vector<std::pair<glm::vec3, glm::vec3>> ways_through(const GroundRect& site) {
    const glm::vec3 c = site.center();
    // size() is in the ground plane, so half.y is the reach along z. A 6 by 12 m site gives 9 and
    // 12: the ends lie at x ± 9 and z ± 12 from the centre.
    const glm::vec2 half = site.size() * 0.5f + 6.0f;
    // The order matters: index 0 is the way along x and index 1 the way along z, and open_before
    // is indexed the same way.
    return {{c - glm::vec3(half.x, 0, 0), c + glm::vec3(half.x, 0, 0)},
            {c - glm::vec3(0, 0, half.y), c + glm::vec3(0, 0, half.y)}};
}

TEST_F(EventsOldTown, ThePunctureSlowsTheCourierAndTheRivalsFollowTheChapter) {
    build();
    ASSERT_NE(world->events, nullptr);
    EXPECT_FALSE(world->rivals_active);
    // Getting on takes a moment, hence the 0.6 s before riding() is checked. The speed has to be
    // read in the saddle, as the baseline for the puncture's factor of 0.45.
    world->mount_parked();
    run(0.6);
    ASSERT_TRUE(world->player->riding());
    const float sound_tyre = world->player->max_speed();
    world->events->fire("flat_tire");
    EXPECT_NEAR(world->player->max_speed(), sound_tyre * 0.45f, 1e-4f);
    EXPECT_TRUE(saw_banner("Прокол!"));
    EXPECT_TRUE(world->events->fix_flat());
    EXPECT_FLOAT_EQ(world->player->max_speed(), sound_tyre);
    EXPECT_TRUE(toasted("Колесо как новое!"));

    // The chapter is changed in the running scene, and a single frame is enough for the world to
    // notice.
    Game::get().state["chapter"] = 2;
    run(TICK);
    EXPECT_TRUE(world->rivals_active);
}

// The works may land on any of the sites, so the test records the routes through all of them
// first, then finds out which one was closed and compares that site before, during and after.
TEST_F(EventsOldTown, RoadWorksOnTheDistrictsSitesTurnTheRoutesAsideUntilLifted) {
    after_tutorial();
    build();
    std::vector<GroundRect> sites;
    for (const Marker* m : Game::get().level.layout.markers_named("MARK_roadblock"))
        sites.push_back(*m->rect);
    ASSERT_EQ(sites.size(), 3u);
    // Which ways through each site are open roads before any works.
    std::vector<std::vector<bool>> open_before;
    // A site may have been impassable along one axis from the start, so the state before the works
    // is recorded instead of assumed open.
    for (const GroundRect& s : sites) {
        open_before.emplace_back();
        for (auto [a, b] : ways_through(s))
            open_before.back().push_back(route_crosses(*world->nav, a, b, s));
    }

    Events& events = *world->events;
    events.fire("roadblock");
    ASSERT_TRUE(events.roadblock_rect());
    EXPECT_TRUE(saw_banner("Дорожные работы"));
    EXPECT_EQ(events.roadblock_nodes().size(), 7u);
    // sites.size() stands for "not found"; the assertion after the loop fails if the closed rect
    // matches none of the district's sites.
    size_t site = sites.size();
    for (size_t i = 0; i < sites.size(); ++i)
        if (sites[i].min == events.roadblock_rect()->min &&
            sites[i].max == events.roadblock_rect()->max)
            site = i;
    ASSERT_LT(site, sites.size());
    const GroundRect rect = sites[site];
    const auto ways = ways_through(rect);
    // At least one way must have been open before, or the checks that no route crosses now would
    // prove nothing.
    ASSERT_TRUE(open_before[site][0] || open_before[site][1]);
    for (size_t w = 0; w < ways.size(); ++w)
        EXPECT_FALSE(route_crosses(*world->nav, ways[w].first, ways[w].second, rect)) << w;

    // Cuts the countdown to 0.05 s, so the works end through the normal expiry within the next 0.1
    // s.
    events.active_ev["roadblock"] = 0.05;
    run(0.1);
    EXPECT_TRUE(toasted("Перекрытие сняли — дорога свободна."));
    EXPECT_TRUE(events.roadblock_nodes().empty());
    // Lifting the works must restore the earlier state exactly: a way that was blocked before
    // stays blocked.
    for (size_t w = 0; w < ways.size(); ++w)
        EXPECT_EQ(route_crosses(*world->nav, ways[w].first, ways[w].second, rect),
                  open_before[site][w])
            << w;
}

TEST_F(EventsOldTown, AnOrderAcceptedInThePhoneTakesTheWaitingSnags) {
    after_tutorial();
    build();
    world->events->fire("restaurant_delay");
    world->events->fire("wrong_address");
    std::optional<Order> offer = world->orders->make_offer();
    ASSERT_TRUE(offer);
    auto order = std::make_shared<Order>(*offer);
    // Read before accept(), which adds the 45 s of delay to the order itself.
    const double cooking = order->cook_left;
    world->orders->offers.push_back(order);
    ASSERT_TRUE(world->orders->accept(order));
    EXPECT_TRUE(order->flags.delay);
    EXPECT_NEAR(order->cook_left, cooking + 45.0, 1e-9);
    ASSERT_TRUE(order->flags.pin_door);
    EXPECT_NE(order->flags.pin_door->id, order->door.id);
    // Measured on the ground plane, ignoring height: a pin within 6 m of the real door would
    // hardly mislead.
    EXPECT_GT(glm::distance(glm::vec2(order->door.pos.x, order->door.pos.z),
                            glm::vec2(order->flags.pin_door->pos.x, order->flags.pin_door->pos.z)),
              6.0f);
    EXPECT_TRUE(world->events->pending.empty());
}

TEST_F(EventsOldTown, TheFirstTroubleOfTheDayComesWithinTheFirstShareOfTheInterval) {
    after_tutorial();
    build();
    Events& events = *world->events;
    const double first = events.timer.left;
    EXPECT_GE(first, 42.0);
    EXPECT_LT(first, 72.0);
    // Stops 0.2 s short of the draw, when nothing may have happened yet; the 0.4 s that follow
    // carry the clock 0.2 s past it.
    run(first - 0.2);
    EXPECT_TRUE(events.pending.empty());
    EXPECT_TRUE(events.active_ev.empty());
    run(0.4);
    // On foot at the start: rain, works or a snag, whichever was drawn.
    EXPECT_TRUE(!events.pending.empty() || !events.active_ev.empty());
    // Shows that the timer was set anew after the draw: 70 × 0.85 = 59.5 s, less 1 s of slack for
    // the time run since then.
    EXPECT_GT(events.timer.left, 70.0 * 0.85 - 1.0);
}

// The four events leave their marks in different places: countdowns and barriers, the rain target,
// the flat tyre and the pending snags. None of these may carry over into the next build().
TEST_F(EventsOldTown, ANewSceneForgetsTheDaysTroublesWithoutAWord) {
    after_tutorial();
    build();
    Events* events = world->events;
    events->fire("roadblock");
    events->fire("rain");
    events->fire("flat_tire");
    events->fire("broken_lift");
    ASSERT_FLOAT_EQ(world->daynight->rain_target, 1.0f);
    // Cleared so that the check below sees just what the rebuild says: works that end in play
    // announce it with a toast, works dropped with their scene must not.
    toasts.clear();
    build();
    EXPECT_TRUE(toasts.empty());
    // Read through world->events again, because `events` points into the scene that build()
    // replaced.
    EXPECT_FALSE(world->events->flat);
    EXPECT_TRUE(world->events->pending.empty());
    EXPECT_TRUE(world->events->active_ev.empty());
    EXPECT_TRUE(world->events->roadblock_nodes().empty());
    EXPECT_FLOAT_EQ(world->daynight->rain_target, 0.0f);
}

}  // namespace
}  // namespace game::test
