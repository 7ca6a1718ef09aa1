// The meters' rates and tips as plain rules, run over whole minutes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/courier/condition.h"

namespace game {
namespace {

// Steps advance_condition in fixed sixtieths of a second and compares the meters and tip ids with
// values worked out by hand. run changes the Meters it is given, so calling it twice on one object
// continues the same stretch of time. It gathers tip ids in a set, so a tip asked for on many
// ticks counts once. No scene or courier is needed, just meters and inputs.
constexpr float TICK = 1.0f / 60.0f;

// Runs the rules for `seconds` in whole ticks; the ids of every tip asked for.
std::set<std::string> run(Meters& m, const ConditionInputs& in, float seconds) {
    std::set<std::string> ids;
    // Adding a half rounds to the nearest tick, so a quotient of 29.999 still gives 30 ticks and
    // run(m, in, TICK) gives exactly one.
    for (int i = 0; i < static_cast<int>(seconds / TICK + 0.5f); ++i)
        for (const ConditionHint& h : advance_condition(m, in, TICK))
            ids.emplace(h.id);
    return ids;
}

TEST(ConditionRules, HungerReachesEightyInAboutThirteenMinutesFasterInTheHeat) {
    Meters m;
    // From 10 at 0.55 / 6 a second, hunger is about 79.94 after 763 s and 80.03 a second later, so
    // the two runs close in on the crossing.
    run(m, {}, 763.0f);
    EXPECT_LT(m.hunger, 80.0f);
    run(m, {}, 1.0f);
    EXPECT_GT(m.hunger, 80.0f);

    Meters hot;
    // Heat of 0.5 brings the faster rate and ends at 18, while 0.3 below keeps the normal one and
    // ends at 15.5.
    run(hot, {.heat = 0.5f}, 60.0f);
    EXPECT_NEAR(hot.hunger, 10.0f + 0.8f / 6.0f * 60.0f, 0.01f);
    Meters mild;
    run(mild, {.heat = 0.3f}, 60.0f);
    EXPECT_NEAR(mild.hunger, 10.0f + 0.55f / 6.0f * 60.0f, 0.01f);
}

TEST(ConditionRules, PhoneLosesAQuarterOverAShiftAndStopsAtZero) {
    Meters m;
    run(m, {}, 900.0f);
    EXPECT_NEAR(100.0f - m.phone, 25.2f, 0.01f);
    // The drain is about 0.028 a second, so ten seconds would take 0.28 from the 0.01 left; an
    // exact 0 shows the clamp.
    m.phone = 0.01f;
    run(m, {}, 10.0f);
    EXPECT_EQ(m.phone, 0.0f);
}

struct StaminaCase {
    const char* what;
    ConditionInputs in;
    float per_second;  // change of stamina from 50
};

TEST(ConditionRules, StaminaRecoversOrWearsDownByWhatTheCourierDoes) {
    // Pairs of rows sit on either side of a limit: snow counts at 0.5 but not at 0.3, rain at 0.6
    // but not at 0.5. The penalties add up, so pedalling in both gives 0 - 0.35 - 0.4 = -0.75,
    // while the car is spared both.
    const StaminaCase cases[] = {
        {"standing", {.mode = Mode::FOOT, .speed = 0.0f}, 6.0f},
        {"walking", {.mode = Mode::FOOT, .speed = 3.0f}, 2.5f},
        {"bicycle rolling", {.mode = Mode::BIKE, .speed = 5.0f}, 0.0f},
        {"bicycle reversing", {.mode = Mode::BIKE, .speed = -1.0f}, 0.0f},
        {"bicycle at a stop", {.mode = Mode::BIKE, .speed = 0.4f}, 6.0f},
        {"scooter riding", {.mode = Mode::SCOOTER, .speed = 8.0f}, 2.5f},
        {"snowfall", {.mode = Mode::FOOT, .speed = 3.0f, .snow = 0.5f}, 2.5f - 0.35f},
        {"light snow", {.mode = Mode::FOOT, .speed = 3.0f, .snow = 0.3f}, 2.5f},
        {"snowfall with gloves",
         {.mode = Mode::FOOT, .speed = 3.0f, .snow = 0.5f, .warm_gloves = true},
         2.5f},
        {"rain", {.mode = Mode::MOPED, .speed = 8.0f, .rain = 0.6f}, 2.5f - 0.4f},
        {"light rain", {.mode = Mode::MOPED, .speed = 8.0f, .rain = 0.5f}, 2.5f},
        {"rain in a raincoat",
         {.mode = Mode::MOPED, .speed = 8.0f, .rain = 0.6f, .raincoat = true},
         2.5f},
        {"pedalling in snow and rain",
         {.mode = Mode::BIKE, .speed = 6.0f, .snow = 1.0f, .rain = 1.0f},
         -0.75f},
        {"car in snow and rain",
         {.mode = Mode::CAR, .speed = 10.0f, .snow = 1.0f, .rain = 1.0f},
         2.5f},
    };
    for (const StaminaCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting at 50 keeps four seconds of the largest gain, 24, well away from both ends, so
        // clamping cannot hide a wrong rate.
        Meters m{.stamina = 50.0f};
        run(m, c.in, 4.0f);
        EXPECT_NEAR(m.stamina - 50.0f, c.per_second * 4.0f, 0.01f);
    }
}

TEST(ConditionRules, MetersStayWithinTheirRange) {
    Meters m{.stamina = 99.9f, .hunger = 99.99f};
    run(m, {}, 5.0f);
    EXPECT_EQ(m.stamina, 100.0f);
    EXPECT_EQ(m.hunger, 100.0f);
    Meters cold{.stamina = 0.1f};
    // At -0.75 a second this would reach -3.65 without the lower limit.
    run(cold, {.mode = Mode::BIKE, .speed = 6.0f, .snow = 1.0f, .rain = 1.0f}, 5.0f);
    EXPECT_EQ(cold.stamina, 0.0f);
}

struct TipCase {
    const char* what;
    Meters m;
    ConditionInputs in;
    std::set<std::string> ids;
};

TEST(ConditionRules, LowMetersAndTheColdAskForTheirTips) {
    // The sets are compared whole, so a tip too many fails just like a missing one. Near misses
    // such as stamina 12.5 and phone 15.1 must ask for nothing.
    const TipCase cases[] = {
        {"fine", {}, {}, {}},
        {"tired", {.stamina = 11.0f}, {.mode = Mode::BIKE, .speed = 6.0f}, {"tired"}},
        {"just not tired", {.stamina = 12.5f}, {.mode = Mode::BIKE, .speed = 6.0f}, {}},
        {"hungry", {.hunger = 80.5f}, {}, {"hungry"}},
        {"phone low", {.phone = 14.9f}, {}, {"phone"}},
        {"phone at 15", {.phone = 15.1f}, {}, {}},
        {"cold", {}, {.snow = 0.8f}, {"cold"}},
        {"cold with gloves", {}, {.snow = 0.8f, .warm_gloves = true}, {}},
        {"cold in the car", {}, {.mode = Mode::CAR, .snow = 0.8f}, {}},
        {"everything",
         {.stamina = 1.0f, .hunger = 95.0f, .phone = 1.0f},
         {.mode = Mode::BIKE, .speed = 6.0f, .snow = 0.8f},
         {"cold", "tired", "hungry", "phone"}},
    };
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.what);
        // run changes the meters, so it works on a copy of the const row. One tick hardly moves
        // them: phone loses under 0.001, so 15.1 stays above 15.
        Meters m = c.m;
        EXPECT_EQ(run(m, c.in, TICK), c.ids);
    }
}

}  // namespace
}  // namespace game
