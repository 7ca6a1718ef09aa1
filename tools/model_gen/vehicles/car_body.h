#pragma once
// A car made of a side profile pushed across its width: lower body, glass
// greenhouse, roof, bumpers, lamps and four wheels.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/meshgen/model.h"
#include "tools/model_gen/materials.h"

namespace model_gen {

struct CarShape {
    float length = 4.2f;
    float width = 1.76f;
    float wheel_r = 0.33f;
    float wheelbase = 2.6f;
    float track = 1.46f;  // distance between left and right wheel centres
    float sill = 0.42f;   // bottom of the body
    float belt = 0.9f;    // where the glass starts
    float roof = 1.45f;
    float cabin_front = 0.6f;  // z where the windscreen meets the bonnet
    float cabin_rear = -1.3f;  // z where the rear glass meets the boot
    float rake = 0.55f;        // how far the windscreen leans back
    float rear_rake = 0.35f;
    float nose = 0.75f;  // bonnet height at the front
    float tail = 0.85f;  // boot height at the back
};

struct CarPaints {
    int body = -1;   // usually "car_paint"
    int skirt = -1;  // the band along the sills
    int roof = -1;
};

// Adds the body meshes and the wheels ("WHEEL_front", "WHEEL_rear" on the
// left, "WHEEL_front_right", "WHEEL_rear_right"). Returns the body node.
int add_car(eng::meshgen::Model& m, Mats& mats, const CarShape& s, const CarPaints& p);

}  // namespace model_gen
