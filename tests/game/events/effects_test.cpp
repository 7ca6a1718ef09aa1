// What each event does when it fires and how the timed ones end: the
// battery scare, the puncture and its repair, rain, road works, and the
// snags that wait for the next accepted order.
#include <gtest/gtest.h>

#include <glm/ext/scalar_constants.hpp>

#include "tests/game/events/events_scene.h"

namespace game::test {
namespace {

using EffectsTest = EventsScene;

// The scene's battery starts at 80 and Events changes it through the pointer in `links`. The scare
// acts as a cap, not a fixed setting: 80 drops to 14, while 9 stays at 9.
TEST_F(EffectsTest, ABatteryScareLeavesAtMostFourteenPercent) {
    make({event_def("battery_low")});
    events->fire("battery_low");
    EXPECT_DOUBLE_EQ(battery, 14.0);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0],
              std::make_pair(std::string("T:battery_low"), std::string("X:battery_low")));
    battery = 9.0;
    events->fire("battery_low");
    EXPECT_DOUBLE_EQ(battery, 9.0);
}

// A puncture has no countdown, so `flat` holds until fix_flat() clears it. The return value says
// whether there was something to mend, and the toast goes with a true result: the calls before the
// puncture and after the repair return false and say nothing.
TEST_F(EffectsTest, APunctureHissesUntilTheTyreIsMended) {
    make({event_def("flat_tire")});
    EXPECT_FALSE(events->fix_flat());
    EXPECT_TRUE(toasts.empty());
    events->fire("flat_tire");
    EXPECT_TRUE(events->flat);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].name, "splash");
    EXPECT_FLOAT_EQ(sounds[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(sounds[0].pitch, 0.6f);
    EXPECT_EQ(banners.size(), 1u);

    EXPECT_TRUE(events->fix_flat());
    EXPECT_FALSE(events->flat);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, "Колесо как новое!");
    EXPECT_FLOAT_EQ(toasts[0].seconds, 2.0f);
    EXPECT_FALSE(events->fix_flat());
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(EffectsTest, RainFallsForItsTimeAndIsNotDrawnAgainWhileItLasts) {
    make({event_def("rain", {1.0}, 30.0)});
    run_to_draw();
    EXPECT_FLOAT_EQ(day->rain_target, 1.0f);
    ASSERT_TRUE(events->active_ev.contains("rain"));
    // active_ev maps an event's id to the seconds it has left. The tolerance of 0.05 s is three
    // frames of 1/60 s, since the draw happens somewhere in the last frames of the run.
    EXPECT_NEAR(events->active_ev["rain"], 30.0, 0.05);
    for (int i = 0; i < 60; ++i) {  // every frame a draw, none of them rain
        // A zero timer makes the next frame draw. Rain is the sole event in the list, so a second
        // banner would mean it had been drawn while still active.
        events->timer.left = 0.0;
        tree.frame(1.0 / 60.0);
    }
    EXPECT_EQ(banners.size(), 1u);

    // The 60 forced frames used 1 s of the 30. After 28 s more, about 1 s is left and the rain
    // must still fall; the next second ends it.
    run(28.0);
    EXPECT_FLOAT_EQ(day->rain_target, 1.0f);
    EXPECT_TRUE(toasts.empty());
    run(1.0);
    EXPECT_FLOAT_EQ(day->rain_target, 0.0f);
    EXPECT_FALSE(events->active_ev.contains("rain"));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, "Дождь закончился. Лужи скоро высохнут.");
    EXPECT_FLOAT_EQ(toasts[0].seconds, 2.5f);
}

