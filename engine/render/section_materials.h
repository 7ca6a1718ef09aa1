#pragma once
// Materials for a building shown cut open (the stairwell view): surfaces
// that vanish above a cut height in the front half, painted walls with a
// dado line that follows the stairs, and the dark cut section around the
// scene. Their programs are made once for the whole run; every call gives
// a new material with its own parameters.
//
// Parameters (ShaderMaterial::set_param): all colours are sRGB.
// - cut-away: "albedo" (vec3), "roughness", "metallic", "cut_height" (m,
//   world y above which the front half is not drawn), "cut_z" (world z
//   above which the cut applies, -0.05).
// - dado wall: "paint" (vec3), "floor_height" (3.0), "flight_length" (2.24).
// - section: "bands" (1: the floor slabs show as darker bands, 0: plain),
//   "floor_height".
#include <glm/vec3.hpp>
#include <memory>

namespace eng {

class ShaderMaterial;

std::shared_ptr<ShaderMaterial> make_cutaway_material(glm::vec3 albedo, float roughness = 0.85f,
                                                      float metallic = 0.0f);
std::shared_ptr<ShaderMaterial> make_dado_wall_material(glm::vec3 paint);
std::shared_ptr<ShaderMaterial> make_section_material(bool bands);

}  // namespace eng
