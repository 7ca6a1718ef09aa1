#pragma once
// The level's two surface programs: moving water for the river plane, and
// the snow cover drawn as a second pass over opaque materials.
#include <glm/vec3.hpp>
#include <memory>

namespace eng {
class ShaderMaterial;
}

namespace game {

// Default colours of the water (sRGB); the clock re-tints "deep".
inline constexpr glm::vec3 WATER_DEEP{0.16f, 0.55f, 0.72f};
inline constexpr glm::vec3 WATER_LIGHT{0.45f, 0.82f, 0.92f};

// Waves from three moving sines, with glints on the crests. Parameters
// "deep" and "light" (vec3, sRGB).
std::shared_ptr<eng::ShaderMaterial> make_water_material();

// Snow on up-facing surfaces, patchy low down and whole on roofs, blended
// over the surface it covers without writing depth. Parameter "amount"
// (float 0 ... 1).
std::shared_ptr<eng::ShaderMaterial> make_snow_material();

}  // namespace game
