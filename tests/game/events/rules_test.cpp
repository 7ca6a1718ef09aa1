// Which events make sense when, the countdown between draws, and the snags
// an accepted order can be given.
#include <gtest/gtest.h>

#include "game/events/event_rules.h"
#include "game/events/event_timer.h"
#include "game/events/order_snags.h"
#include "tests/game/events/events_scene.h"

namespace game {
namespace {

// One table covers the rule for each kind, with rows in pairs that differ in the one fact that
// decides: a puncture needs riding above 2.0, so 2.0 itself is refused and 2.1 passes. Fields a
// row leaves out keep the defaults of EventScene, so the row for rain at 21:29 also relies on the
// default scene being dry. Hours are decimal: 21.49 is just past 21:29, and 21.5 is 21:30, the
// first moment at which rain is refused.
TEST(EventRules, EachKindIsEligibleOnlyWhereItMakesSense) {
    // A scene that passes the battery rule. The heat and unknown rows reuse it to show that those
    // kinds are refused even with a charged e-bike on the move.
    const EventScene riding_ebike{.riding = true, .electric = true, .battery = 60.0, .speed = 5.0f};
    struct Case {
        const char* what;
        EventKind kind;
        EventScene scene;
        bool eligible;
    };
    const Case cases[] = {
        {"battery on foot", EventKind::BatteryLow, {.battery = 90.0}, false},
        {"battery on a bicycle", EventKind::BatteryLow, {.riding = true, .battery = 100.0}, false},
        {"battery on an e-bike at 60", EventKind::BatteryLow, riding_ebike, true},
        {"battery at 25 already low",
         EventKind::BatteryLow,
         {.riding = true, .electric = true, .battery = 25.0},
         false},
        {"puncture on foot at a run", EventKind::FlatTire, {.speed = 5.0f}, false},
        {"puncture riding at 2.0", EventKind::FlatTire, {.riding = true, .speed = 2.0f}, false},
        {"puncture riding at 2.1", EventKind::FlatTire, {.riding = true, .speed = 2.1f}, true},
        {"puncture on a flat tyre",
         EventKind::FlatTire,
         {.riding = true, .speed = 6.0f, .flat = true},
         false},
        {"rain on a dry noon", EventKind::Rain, {.rain_target = 0.0f, .hour = 12.0}, true},
        {"rain while it rains", EventKind::Rain, {.rain_target = 0.5f, .hour = 12.0}, false},
        {"rain at 21:29", EventKind::Rain, {.hour = 21.49}, true},
        {"rain at 21:30", EventKind::Rain, {.hour = 21.5}, false},
        {"works where none stand", EventKind::Roadblock, {}, true},
        {"works where some stand", EventKind::Roadblock, {.roadblock = true}, false},
        {"heat", EventKind::Heat, riding_ebike, false},
        {"unknown", EventKind::Unknown, riding_ebike, false},
        {"kitchen delay on foot", EventKind::RestaurantDelay, {}, true},
        {"wrong address", EventKind::WrongAddress, {}, true},
        {"no answer", EventKind::NoAnswer, {}, true},
        {"intercom", EventKind::Intercom, {}, true},
        {"broken lift", EventKind::BrokenLift, {}, true},
    };
    // EXPECT rather than ASSERT lets the rows after a failed one still run, and the label tells
    // which row it was.
    for (const Case& c : cases)
        EXPECT_EQ(event_eligible(c.kind, c.scene), c.eligible) << c.what;
}

// An id that is not known, the empty one included, gives Unknown instead of failing, and the
// eligibility table above refuses that kind, so a misspelt event in the data is never drawn. A
// duration of 0 marks an event with no running time of its own: a puncture has none, while rain
// and road works do.
TEST(EventRules, IdsNameTheirKindsAndOnlyTimedOnesRun) {
    EXPECT_EQ(event_kind("flat_tire"), EventKind::FlatTire);
    EXPECT_EQ(event_kind("broken_lift"), EventKind::BrokenLift);
    EXPECT_EQ(event_kind("earthquake"), EventKind::Unknown);
    EXPECT_EQ(event_kind(""), EventKind::Unknown);
    EXPECT_DOUBLE_EQ(default_duration(EventKind::Rain), 180.0);
    EXPECT_DOUBLE_EQ(default_duration(EventKind::Roadblock), 200.0);
    EXPECT_DOUBLE_EQ(default_duration(EventKind::FlatTire), 0.0);
    EXPECT_TRUE(is_snag(EventKind::WrongAddress));
    EXPECT_FALSE(is_snag(EventKind::Rain));
}

// The list is indexed from chapter 1, and its last weight holds for the chapters beyond its end.
// With {0, 1}, chapter 1 reads 0, chapter 2 reads 1, and chapters 3 to 5 go on reading that 1.
TEST(EventRules, AWeightListStartingAtZeroOpensFromChapterTwo) {
    EventDef d = test::event_def("rain", {0.0, 1.0});
    EXPECT_DOUBLE_EQ(d.weight_for(1), 0.0);
    for (int chapter = 2; chapter <= 5; ++chapter)
        EXPECT_DOUBLE_EQ(d.weight_for(chapter), 1.0) << chapter;
}

// The first countdown is 0.6 of a value from the base interval: 0.6 x 70 = 42 up to 0.6 x 120 =
// 72, the upper end left out. Later ones are scaled by the chapter index instead.
TEST(EventTimer, FirstDrawAfterAShareOfTheIntervalLaterOnesShortenByChapter) {
    const MinMax base{70.0, 120.0};
    eng::Rng rs(5);
    double lo = 1e9, hi = 0.0;
    for (int i = 0; i < 2000; ++i) {
        EventTimer t;
        t.start(base, rs);
        lo = std::min(lo, t.left);
        hi = std::max(hi, t.left);
    }
    EXPECT_GE(lo, 42.0);
    EXPECT_LT(hi, 72.0);
    // Bounds alone would also pass for a timer stuck at one value, so 2000 starts must come within
    // a second of both ends.
    EXPECT_LT(lo, 43.0);  // the whole span is used
    EXPECT_GT(hi, 71.0);

    // Each step of the chapter index takes 0.15 off the whole interval. Index 2 leaves 0.7, so 70
    // ... 120 becomes 49 ... 84; index 4 leaves 0.4, which gives 28 ... 48.
    struct Span {
        int chapter_index;
        double lo, hi;
    };
    for (Span s : {Span{0, 70.0, 120.0}, Span{2, 49.0, 84.0}, Span{4, 28.0, 48.0}}) {
        EventTimer t;
        double seen_lo = 1e9, seen_hi = 0.0;
        for (int i = 0; i < 2000; ++i) {
            // Two ticks of 0.25 bring 0.5 to 0 without rounding error: the first leaves 0.25 and
            // must not fire, the second reaches 0 and must. The tick that fires also sets the next
            // countdown, which is why left is read straight after it.
            t.left = 0.5;
            EXPECT_FALSE(t.tick(0.25, base, s.chapter_index, rs));
            ASSERT_TRUE(t.tick(0.25, base, s.chapter_index, rs));
            seen_lo = std::min(seen_lo, t.left);
            seen_hi = std::max(seen_hi, t.left);
        }
        // The 1e-9 forgives rounding in the scaled lower bound, as 70 x 0.7 need not come out as
        // 49 in floating point.
        EXPECT_GE(seen_lo, s.lo - 1e-9) << s.chapter_index;
        EXPECT_LT(seen_hi, s.hi) << s.chapter_index;
        EXPECT_GT(seen_hi - seen_lo, (s.hi - s.lo) * 0.95) << s.chapter_index;
    }
}

// The search skips the order's own door and those at 6 m or less, measured on the ground, then
// takes the nearest that is left. In the first case 7 m beats 30 m; in the last, x is about 4.2 m
// away and y 5 m, so no pin remains.
TEST(OrderSnags, TheWrongPinIsTheNearestOtherDoorMoreThanSixMetresAway) {
    using test::door_on_ground;
    // 1.4 m away on the ground, 20 m up: a flat above, not another house.
    Door above = door_on_ground("above", 1.0f, 1.0f);
    above.pos.y = 20.0f;
    const Door home = door_on_ground("home", 0.0f, 0.0f);
    struct Case {
        const char* what;
        std::vector<Door> doors;
        std::string pin;  // "" for none
    };
    const Case cases[] = {
        {"nearest beyond 6 m",
         {home, door_on_ground("far", 30.0f, 0.0f), door_on_ground("near", 0.0f, -7.0f)},
         "near"},
        {"6 m exactly is too close",
         {door_on_ground("six", 6.0f, 0.0f), door_on_ground("nine", 0.0f, 9.0f)},
         "nine"},
        {"height does not count", {above}, ""},
        {"the earlier on a tie",
         {door_on_ground("first", 8.0f, 0.0f), door_on_ground("second", -8.0f, 0.0f)},
         "first"},
        {"only itself", {home}, ""},
        {"all within 6 m",
         {home, door_on_ground("x", 3.0f, 3.0f), door_on_ground("y", -5.0f, 0.0f)},
         ""},
    };
    for (const Case& c : cases) {
        std::optional<Door> pin = wrong_pin(home, c.doors);
        // An absent pin is compared as the empty string, so one check serves both outcomes. This
        // works as long as no door in the table has an empty id.
        EXPECT_EQ(pin ? pin->id : "", c.pin) << c.what;
    }
    // The same door at another spot in the list is still the order's own.
    Door twin = home;
    // The twin is 40 m off, well past the 6 m limit, so distance cannot be what rules it out: it
    // is refused because it is still the door named home.
    twin.pos.x = 40.0f;
    EXPECT_FALSE(wrong_pin(home, {twin}));
}

// The snags are planted one after another on the same order, so each must add its part without
// clearing the flags checked at the end. The kitchen delay adds 45 s to the cooking time still
// left: 12 + 45 = 57.
TEST(OrderSnags, EachSnagSetsItsOwnPartOfTheOrder) {
    const std::vector<Door> doors = {test::door_on_ground("home", 0.0f, 0.0f),
                                     test::door_on_ground("next", 10.0f, 0.0f)};
    Order o;
    o.door = doors[0];
    o.cook_left = 12.0;
    plant_snag(o, EventKind::RestaurantDelay, doors);
    EXPECT_DOUBLE_EQ(o.cook_left, 57.0);
    EXPECT_TRUE(o.flags.delay);
    plant_snag(o, EventKind::WrongAddress, doors);
    ASSERT_TRUE(o.flags.pin_door);
    EXPECT_EQ(o.flags.pin_door->id, "next");
    EXPECT_FALSE(o.flags.no_answer || o.flags.intercom || o.flags.broken_lift);
    plant_snag(o, EventKind::NoAnswer, doors);
    plant_snag(o, EventKind::Intercom, doors);
    plant_snag(o, EventKind::BrokenLift, doors);
    EXPECT_TRUE(o.flags.no_answer && o.flags.intercom && o.flags.broken_lift);
    // Planting only sets up the trouble; the flags that record how the courier dealt with it must
    // stay clear.
    EXPECT_FALSE(o.flags.answered || o.flags.intercom_fixed || o.flags.no_gps);

    Order lone;
    lone.door = doors[0];
    // With no door but its own to point at, the order keeps its right address and no pin is set.
    plant_snag(lone, EventKind::WrongAddress, {doors[0]});
    EXPECT_FALSE(lone.flags.pin_door);
    // Rain is not a snag, so planting it must leave the cooking time as it was.
    plant_snag(lone, EventKind::Rain, doors);
    EXPECT_DOUBLE_EQ(lone.cook_left, 0.0);
}

}  // namespace
}  // namespace game
