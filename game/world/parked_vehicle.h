#pragma once
// The courier's vehicle standing in the street: a static box on the world
// layer holding the vehicle's model, so the courier, traffic and every
// world ray treat it as an obstacle.
#include <string>

namespace eng {
class StaticBody3D;
}

namespace game {

class VehicleModel;

struct ParkedVehicle {
    std::string kind;
    VehicleModel* node = nullptr;  // the model, inside the body
    eng::StaticBody3D* body = nullptr;
    bool locked = false;
    double since = 0.0;  // seconds since it was parked
    double tow = 0.0;    // seconds in a no-parking zone with the courier away

    bool empty() const { return body == nullptr; }
};

}  // namespace game
