#pragma once
// What the ground and the weather do to the courier in each mode: how much
// of the top speed the surface allows, how well the tyres hold (low grip
// lets a vehicle slide), and how hard the ride shakes the food.
#include "game/courier/courier_mode.h"

namespace game {

struct GroundGrip {
    float speed = 1.0f;  // share of the top speed
    float grip = 1.0f;   // 0 ... 1
    float shake = 0.0f;
};

// `code` is the surface code under the courier, `rain` 0 ... 1, `snow`
// the snow cover (0 or 1), `tires` whether wide tyres are fitted.
GroundGrip ground_grip(Mode mode, char code, float rain, float snow, bool tires);

}  // namespace game
