#pragma once
#include "engine/meshgen/model.h"

namespace model_gen {

enum class TrafficCar { Sedan, Hatch, Van, Taxi, Police };

eng::meshgen::Model make_traffic_car(TrafficCar kind);
// The player's small electric car, seat at the courier's seat offset.
eng::meshgen::Model make_ecar();
eng::meshgen::Model make_bus();
eng::meshgen::Model make_tram();

}  // namespace model_gen
