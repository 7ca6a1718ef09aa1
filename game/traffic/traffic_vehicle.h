#pragma once
// A vehicle that traffic moves by code: a kinematic box on the traffic
// layer, which the courier's body collides with, carrying the vehicle's
// model. The box sees nothing itself; it goes where it is put.
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/physics/layers.h"
#include "engine/physics/physics_body_3d.h"
#include "game/models/vehicle_model.h"

namespace game {

class TrafficVehicle : public eng::KinematicBody3D {
  public:
    static constexpr eng::LayerBits LAYER = 4;

    // `kind`'s model (an empty one when its file is missing) on a box of
    // `size` (width, height, length) whose centre is `raise` above ground.
    TrafficVehicle(std::string name, std::string_view kind, glm::vec3 size, float raise);

    VehicleModel& model() { return *model_; }
    const VehicleModel& model() const { return *model_; }
    // Whether the model file gave anything to draw.
    bool has_model() const { return model_->child_count() > 0; }
    glm::vec3 box_size() const { return size_; }

    float yaw() const { return yaw_; }
    // Places it at `pos` facing `yaw` (radians; 0 faces +z).
    void put(glm::vec3 pos, float yaw);

  private:
    VehicleModel* model_ = nullptr;
    glm::vec3 size_{0.0f};
    float yaw_ = 0.0f;
};

// The yaw that faces along a ground direction.
float yaw_of(glm::vec3 dir);

}  // namespace game
