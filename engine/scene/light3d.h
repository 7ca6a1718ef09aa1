#pragma once
// What every light has: colour (sRGB), energy and a shadow switch.
#include <glm/vec3.hpp>

#include "engine/scene/node3d.h"

namespace eng {

class Light3D : public Node3D {
  public:
    explicit Light3D(std::string name = {}) : Node3D(std::move(name)) {}

    glm::vec3 color{1.0f};
    float energy = 1.0f;
    bool shadow_enabled = false;
};

}  // namespace eng
