// Top speeds and ground factors as rules, without a scene.
#include <gtest/gtest.h>

#include "game/courier/ground_grip.h"
#include "game/courier/top_speed.h"

namespace game::test {
namespace {

// Checks the rules for top speed, ground factors and vehicle modes by calling their functions
// directly with tables of inputs and wanted results. Small builders make the speed inputs, and a
// helper alters one or two fields for a special case. Nothing is shared between rows, so they can
// be added or reordered freely.
struct SpeedCase {
    const char* what;
    SpeedInputs in;
    float want;
};

// Fields not named here keep the defaults of SpeedInputs. The arguments' own defaults describe a
// rested, fed walker, so a row states only what differs.
SpeedInputs foot(float stamina = 100, float hunger = 10, bool sprint = false) {
    return {.mode = Mode::FOOT, .stamina = stamina, .hunger = hunger, .sprint = sprint};
}
// Stamina, hunger, tyre and snow are left at their defaults; rows that need others go through
// with().
SpeedInputs ride(Mode m, float vmax, bool electric = false, float battery = 100, int motor = 0) {
    return {.mode = m, .vmax = vmax, .electric = electric, .battery = battery, .motor = motor};
}
// Works on its own copy and returns it, so a changed case fits inside a table row. The type is a
// template parameter because each lambda has its own type.
template <class F>
SpeedInputs with(SpeedInputs in, F f) {
    f(in);
    return in;
}

TEST(TopSpeed, FollowsModeConditionBatteryTyreAndSnow) {
    const SpeedCase cases[] = {
        {"walk", foot(), 3.0f},
        {"run", foot(100, 10, true), 5.6f},
        {"running needs stamina above 5", foot(5, 10, true), 3.0f * 0.75f},
        {"tired and hungry walker", foot(14, 81), 1.8f},
        {"bicycle", ride(Mode::BIKE, 7.6f), 7.6f},
        {"bicycle sprint", with(ride(Mode::BIKE, 7.6f), [](auto& i) { i.sprint = true; }), 8.512f},
        {"bicycle sprint needs stamina above 10",
         with(ride(Mode::BIKE, 7.6f),
              [](auto& i) {
                  i.sprint = true;
                  // Exactly on the limit, which must already refuse the sprint; the rider also
                  // counts as tired, giving 5.7 m/s.
                  i.stamina = 10;
              }),
         7.6f * 0.75f},
        {"tired cyclist", with(ride(Mode::BIKE, 7.6f), [](auto& i) { i.stamina = 14; }), 5.7f},
        {"flat bicycle", with(ride(Mode::BIKE, 7.6f), [](auto& i) { i.flat = true; }), 3.42f},
        {"bicycle on snow", with(ride(Mode::BIKE, 7.6f), [](auto& i) { i.snow_cover = 1; }), 6.46f},
        {"electric bicycle, motor 1", ride(Mode::BIKE, 9.3f, true, 50, 1), 10.044f},
        {"electric bicycle, empty", ride(Mode::BIKE, 9.3f, true, 0, 2), 6.46f},
        {"scooter, motor 2", ride(Mode::SCOOTER, 9.6f, true, 50, 2), 11.904f},
        {"scooter under 12 %", ride(Mode::SCOOTER, 9.6f, true, 11.9f, 2), 11.904f * 0.55f},
        {"scooter empty", ride(Mode::SCOOTER, 9.6f, true, 0, 2), 1.2f},
        {"scooter on snow",
         with(ride(Mode::SCOOTER, 9.6f, true), [](auto& i) { i.snow_cover = 1; }), 8.16f},
        {"moped ignores the rider's condition",
         with(ride(Mode::MOPED, 12.2f, true),
              [](auto& i) {
                  // Both values are worse than those that slow the walker above, 14 and 81, yet
                  // the moped keeps its full 12.2 m/s.
                  i.stamina = 1;
                  i.hunger = 99;
              }),
         12.2f},
        {"moped ignores snow",
         with(ride(Mode::MOPED, 12.2f, true), [](auto& i) { i.snow_cover = 1; }), 12.2f},
        {"car with a flat", with(ride(Mode::CAR, 13.5f, true), [](auto& i) { i.flat = true; }),
         13.5f},
        {"empty car crawls whatever else",
         with(ride(Mode::CAR, 13.5f, true, 0, 2), [](auto& i) { i.flat = true; }), 1.2f},
    };
    for (const SpeedCase& c : cases)
        EXPECT_NEAR(top_speed(c.in), c.want, 1e-4f) << c.what;
}

// The wanted values stand in the order speed, grip, shake. Rain and snow run from 0 for none to 1
// for full.
struct GroundCase {
    const char* what;
    Mode mode;
    char code;
    float rain, snow;
    bool tires;
    GroundGrip want;
};

TEST(GroundGrip, FollowsSurfaceWeatherAndTyres) {
    const GroundCase cases[] = {
        {"walking on road", Mode::FOOT, 'a', 1, 0, false, {1.0f, 1.0f, 0.0f}},
        {"walking on snowy grass", Mode::FOOT, 'g', 0, 1, false, {0.765f, 1.0f, 0.0f}},
        {"bicycle on cobbles in rain", Mode::BIKE, 'c', 1, 0, false, {0.92f, 0.7f, 0.6f}},
        {"bicycle on stairs", Mode::BIKE, 't', 0, 0, false, {0.45f, 0.9f, 1.2f}},
        {"bicycle on snow, wide tyres", Mode::BIKE, 's', 0, 1, true, {0.95f, 0.7f, 0.1f}},
        {"bicycle, rain and snow", Mode::BIKE, 'a', 1, 1, false, {1.0f, 0.35f, 0.1f}},
        {"moped on the sidewalk", Mode::MOPED, 's', 0, 0, false, {0.8f, 0.92f, 0.08f}},
        {"moped grip never under 0.3", Mode::MOPED, 'c', 1, 1, false, {0.88f, 0.3f, 0.35f}},
        {"car on snow", Mode::CAR, 'c', 0, 1, false, {0.92f, 0.65f, 0.05f}},
        {"car in rain and snow", Mode::CAR, 'a', 1, 1, false, {1.0f, 0.55f, 0.05f}},
        {"scooter on snow", Mode::SCOOTER, 'a', 0, 1, false, {1.0f, 0.45f, 0.15f}},
        {"scooter on snowy cobbles", Mode::SCOOTER, 'c', 0, 1, false, {0.72f, 0.25f, 1.0f}},
        {"scooter, wide tyres on cobbles", Mode::SCOOTER, 'c', 0, 0, true, {0.85f, 0.75f, 1.0f}},
        {"scooter on grass", Mode::SCOOTER, 'g', 0, 0, false, {0.5f, 0.85f, 0.15f}},
    };
    for (const GroundCase& c : cases) {
        GroundGrip g = ground_grip(c.mode, c.code, c.rain, c.snow, c.tires);
        // The three factors are compared one by one, so a failure tells which of them is off.
        EXPECT_NEAR(g.speed, c.want.speed, 1e-5f) << c.what;
        EXPECT_NEAR(g.grip, c.want.grip, 1e-5f) << c.what;
        EXPECT_NEAR(g.shake, c.want.shake, 1e-5f) << c.what;
    }
}

TEST(ModeOf, ReadsTheVehicleTableModeColumn) {
    EXPECT_EQ(mode_of("bike"), Mode::BIKE);
    EXPECT_EQ(mode_of("scooter"), Mode::SCOOTER);
    EXPECT_EQ(mode_of("moped"), Mode::MOPED);
    EXPECT_EQ(mode_of("car"), Mode::CAR);
    // A word that names no known mode falls back to the bicycle instead of failing, so a misspelt
    // table entry would ride as one.
    EXPECT_EQ(mode_of("hovercraft"), Mode::BIKE);
}

}  // namespace
}  // namespace game::test
