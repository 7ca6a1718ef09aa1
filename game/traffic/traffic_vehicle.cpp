/*
 * Builds a kinematic box with a vehicle model as its child and moves both together through put(),
 * which also records the yaw that later turns start from.
 */
#include "game/traffic/traffic_vehicle.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/shape.h"
#include "game/models/vehicles.h"

namespace game {

TrafficVehicle::TrafficVehicle(std::string name, std::string_view kind, glm::vec3 size, float raise)
    : eng::KinematicBody3D(std::move(name), LAYER, 0), size_(size) {
    auto* shape = add<eng::CollisionShape3D>("Box", eng::Shape::box(size));
    shape->set_position({0.0f, raise, 0.0f});
    model_ = static_cast<VehicleModel*>(add_child(Vehicles::make(kind)));
}

void TrafficVehicle::put(glm::vec3 pos, float yaw) {
    yaw_ = yaw;
    // One move, so the body is re-placed in the physics world once.
    set_position_rotation_scale(pos, glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)), scale());
}

float yaw_of(glm::vec3 dir) {
    // x comes first because yaw 0 faces +z: direction (1, 0, 0) gives a quarter turn, pi/2.
    return std::atan2(dir.x, dir.z);
}

}  // namespace game
