/*
 * Moves temperature and wetness on by one step, in proportion to `delta` and held at their limits,
 * and rates how hard a knock hits each food kind.
 */
#include "game/orders/food_drift.h"

#include <algorithm>

namespace game {

void drift_food(double& temp, double& wet, const FoodRule* rule, const FoodWeather& w,
                double delta) {
    if (rule) {
        const double cool = w.cooling_pack ? 0.6 : 1.0;
        // The car keeps most of the frost out.
        const double frost = 1.0 + 0.6 * w.snow_cover * (w.in_car ? 0.3 : 1.0);
        // On full snow the frost factor is 1.6 outside and 1.18 in a car.
        if (rule->cool_per_s > 0.0)
            temp =
                std::max(0.0, temp - rule->cool_per_s * delta * (w.heat > 0.5 ? 0.6 : 1.0) * frost);
        // With heat 0.5 and heat_mult 3 melting doubles: 1 + 0.5 * 2.
        if (rule->melt_per_s > 0.0)
            temp = std::max(0.0, temp - rule->melt_per_s * delta * cool *
                                            (1.0 + w.heat * (rule->heat_mult - 1.0)));
        if (rule->warm_per_s > 0.0)
            temp = std::max(0.0, temp - rule->warm_per_s * delta * cool * (1.0 + w.heat));
    }
    // Ten seconds of full rain add 12; wetness never falls here.
    if (w.rain > 0.4 && !w.in_car && !w.waterproof_bag)
        wet = std::min(100.0, wet + 1.2 * delta * w.rain);
}

double knock_factor(std::string_view kind, bool cup_holder, bool soft_bag) {
    if (kind == "drink" || kind == "drink_hot") return 1.6 * (cup_holder ? 0.35 : 1.0);
    if (kind == "fragile") return 2.0 * (soft_bag ? 0.5 : 1.0);
    return 1.0;
}

}  // namespace game