// fire() works by id even when the loaded list has no such event: the effect still runs, the
// banner shows the bare id with an empty text, and the duration falls back to a default, 180 s for
// rain and 200 s for road works.
TEST_F(EffectsTest, AnIdTheFileLacksIsAnnouncedByItsIdAndTimedByDefault) {
    make({event_def("flat_tire")});
    events->fire("rain");
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0], std::make_pair(std::string("rain"), std::string()));
    EXPECT_DOUBLE_EQ(events->active_ev["rain"], 180.0);
    events->fire("roadblock");
    EXPECT_DOUBLE_EQ(events->active_ev["roadblock"], 200.0);
    // Nothing the game knows how to do: nothing happens, nothing is said.
    events->fire("heat");
    events->fire("earthquake");
    EXPECT_EQ(banners.size(), 2u);
    // The two entries are rain and roadblock. An id without an effect must not leave a countdown
    // behind.
    EXPECT_EQ(events->active_ev.size(), 2u);
}

// The site is 6 m by 12 m and spans the whole 8 m street, so a bicycle cannot pass beside it.
// Closing and reopening each ask for one GPS refresh, because a route computed before the change
// may no longer fit.
TEST_F(EffectsTest, RoadWorksCloseTheStreetForTheirTimeThenClearAway) {
    make({event_def("roadblock", {1.0}, 20.0)});
    ASSERT_TRUE(street_open());
    run_to_draw();
    ASSERT_TRUE(events->roadblock_rect());
    EXPECT_FALSE(street_open());
    EXPECT_EQ(gps_refreshes, 1);
    EXPECT_EQ(banners.size(), 1u);

    // Four barriers down the middle of the long side (z here), turned
    // across, then three cones within 2 m of the centre.
    const std::vector<eng::Node3D*> nodes = events->roadblock_nodes();
    ASSERT_EQ(nodes.size(), 7u);
    // The barriers stand 3.2 m apart, symmetrically about the site's centre at 0. They come first
    // in the node list, at indices 0 to 3, and the cones follow at 4 to 6.
    const float along[] = {-4.8f, -1.6f, 1.6f, 4.8f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(nodes[k]->position().x, 0.0f, 1e-4f) << k;
        EXPECT_NEAR(nodes[k]->position().z, along[k], 1e-4f) << k;
        EXPECT_NEAR(nodes[k]->position().y, 0.0f, 1e-4f) << k;
        EXPECT_NEAR(nodes[k]->rotation_euler().y, glm::half_pi<float>(), 1e-4f) << k;
    }
    for (int k = 4; k < 7; ++k) {
        EXPECT_LE(std::abs(nodes[k]->position().x), 2.0f) << k;
        EXPECT_LE(std::abs(nodes[k]->position().z), 2.0f) << k;
    }
    for (eng::Node3D* n : nodes)
        EXPECT_EQ(n->parent(), events);

    // A second closure is never drawn while one stands.
    for (int i = 0; i < 60; ++i) {
        // Forced draws again, with roadblock as the only candidate. These 60 frames also use up 1
        // s of the closure's 20.
        events->timer.left = 0.0;
        tree.frame(1.0 / 60.0);
    }
    EXPECT_EQ(banners.size(), 1u);
    EXPECT_EQ(events->roadblock_nodes().size(), 7u);

    // 1 + 18 = 19 s have passed, so the street is still shut; 1.5 s more makes 20.5 and it opens.
    run(18.0);
    EXPECT_FALSE(street_open());
    run(1.5);
    EXPECT_TRUE(street_open());
    EXPECT_FALSE(events->roadblock_rect());
    EXPECT_TRUE(events->roadblock_nodes().empty());
    // Checked besides the node list: the barriers and cones are children of Events and must leave
    // the scene tree too, not just be forgotten.
    EXPECT_EQ(events->children().size(), 0u);
    EXPECT_EQ(gps_refreshes, 2);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, "Перекрытие сняли — дорога свободна.");
}

