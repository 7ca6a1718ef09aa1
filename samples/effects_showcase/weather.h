#pragma once
// The particle effects of the city: rain and snow over the courier, and the
// small ambient ones (steam from a vent, a fountain's jet, welding sparks).
#include <glm/vec3.hpp>

namespace eng {
class Node3D;
class Particles3D;
}  // namespace eng

eng::Particles3D* add_rain(eng::Node3D& parent);
eng::Particles3D* add_snow(eng::Node3D& parent);

enum class AmbientKind { Steam, Fountain, Sparks };
eng::Particles3D* add_ambient(eng::Node3D& parent, AmbientKind kind, glm::vec3 at,
                              float scale = 1.0f);
