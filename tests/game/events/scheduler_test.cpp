// When draws happen and what they may pick: the gates, the chapter's
// weights, eligibility, the day's repeatable stream and a file with nothing
// in it.
#include <gtest/gtest.h>

#include "game/core/events_data.h"
#include "tests/game/events/events_scene.h"

namespace game::test {
namespace {

using SchedulerTest = EventsScene;

// The three gates are closed in turn, and each time the countdown must stand still rather than run
// down and wait to fire. That is why the full first interval is still to come once the last gate
// opens.
TEST_F(SchedulerTest, NothingIsDrawnBeforeTheStartBeforeTheTutorialEndsOrWhilePaused) {
    make({event_def("no_answer")});
    const double first = events->timer.left;
    for (int i = 0; i < 600; ++i)
        tree.frame(1.0 / 60.0);  // not started
    EXPECT_DOUBLE_EQ(events->timer.left, first);

    // The wait is 5 s longer than the countdown, so a timer that ran with the tutorial at 4 would
    // have fired by now.
    Game::get().state["tutorial"] = 4;
    run(first + 5.0);
    EXPECT_DOUBLE_EQ(events->timer.left, first);

    Game::get().state["tutorial"] = 5;
    tree.set_paused(true);
    run(first + 5.0);
    EXPECT_DOUBLE_EQ(events->timer.left, first);
    EXPECT_TRUE(events->pending.empty());

    // Two short steps around the due time pin down the draw: nothing 0.1 s before it, the snag 0.1
    // s after.
    tree.set_paused(false);
    run(first - 0.1);
    EXPECT_TRUE(events->pending.empty());
    run(0.2);
    EXPECT_TRUE(events->pending.contains("no_answer"));
}

// Each event in the list is kept out for a different reason: no electric bike for the battery, a
// kind that is never eligible for heat, an unknown id for the earthquake and no weight for rain.
// Only the chapter changes between the two halves, so the puncture's weight going from 0 to 1 is
// what lets it in.
TEST_F(SchedulerTest, OnlyEventsWeightedForTheChapterAndEligibleNowJoinTheDraw) {
    // On a bicycle at 5 m/s only the puncture makes sense, and it opens in
    // chapter 2; rain's one weight of 0 keeps it out of every chapter.
    ride("bicycle", 5.0f);
    make({event_def("battery_low"), event_def("heat"), event_def("earthquake"),
          event_def("rain", {0.0}), event_def("flat_tire", {0.0, 1.0})});
    Game::get().state["chapter"] = 1;
    run_to_draw();
    EXPECT_FALSE(events->flat);
    EXPECT_TRUE(banners.empty());

    Game::get().state["chapter"] = 2;
    run_to_draw();
    EXPECT_TRUE(events->flat);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].first, "T:flat_tire");

    // Flat already: nothing else fits, so the next draws pass quietly.
    run_to_draw();
    run_to_draw();
    EXPECT_EQ(banners.size(), 1u);
    // A puncture sets flat but has no duration, so it is not held among the running events.
    EXPECT_TRUE(events->active_ev.empty());
}

// The scene plays in chapter 2, so the second weights count: 3 against 1 gives 3 / 4 = 0.75. Using
// the first weights by mistake would give 0.5. Over 2000 draws the share's standard deviation is
// about 0.01, so 0.04 leaves room for chance but not for wrong weights.
TEST_F(SchedulerTest, PicksFollowTheWeightsOfTheChapter) {
    make({event_def("restaurant_delay", {1.0, 3.0}), event_def("no_answer", {1.0, 1.0})});
    int delays = 0, silent = 0;
    started = true;
    for (int i = 0; i < 2000; ++i) {
        // Setting the countdown to 0 makes every frame a draw, without running through the whole
        // interval 2000 times.
        events->timer.left = 0.0;
        tree.frame(1.0 / 60.0);
        delays += events->pending.contains("restaurant_delay");
        silent += events->pending.contains("no_answer");
        // Accepting an order takes the pending snag away. Without it, old snags would be counted
        // again in later rounds and the sum would pass 2000.
        events->on_accept(order_to(district.orders.doors[0]));
    }
    EXPECT_EQ(delays + silent, 2000);
    EXPECT_NEAR(delays / 2000.0, 0.75, 0.04);
}