// This site is 12 m along x and 8 m along z, so the long side is x and the barriers need no turn.
// The rect is changed before make(), which hands the district to Events.
TEST_F(EffectsTest, AWideSiteGetsItsBarriersAlongX) {
    district.layout.markers[0].rect = GroundRect::from_xz(-6.0f, -4.0f, 6.0f, 4.0f);
    make({event_def("roadblock")});
    events->fire("roadblock");
    const std::vector<eng::Node3D*>& nodes = events->roadblock_nodes();
    ASSERT_EQ(nodes.size(), 7u);
    EXPECT_NEAR(nodes[0]->position().x, -4.8f, 1e-4f);
    EXPECT_NEAR(nodes[3]->position().x, 4.8f, 1e-4f);
    EXPECT_NEAR(nodes[0]->position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(nodes[0]->rotation_euler().y, 0.0f, 1e-4f);
}

TEST_F(EffectsTest, WithoutWorksSitesTheWorksAreAnnouncedAndTimedButBuildNothing) {
    district.layout.markers[0].rect.reset();  // a marker without a rect is no site
    make({event_def("roadblock", {1.0}, 5.0)});
    events->fire("roadblock");
    EXPECT_EQ(banners.size(), 1u);
    EXPECT_TRUE(events->active_ev.contains("roadblock"));
    EXPECT_FALSE(events->roadblock_rect());
    EXPECT_TRUE(events->roadblock_nodes().empty());
    EXPECT_TRUE(street_open());
    EXPECT_EQ(gps_refreshes, 0);
    run(5.5);
    EXPECT_FALSE(events->active_ev.contains("roadblock"));
    // Nothing was closed, so the expiry has nothing to reopen and the GPS is left alone at both
    // ends of the countdown.
    EXPECT_EQ(gps_refreshes, 0);
}

TEST_F(EffectsTest, SnagsWaitSilentlyAndAllLandOnTheNextAcceptedOrder) {
    make({event_def("restaurant_delay"), event_def("wrong_address")});
    events->fire("restaurant_delay");
    events->fire("wrong_address");
    // Not among the two events given to make(), yet it waits like the others: a snag needs no
    // definition either.
    events->fire("broken_lift");
    EXPECT_EQ(events->pending.size(), 3u);
    EXPECT_TRUE(banners.empty());

    std::shared_ptr<Order> first = order_to(district.orders.doors[0]);
    events->on_accept(first);
    EXPECT_TRUE(first->flags.delay);
    // The delay adds 45 s to the 20 s of cooking that order_to() sets.
    EXPECT_DOUBLE_EQ(first->cook_left, 65.0);
    // The wrong pin goes to another door far enough away to mislead. From "a" at x = 20, "c" at x
    // = 29 is 9 m off.
    ASSERT_TRUE(first->flags.pin_door);
    EXPECT_EQ(first->flags.pin_door->id, "c");  // "b" is 4 m away
    EXPECT_TRUE(first->flags.broken_lift);
    EXPECT_TRUE(events->pending.empty());

    std::shared_ptr<Order> second = order_to(district.orders.doors[0]);
    events->on_accept(second);
    // The first order used up the waiting snags, so the second keeps its plain 20 s and carries no
    // flags.
    EXPECT_FALSE(second->flags.delay || second->flags.pin_door || second->flags.broken_lift);
    EXPECT_DOUBLE_EQ(second->cook_left, 20.0);
}

TEST_F(EffectsTest, APendingSnagIsNotDrawnTwiceAndNoneLandsBeforeTheTutorialEnds) {
    make({event_def("intercom")});
    run_to_draw();
    ASSERT_TRUE(events->pending.contains("intercom"));
    run_to_draw();
    EXPECT_EQ(events->pending.size(), 1u);

    // The snag was drawn with the tutorial at 5; now the state goes back to 3. on_accept() must
    // then leave both the order and the pending snag untouched, so that the snag is kept for a
    // later order.
    Game::get().state["tutorial"] = 3;
    std::shared_ptr<Order> tutorial = order_to(district.orders.doors[1]);
    events->on_accept(tutorial);
    EXPECT_FALSE(tutorial->flags.intercom);
    EXPECT_TRUE(events->pending.contains("intercom"));
    // A null order is tolerated and does not use up the snag.
    events->on_accept(nullptr);
    EXPECT_TRUE(events->pending.contains("intercom"));
}

}  // namespace
}  // namespace game::test
