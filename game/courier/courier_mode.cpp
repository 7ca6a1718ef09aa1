/*
 * Turns a vehicle's mode text into a Mode by exact match, so "Car" gives BIKE.
 */
#include "game/courier/courier_mode.h"

namespace game {

Mode mode_of(std::string_view veh_mode) {
    if (veh_mode == "scooter") return Mode::SCOOTER;
    if (veh_mode == "moped") return Mode::MOPED;
    if (veh_mode == "car") return Mode::CAR;
    return Mode::BIKE;
}

}  // namespace game
