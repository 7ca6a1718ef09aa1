#pragma once
// How food in the bag changes on the way: hot food cools, frozen food melts,
// cold food warms, everything gets wet in the rain without a waterproof bag,
// and knocks hurt drinks and cakes most.
#include <string_view>

#include "game/core/orders_data.h"

namespace game {

// The weather and what protects the food, for one step.
struct FoodWeather {
    double heat = 0.0;        // midday heat 0 ... 1
    double snow_cover = 0.0;  // 0 ... 1
    double rain = 0.0;        // 0 ... 1
    bool in_car = false;
    bool cooling_pack = false;
    bool waterproof_bag = false;
};

// One step of `delta` seconds on `temp` and `wet` (0 ... 100). `rule` is
// the food kind's entry, or nullptr for a kind that keeps its temperature.
void drift_food(double& temp, double& wet, const FoodRule* rule, const FoodWeather& w,
                double delta);

// How much of a knock a food kind takes: drinks 1.6 (0.56 in a cup holder),
// fragile food 2.0 (1.0 in the soft insert), everything else 1.0.
double knock_factor(std::string_view kind, bool cup_holder, bool soft_bag);

}  // namespace game
