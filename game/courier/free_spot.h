#pragma once
// Where the courier can stand near a point: getting off a vehicle beside a
// wall, or being pulled out of a tight corner. Candidates go outward in
// rings, the caller's preferred directions first, and must keep clear of
// the vehicle's footprint (it is parked where the rider sat), stay near
// the same ground height, lie outdoors and leave room for a standing
// courier.
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/layers.h"
#include "engine/physics/shape.h"

namespace eng {
class PhysicsBody;
class PhysicsWorld;
}  // namespace eng

namespace game {

class Level;

// What the search looks at: the world and level (either may be missing),
// the courier's own body (never an obstacle), the standing shape with its
// centre height, and the layers that block standing.
struct SpotSearch {
    const eng::PhysicsWorld* world = nullptr;
    const Level* level = nullptr;
    const eng::PhysicsBody* self = nullptr;
    eng::ShapePtr standing;
    float standing_centre = 0.0f;
    eng::LayerBits mask = 0;
};

// The first free point near `from` (a little above the ground there), or
// `from` itself when none is. `footprint` is the parked vehicle's (width,
// length) turned by `yaw`; (0, 0) for none. No candidate lies farther than
// `reach` from `from` (the outer ring is pulled in to it).
glm::vec3 find_free_spot(const SpotSearch& search, glm::vec3 from,
                         const std::vector<glm::vec3>& preferred, float yaw = 0.0f,
                         glm::vec2 footprint = glm::vec2(0.0f), float reach = INFINITY);

}  // namespace game