TEST_F(SchedulerTest, TheDayPicksTheStreamSoADayReplayedBringsTheSameTroubles) {
    const std::vector<EventDef> snags = {event_def("restaurant_delay"), event_def("wrong_address"),
                                         event_def("no_answer"), event_def("intercom"),
                                         event_def("broken_lift")};
    // The day has to be set before make, since the stream is seeded from it when the events are
    // set up. The record is the first countdown followed by what each of 12 draws brought.
    auto day_of_draws = [&](int day) {
        Game::get().state["day"] = day;
        make(snags);
        std::vector<std::string> seen = {std::to_string(events->timer.left)};
        for (int i = 0; i < 12; ++i) {
            run_to_draw();
            seen.insert(seen.end(), events->pending.begin(), events->pending.end());
            events->on_accept(order_to(district.orders.doors[0]));
        }
        // The old events must be gone from the tree before the next day makes its own; the extra
        // frame lets the queued removal happen.
        events->queue_free();
        tree.frame(1.0 / 60.0);
        return seen;
    };
    const std::vector<std::string> day3 = day_of_draws(3);
    EXPECT_EQ(day_of_draws(3), day3);
    EXPECT_NE(day_of_draws(4), day3);

    // The stream is the one seeded with 77 + the day.
    eng::Rng rs(77 + 3);
    EventTimer t;
    // For day 3 the seed is 80. The countdown has to be the first thing taken from the stream: any
    // earlier use of it would shift this value and the draws after it.
    t.start(district.events.base_interval_s, rs);
    EXPECT_EQ(std::to_string(t.left), day3.front());
}

// An empty file gives no events and the 70 ... 120 s interval, so the first countdown lies in 42
// ... 72. The timer still restarts after a draw with nothing to pick, at 59.5 ... 102 in chapter
// 2. The lower bound allows one frame to have run off already.
TEST_F(SchedulerTest, AFileWithoutEventsOrIntervalNeverFiresAndUsesTheDefaultInterval) {
    DataFaults faults;
    const eng::Json empty = eng::Json::object();
    district.events = parse_events(Field(empty, "events.json", faults));
    make();
    EXPECT_GE(events->timer.left, 42.0);
    EXPECT_LT(events->timer.left, 72.0);
    run_to_draw();
    run_to_draw();
    // Chapter 2: the next countdown is 0.85 of the default interval.
    EXPECT_GE(events->timer.left, 70.0 * 0.85 - 1.0 / 60.0);
    EXPECT_LT(events->timer.left, 120.0 * 0.85);
    EXPECT_TRUE(banners.empty());
    EXPECT_TRUE(events->pending.empty());
    EXPECT_TRUE(events->active_ev.empty());
}

// The index is the chapter less one, held to 0 ... 4: chapter 0 would give -1 and reads 0, chapter
// 9 would give 8 and reads 4.
TEST_F(SchedulerTest, RivalsComeWithChapterTwoAndTheChapterIndexStaysInRange) {
    make();
    struct Case {
        int chapter;
        bool rivals;
        int index;
    };
    for (Case c : {Case{0, false, 0}, Case{1, false, 0}, Case{2, true, 1}, Case{5, true, 4},
                   Case{9, true, 4}}) {
        Game::get().state["chapter"] = c.chapter;
        EXPECT_EQ(events->rivals_active(), c.rivals) << c.chapter;
        EXPECT_EQ(events->chapter_index(), c.index) << c.chapter;
    }
}

}  // namespace
}  // namespace game::test
