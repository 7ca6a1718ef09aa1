#pragma once
// Puddle: a thin bluish oval of water lying on the street. It is hidden
// until rain shows it; the courier's wheels splash through its middle.
#include <glm/vec3.hpp>

#include "engine/scene/mesh_instance3d.h"

namespace game {

class Puddle : public eng::MeshInstance3D {
  public:
    static constexpr float THICKNESS = 0.01f;
    static constexpr float LIFT = 0.015f;  // above the spot, clear of the ground
    static constexpr int SEGMENTS = 16;
    static constexpr float SQUEEZE_MIN = 0.5f, SQUEEZE_MAX = 0.9f;

    // A puddle of `radius` lying at `centre`, its length shortened to
    // `squeeze` of the radius and turned by `yaw`; hidden.
    Puddle(glm::vec3 centre, float radius, float squeeze, float yaw);

    // Where it lies on the ground: splashes are measured from here.
    glm::vec3 centre() const { return centre_; }
    float radius() const { return radius_; }

  private:
    glm::vec3 centre_;
    float radius_;
};

}  // namespace game
