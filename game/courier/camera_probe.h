#pragma once
// CameraProbe: what the courier camera can see through. Rays look only at
// the world and the camera proxies (props and traffic never push the
// camera in), skip the courier's own body and the parked vehicle, and
// ignore shapes they start inside. Looking for a view over low things,
// traffic, the props it never fades and the parked vehicle count too, so
// the camera rises over a car or a parapet rather than sitting inside it
// (the props it fades, trees and lamp posts, it looks through).
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/physics/layers.h"

namespace eng {
class PhysicsBody;
class PhysicsWorld;
}  // namespace eng

namespace game {

class CameraProbe {
  public:
    static constexpr eng::LayerBits CAM_MASK = 1 | 16;
    static constexpr eng::LayerBits OVER_MASK = CAM_MASK | 4 | 32;
    static constexpr float MIN_DIST = 0.35f;

    // What stops a ray: what pulls the camera in, or anything solid.
    enum class Sight { Pull, Over };

    const eng::PhysicsWorld* world = nullptr;
    const eng::PhysicsBody* courier = nullptr;
    // The parked vehicle's body lives with its owner and comes and goes.
    const eng::PhysicsBody* const* parked = nullptr;

    // The first hit point from a to b.
    std::optional<glm::vec3> ray(glm::vec3 a, glm::vec3 b, Sight sight = Sight::Pull) const;
    // How far behind `pivot` (along the orientation's z) the camera can sit,
    // up to `len`: five rays, centre and a little to each side, up and down,
    // so the near plane does not clip a corner; never under MIN_DIST.
    float free_length(glm::vec3 pivot, const glm::mat3& basis, float len,
                      Sight sight = Sight::Pull) const;
};

}  // namespace game
