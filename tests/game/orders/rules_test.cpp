// The order rules on their own: fee, time limit and risk of an offer, the
// customer's stars, and what the way does to the food.
#include <gtest/gtest.h>

#include "game/orders/food_drift.h"
#include "game/orders/offer_terms.h"
#include "game/orders/star_rating.h"
#include "tests/game/orders/orders_scene.h"

namespace game::test {
namespace {

// Pure rule functions are called here with hand-made inputs, with no running scene; the numbers
// they work from are those small_orders() sets. A test lists its cases in a table, walks it in one
// loop and streams the row's text into the failure message, so a broken rule names its row. Fees,
// limits and risks come first, then the stars a customer gives, then the change of temperature,
// wetness and damage on the way. drift_food changes the temperature and wetness handed to it, so
// each case starts from fresh values.
TEST(OfferTerms, FeeFollowsFloorWeatherAndRushHours) {
    const OrderRules rules = small_orders().rules;
    // 200 m: 4 + 3 × 2 = 10, times the restaurant's 1.2: 12 at floor 3.
    struct Case {
        const char* what;
        int floor;
        OfferMoment at;
        double fee;
    };
    // Nine in the morning, by day, dry and without snow: outside both rush ranges, so no bonus
    // applies and only the floor can move the fee.
    const OfferMoment plain{9.0, false, 0.0, 0.0};
    // Fees come out in steps of 0.5, so 16.8 becomes 17.0 and 15.6 becomes 15.5; the unrounded
    // value stands beside such rows. Bonuses multiply, and overlapping rush ranges count once
    // each: 12 × 1.2 × 1.2 = 17.28 at 13:30. At 14:00 the first range has ended but the second
    // still holds, hence 14.5 and not 12.
    const Case cases[] = {
        {"floor 3 is the plain fee", 3, plain, 12.0},
        {"a park door pays 0.8 of it", 0, plain, 9.5},  // 9.6
        {"floor 9 pays 1.4 of it", 9, plain, 17.0},     // 16.8
        {"night", 3, {22.0, true, 0.0, 0.0}, 15.5},     // 15.6
        {"drizzle pays nothing more", 3, {9.0, false, 0.4, 0.0}, 12.0},
        {"rain", 3, {9.0, false, 0.5, 0.0}, 15.0},
        {"snow cover", 3, {9.0, false, 0.0, 1.0}, 15.5},                    // 15.6
        {"rain and snow", 3, {9.0, false, 0.5, 1.0}, 19.5},                 // 12 × 1.25 × 1.3
        {"one rush range", 3, {12.5, false, 0.0, 0.0}, 14.5},               // 14.4
        {"two overlapping rush ranges", 3, {13.5, false, 0.0, 0.0}, 17.5},  // 17.28
        {"a range is over at its end hour", 3, {14.0, false, 0.0, 0.0}, 14.5},
        {"after both ranges", 3, {15.0, false, 0.0, 0.0}, 12.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(offer_pay(rules, 1.2, 1.0, 200.0, c.floor, c.at), c.fee) << c.what;
    // The item's factor and a route of nothing: 4 × 0.5.
    EXPECT_DOUBLE_EQ(offer_pay(rules, 1.0, 0.5, 0.0, 3, plain), 2.0);
}

TEST(OfferTerms, LimitAndRisk) {
    const OrderRules rules = small_orders().rules;
    // 70 + 30 × 1.5 + 5 × 4 + 20.
    EXPECT_DOUBLE_EQ(offer_limit(rules, 150.0, 4, 20.0), 155.0);
    // With no distance, floor or cooking time only time_base_s is left.
    EXPECT_DOUBLE_EQ(offer_limit(rules, 0.0, 0, 0.0), 70.0);
    struct Case {
        const char* kind;
        double dist;
        const char* risk;
    };
    // For hot food the distance decides: 100 m is still the lowest risk and 101 m the next one.
    // The other kinds are already rated at 10 m, and a kind the function does not know gets the
    // lowest risk.
    const Case cases[] = {
        {"hot", 50.0, "низкий"},      {"hot", 100.0, "низкий"},    {"hot", 101.0, "средний"},
        {"hot", 161.0, "высокий"},    {"drink", 10.0, "средний"},  {"cold", 10.0, "средний"},
        {"fragile", 10.0, "высокий"}, {"frozen", 10.0, "высокий"}, {"drink_hot", 10.0, "высокий"},
        {"soup", 10.0, "низкий"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(offer_risk(c.kind, c.dist), c.risk) << c.kind << " " << c.dist;
}

TEST(StarRating, LatenessFoodAndReply) {
    struct Case {
        const char* what;
        StarTerms t;
        int stars;
    };
    // Lateness is given as a share of the limit, so 0.1 is 10 % late, and the late flag is derived
    // from it so that the two cannot disagree. Fields not set here keep their StarTerms defaults.
    auto terms = [](double over, std::string reply, std::string trait = "polite") {
        StarTerms t;
        t.late = over > 0.0;
        t.over = over;
        t.kind = "hot";
        t.reply = std::move(reply);
        t.trait = std::move(trait);
        return t;
    };
    // Takes the terms by value and returns the changed copy, so a row can alter one field inside
    // the table without touching another row.
    auto with = [](StarTerms t, auto change) {
        change(t);
        return t;
    };
    // The score is a fraction that is rounded at the end and kept within 1 to 5. For example 30 %
    // late costs 2, damage costs 1 and a joke adds 0.5: 5 - 2 - 1 + 0.5 = 2.5, which rounds up to
    // 3.
    const Case cases[] = {
        {"on time, polite: 5.3", terms(0.0, "polite"), 5},
        {"10 % late, funny: 4.5 rounds up", terms(0.1, "funny"), 5},
        {"45 % late costs 3: 2.3", terms(0.45, "polite"), 2},
        {"30 % late, damaged, funny: 2.5 rounds up",
         with(terms(0.3, "funny"), [](StarTerms& t) { t.condition = 65.0; }), 3},
        {"wet, left at the door of a leave-at-door customer: 4.8",
         with(terms(0.0, "door", "leave_at_door"), [](StarTerms& t) { t.wet = 51.0; }), 5},
        {"wet, left at anyone else's door: 4.2",
         with(terms(0.0, "door"), [](StarTerms& t) { t.wet = 51.0; }), 4},
        {"curt", terms(0.0, "curt"), 4},
        {"condition below 70", with(terms(0.0, "polite"), [](StarTerms& t) { t.condition = 69.0; }),
         4},
        {"condition below 40", with(terms(0.0, "polite"), [](StarTerms& t) { t.condition = 39.0; }),
         3},
        {"cold hot food", with(terms(0.0, "polite"), [](StarTerms& t) { t.temp = 34.0; }), 4},
        {"a drink has no temperature to lose",
         with(terms(0.0, "polite"),
              [](StarTerms& t) {
                  // A temperature of 0 would cost hot food a star; the kind alone keeps the five
                  // stars here.
                  t.kind = "drink";
                  t.temp = 0.0;
              }),
         5},
        {"capricious, funny: 4.7", terms(0.0, "funny", "capricious"), 5},
        {"capricious finds fault with a polite courier: 4.8",
         with(terms(0.0, "polite", "capricious"), [](StarTerms& t) { t.fault_found = true; }), 5},
        {"capricious finds fault, funny: 3.7",
         with(terms(0.0, "funny", "capricious"), [](StarTerms& t) { t.fault_found = true; }), 4},
        {"capricious finds fault, curt: 3",
         with(terms(0.0, "curt", "capricious"), [](StarTerms& t) { t.fault_found = true; }), 3},
        {"a no-call customer was called: 4.3",
         with(terms(0.0, "polite", "no_call"), [](StarTerms& t) { t.called = true; }), 4},
        {"calling a polite customer is fine",
         with(terms(0.0, "polite"), [](StarTerms& t) { t.called = true; }), 5},
        {"everything wrong is still one star",
         with(terms(3.0, "curt", "no_call"),
              [](StarTerms& t) {
                  // Lateness takes 3 and a condition below 40 takes 2, so nothing is left of the
                  // five even before the cold, the wet and the call; the lower bound gives the one
                  // star.
                  t.called = true;
                  t.condition = 0.0;
                  t.temp = 0.0;
                  t.wet = 100.0;
              }),
         1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(delivery_stars(c.t), c.stars) << c.what;
}

TEST(FoodDrift, TemperatureByKindWeatherAndGear) {
    const OrderRules rules = small_orders().rules;
    struct Case {
        const char* what;
        const char* kind;
        FoodWeather w;
        double temp_after_10s;
    };
    FoodWeather snow;
    snow.snow_cover = 1.0;
    // The car weakens the snow's effect without removing it: 2.5 degrees lost in ten seconds
    // become 2.95, against 4 outside.
    FoodWeather snow_car = snow;
    snow_car.in_car = true;
    FoodWeather hot_day;
    hot_day.heat = 1.0;
    FoodWeather hot_day_pack = hot_day;
    hot_day_pack.cooling_pack = true;
    // Each row is 100 less rate × 10 s × the weather's factors. Ice cream on a hot day loses 0.35
    // × 1.5 × 10 = 5.25, and the cooling pack cuts that to 0.6 of it, 3.15.
    const Case cases[] = {
        {"hot food cools", "hot", {}, 97.5},
        {"1.6 times as fast in snow", "hot", snow, 96.0},
        {"1.18 times in the car", "hot", snow_car, 97.05},
        {"more slowly on a hot day", "hot", hot_day, 98.5},
        {"ice cream melts", "frozen", {}, 96.5},
        {"faster in the heat by heat_mult", "frozen", hot_day, 94.75},
        {"the cooling pack slows it", "frozen", hot_day_pack, 96.85},
        {"cold food warms, twice as fast at full heat", "cold", hot_day, 96.0},
        {"a kind without a rule keeps it", "drink", hot_day, 100.0},
    };
    for (const Case& c : cases) {
        double temp = 100.0, wet = 0.0;
        auto rule = rules.food.find(c.kind);
        // A kind missing from the rules is passed as a null rule, which leaves the temperature
        // alone.
        drift_food(temp, wet, rule == rules.food.end() ? nullptr : &rule->second, c.w, 10.0);
        EXPECT_NEAR(temp, c.temp_after_10s, 1e-9) << c.what;
        EXPECT_EQ(wet, 0.0) << c.what;
    }
    // At 0.25 a second the food would lose 25 in this time, but only 1 is left: the temperature
    // stops at 0 and does not go negative.
    double temp = 1.0, wet = 0.0;
    drift_food(temp, wet, &rules.food.at("hot"), {}, 100.0);
    EXPECT_EQ(temp, 0.0);
}

TEST(FoodDrift, RainWetsUnlessInTheCarOrTheBagKeepsItOut) {
    struct Case {
        const char* what;
        double rain;
        bool in_car, waterproof;
        double wet_after_10s;
    };
    // Wetting starts between 0.4 and 0.5 of rain, and at 0.5 it adds 0.6 a second. The car and the
    // waterproof bag each keep out even full rain on their own.
    const Case cases[] = {
        {"rain", 0.5, false, false, 6.0},
        {"drizzle", 0.4, false, false, 0.0},
        {"in the car", 1.0, true, false, 0.0},
        {"waterproof bag", 1.0, false, true, 0.0},
    };
    for (const Case& c : cases) {
        FoodWeather w;
        w.rain = c.rain;
        w.in_car = c.in_car;
        w.waterproof_bag = c.waterproof;
        double temp = 100.0, wet = 0.0;
        // The null rule takes temperature out of the case: wetness does not depend on the food
        // having a rule.
        drift_food(temp, wet, nullptr, w, 10.0);
        EXPECT_NEAR(wet, c.wet_after_10s, 1e-9) << c.what;
    }
    FoodWeather downpour;
    downpour.rain = 1.0;
    // Starts just under the top, so ten seconds of full rain would overshoot; wetness is capped at
    // 100.
    double temp = 100.0, wet = 99.0;
    drift_food(temp, wet, nullptr, downpour, 10.0);
    EXPECT_EQ(wet, 100.0);
}

TEST(FoodDrift, KnocksHurtDrinksAndCakesMost) {
    // The factor multiplies the strength of the knock: 2 for fragile food, brought down to 1 by
    // the last flag, and 1.6 for a drink.
    EXPECT_DOUBLE_EQ(18.0 * knock_factor("fragile", false, false), 36.0);
    EXPECT_DOUBLE_EQ(18.0 * knock_factor("fragile", false, true), 18.0);
    EXPECT_DOUBLE_EQ(18.0 * knock_factor("drink", false, false), 28.8);
    EXPECT_NEAR(18.0 * knock_factor("drink_hot", true, false), 10.08, 1e-9);
    // Both flags leave the plain factor of 1 as it is; they lower only a raised one.
    EXPECT_DOUBLE_EQ(knock_factor("hot", true, true), 1.0);
}

}  // namespace
}  // namespace game::test
