// The clocks of traffic: crossing light cycles, the tram's timetable and
// the number of cars wanted at an hour.
#include <gtest/gtest.h>

#include "game/traffic/car_upkeep.h"
#include "game/traffic/crossing_light.h"
#include "game/traffic/tram_timetable.h"
#include "tests/game/traffic/traffic_scene.h"

namespace game::test {
namespace {

// The cycle lasts 20 + 3 + 15 = 38 s, and the offset is added to the time before the remainder is
// taken. At 11 s the late light is 20 s into its cycle and turns yellow; at 29 s it reaches 38,
// which wraps to green. Each colour starts exactly on its boundary, and the last case checks that
// fifty cycles add no drift.
TEST(CrossingLight, CycleGreenYellowRedAndRepeat) {
    CrossingLight plain(crossing("a", 0, 4, {20, 3, 15}));
    CrossingLight late(crossing("b", 0, 4, {20, 3, 15}, 9.0f));
    struct Case {
        double t;
        LightState plain, late;
    };
    const Case cases[] = {
        {0.0, LightState::Green, LightState::Green},
        {10.9, LightState::Green, LightState::Green},
        {11.0, LightState::Green, LightState::Yellow},
        {14.0, LightState::Green, LightState::Red},
        {19.99, LightState::Green, LightState::Red},
        {20.0, LightState::Yellow, LightState::Red},
        {22.99, LightState::Yellow, LightState::Red},
        {23.0, LightState::Red, LightState::Red},
        {29.0, LightState::Red, LightState::Green},
        {37.99, LightState::Red, LightState::Green},
        {38.0, LightState::Green, LightState::Green},
        {58.0, LightState::Yellow, LightState::Red},
        {38.0 * 50 + 21.0, LightState::Yellow, LightState::Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(light_name(plain.state(c.t)), light_name(c.plain));
        EXPECT_EQ(light_name(late.state(c.t)), light_name(c.late));
    }
}

// A positive total is not enough: 20 - 3 + 15 is still 32, yet a negative part makes the cycle
// invalid, as does a NaN. A single part may be zero, but not all three.
TEST(CrossingLight, CyclesThatCannotBeTimedAreInvalid) {
    EXPECT_TRUE(CrossingLight(crossing("ok", 0, 1, {20, 3, 15})).valid());
    EXPECT_TRUE(CrossingLight(crossing("no_yellow", 0, 1, {20, 0, 15})).valid());
    EXPECT_FALSE(CrossingLight(crossing("zero", 0, 1, {0, 0, 0})).valid());
    EXPECT_FALSE(CrossingLight(crossing("negative", 0, 1, {20, -3, 15})).valid());
    EXPECT_FALSE(CrossingLight(crossing("nan", 0, 1, {NAN, 3, 15})).valid());
    // Without yellow it goes straight from green to red.
    CrossingLight no_yellow(crossing("no_yellow", 0, 1, {20, 0, 15}));
    EXPECT_EQ(no_yellow.state(20.0), LightState::Red);
}

// The rectangle's corners are (x, z) pairs, so x 10 ... 14 and z -2 ... 2 grow by one on all four
// sides. The cycle plays no part here.
TEST(CrossingLight, CarsStopAMetreShortOfTheRectangle) {
    GroundRect r = CrossingLight(crossing("a", 10, 14, {1, 1, 1}, 0, -2, 2)).stop_rect();
    EXPECT_EQ(r.min, glm::vec2(9, -3));
    EXPECT_EQ(r.max, glm::vec2(15, 3));
}

// The tram covers 260 m in 26 s, 10 m/s, and a new pass starts every 60 s, odd ones running
// backwards. At 73 s it is 13 s into pass 1, so x = 130 - 130 = 0. The pass number and direction
// hold on while it is hidden, and the height of 5 in the data is dropped.
TEST(TramTimetable, RunsTwentySixSecondsAndAlternates) {
    TramTimetable tt(Tram{{glm::vec3(-130, 5, 0), glm::vec3(130, 5, 0)}, 60.0f});
    struct Case {
        double t;
        bool shown;
        float x;      // where it is (while shown)
        float dir_x;  // which way it goes
        long long pass;
    };
    const Case cases[] = {
        {0.0, true, -130.0f, 1.0f, 0},   {13.0, true, 0.0f, 1.0f, 0},
        {25.99, true, 129.92f, 1.0f, 0}, {26.0, false, 0.0f, 1.0f, 0},
        {59.99, false, 0.0f, 1.0f, 0},   {60.0, true, 130.0f, -1.0f, 1},
        {73.0, true, 0.0f, -1.0f, 1},    {120.0, true, -130.0f, 1.0f, 2},
        {193.0, true, 0.0f, -1.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        TramPose p = tt.at(c.t);
        EXPECT_EQ(p.shown, c.shown);
        EXPECT_EQ(p.pass, c.pass);
        EXPECT_FLOAT_EQ(p.dir.x, c.dir_x);
        EXPECT_EQ(p.pos.y, 0.0f);
        if (c.shown) {
            EXPECT_NEAR(p.pos.x, c.x, 0.05f);
        }
    }
    EXPECT_FALSE(TramTimetable(Tram{{}, 0.0f}).valid());
    // Asking an invalid timetable for a pose is allowed and gives a hidden tram, even with a
    // period of zero.
    EXPECT_FALSE(TramTimetable(Tram{{}, 0.0f}).at(5.0).shown);
}

// Of the entries whose hour has come, the one latest in the list counts. At 12.5 all four qualify
// and {10, 7} stands last, so 7 are wanted although the entry for 12 is nearer. When none
// qualifies the count falls back to 3.
TEST(CarUpkeep, WantedCountIsTheLastEntryNotAfterTheHour) {
    const std::vector<HourCount> by_hour = {{7, 6}, {8, 9}, {12, 4}, {10, 7}};
    struct Case {
        std::vector<HourCount> table;
        std::optional<double> hour;
        int want;
    };
    const Case cases[] = {
        {by_hour, 6.5, 3},  // nothing at or before the hour
        {by_hour, 7.0, 6},  {by_hour, 9.99, 9},
        {by_hour, 11.0, 7},                              // file order wins, not the hour order
        {by_hour, 12.5, 7}, {by_hour, std::nullopt, 9},  // no clock: 08:00
        {{}, 15.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour.value_or(-1.0));
        EXPECT_EQ(wanted_cars(c.table, c.hour), c.want);
    }
}

}  // namespace
}  // namespace game::test
