/*
 * Paints a traffic car when it is built and keeps its pose in step with its place on the lane.
 * snap() sets position and heading outright, for a new car, while follow() runs each tick after
 * the driving step, easing the heading and rolling the wheels by the current speed.
 */
#include "game/traffic/traffic_car.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/render/material.h"
#include "engine/scene/geometry_instance3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "game/models/chars.h"

namespace game {

namespace {

constexpr std::string_view PAINT_MATERIAL = "car_paint";

// The shortest signed turn from `from` to `to`, in (-pi, pi].
float turn_between(float from, float to) {
    // From 3.0 to -3.0 the plain difference is -6, but the remainder gives about 0.28, the short
    // way across pi.
    return std::remainder(to - from, glm::two_pi<float>());
}

}  // namespace

TrafficCar::TrafficCar(std::string_view model_name, glm::vec3 colour, CarMotion m)
    : TrafficVehicle("Car", model_name, is_bus(model_name) ? BUS_BOX : CAR_BOX, RAISE),
      motion(m),
      bus_(is_bus(model_name)) {
    paint(colour);
    Chars::blob(*this, SHADOW_RADIUS, bus_ ? BUS_SHADOW_STRETCH : CAR_SHADOW_STRETCH);
}

float TrafficCar::draw_vmax(bool bus, eng::Rng& rng) {
    return 7.0f + static_cast<float>(rng.randf_range(0.0, 2.5)) - (bus ? 2.0f : 0.0f);
}

void TrafficCar::paint(glm::vec3 colour) {
    // One copy per car: the model file's material is shared by every car.
    std::shared_ptr<eng::StandardMaterial> copy;
    for (auto* g : eng::find_all_of_type<eng::GeometryInstance3D>(model())) {
        if (!g->mesh()) continue;
        for (size_t s = 0; s < g->mesh()->surface_count(); ++s) {
            auto own =
                std::dynamic_pointer_cast<eng::StandardMaterial>(g->mesh()->surface_material(s));
            if (!own || own->name != PAINT_MATERIAL) continue;
            // The first matching surface supplies the copy and its alpha; the car's other paint
            // surfaces then share it.
            if (!copy) {
                copy = own->duplicate();
                copy->albedo = glm::vec4(colour, own->albedo.a);
            }
            g->set_surface_override(s, copy);
        }
    }
}

void TrafficCar::snap(const LanePoint& at) {
    put(at.pos, yaw_of(at.dir));
}

void TrafficCar::follow(const LanePoint& at, float delta) {
    // At 60 ticks a second this closes about 13% of the remaining turn per tick; from 0.125 s up,
    // the cap makes it the whole turn with no overshoot.
    const float blend = std::min(1.0f, TURN_RATE * delta);
    put(at.pos, yaw() + turn_between(yaw(), yaw_of(at.dir)) * blend);
    // Distance over radius: 6.6 m/s for 0.1 s is 0.66 m, so 2 radians.
    const glm::quat roll =
        glm::angleAxis(motion.v / WHEEL_ROLL_RADIUS * delta, glm::vec3(1.0f, 0.0f, 0.0f));
    for (eng::Node3D* w : model().wheels)
        w->set_rotation(glm::normalize(w->rotation() * roll));
}

}  // namespace game
