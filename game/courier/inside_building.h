#pragma once
// Whether a point stands inside one of the level's buildings: the houses
// are solid, so a point a little above the floor that lies within a static
// body of the level is indoors. Traffic, props and parked vehicles are not
// the level's and never count.
#include <glm/vec3.hpp>

namespace eng {
class PhysicsWorld;
}

namespace game {

class Level;

bool inside_building(const eng::PhysicsWorld& world, const Level& level, glm::vec3 p);

}  // namespace game
