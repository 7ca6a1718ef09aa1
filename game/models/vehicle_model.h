#pragma once
// A vehicle as the game drives it: the model's nodes under one root that
// also knows the wheel radius and where the parts that move, glow or light
// up are, found once when the model is made, so turning the wheels every
// physics tick costs no name searches.
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/node3d.h"

namespace eng {
class MeshInstance3D;
class OmniLight3D;
}  // namespace eng

namespace game {

class VehicleModel : public eng::Node3D {
  public:
    explicit VehicleModel(std::string name) : eng::Node3D(std::move(name)) {}

    // Rolling radius of the wheels, metres.
    float wheel_radius = 0.3f;

    // Wheel pivots ("WHEEL_*" without their "_mesh" children).
    std::vector<eng::Node3D*> wheels;
    eng::Node3D* steer = nullptr;
    // STEER's own rest turn, and the angle it is turned by now (radians
    // about the vertical axis).
    glm::quat steer_rest{1.0f, 0.0f, 0.0f, 0.0f};
    float steer_angle = 0.0f;
    eng::Node3D* crank = nullptr;
    eng::MeshInstance3D* battery_lamp = nullptr;
    std::vector<eng::OmniLight3D*> lights;

    // Finds the parts above among the current children.
    void find_parts();
};

}  // namespace game
