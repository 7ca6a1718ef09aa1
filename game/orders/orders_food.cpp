// The food in the bag: its temperature and wetness over time, and the
// knocks and shaking of the ride.
#include <algorithm>

#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/orders/food_drift.h"
#include "game/orders/orders.h"

namespace game {

namespace {

// A knock this bad tells the courier something spilled.
constexpr double SPILL_CONDITION = 60.0;
// Passed to _hint with the text, so a run of hard knocks does not repeat the same line each time.
constexpr double SPILL_COOLDOWN = 8.0;
constexpr double SHAKE_COOLDOWN = 15.0;

}  // namespace

// Gathers the weather, the ride and the owned gear into one FoodWeather and lets drift_food change
// the order's temp and wet in place. Without a day clock or a player, the matching fields keep
// their FoodWeather defaults.
void Orders::_food_drift(Order& order, double delta) {
    const Game& g = Game::get();
    FoodWeather w;
    if (const DayNight* day = daynight_.get()) {
        w.heat = day->heat;
        w.snow_cover = day->snow_cover;
        w.rain = day->rain;
    }
    if (const Player* p = player_.get()) w.in_car = p->mode == Mode::CAR;
    w.cooling_pack = g.has_gear("cooling_pack");
    w.waterproof_bag = g.has_gear("waterproof_bag");
    // A food kind with no entry in the rules still goes through drift_food, with a null rule.
    auto rule = rules().food.find(order.item.kind);
    drift_food(order.temp, order.wet, rule == rules().food.end() ? nullptr : &rule->second, w,
               delta);
}

void Orders::damage_food(double amount, const std::string& reason) {
    const Game& g = Game::get();
    const bool cup_holder = g.has_gear("cup_holder"), soft_bag = g.has_gear("soft_bag");
    for (const OrderPtr& o : carried()) {
        // The loss is scaled per dish and stops at 0: with amount 10 and a factor of 1.5, a
        // condition of 12 ends at 0, not -3.
        o->condition =
            std::max(0.0, o->condition - amount * knock_factor(o->item.kind, cup_holder, soft_bag));
        // Tested after the loss, so a dish already under 60 asks for the hint again at its next
        // crash or brake.
        if ((reason == "crash" || reason == "brake") && o->condition < SPILL_CONDITION)
            _hint("spilled", "Ой-ой, в сумке что-то перевернулось! Тормози плавнее.",
                  SPILL_COOLDOWN);
    }
    changed.emit();
}

void Orders::shake_food(double amount) {
    // A shake of 0.5 costs 4 points of condition, or 1.5 with the soft bag.
    const double per = Game::get().has_gear("soft_bag") ? 3.0 : 8.0;
    for (const OrderPtr& o : carried()) {
        if (o->item.kind != "fragile") continue;
        o->condition = std::max(0.0, o->condition - amount * per);
        _hint("shake", "Торт трясётся на брусчатке! Медленнее или по асфальту.", SHAKE_COOLDOWN);
    }
}

}  // namespace game
