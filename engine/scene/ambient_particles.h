#pragma once
// Small living details of a street: steam rising from a vent, a
// fountain's jet and welding sparks (which glow). Each is one emitter of a
// few dozen low spheres that swell to mid-life and shrink away, within a
// few metres of where it stands.
#include <glm/vec3.hpp>

namespace eng {

class Node3D;
class Particles3D;

enum class AmbientKind { Steam, Fountain, Sparks };

// `scale` widens the steam's puffs.
Particles3D* add_ambient_particles(Node3D& parent, AmbientKind kind, glm::vec3 at,
                                   float scale = 1.0f);

}  // namespace eng
