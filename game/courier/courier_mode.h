#pragma once
// How the courier moves: on foot or on one of the four kinds of ride. The
// vehicle table names a kind's ride in its `mode` column.
#include <string_view>

namespace game {

enum class Mode { FOOT, BIKE, SCOOTER, MOPED, CAR };

// The ride of a vehicle table `mode` ("bike", "scooter", "moped", "car");
// anything else is ridden as a bicycle, like an unknown vehicle kind.
Mode mode_of(std::string_view veh_mode);

}  // namespace game
