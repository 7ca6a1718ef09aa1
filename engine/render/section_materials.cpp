#include "engine/render/section_materials.h"

#include "engine/render/material.h"

namespace eng {

namespace {

constexpr float FLOOR_HEIGHT = 3.0f;
constexpr float FLIGHT_LENGTH = 2.24f;

// Above the cut and in front of the stairwell's middle nothing is drawn, so
// the camera looks in over the courier's head.
const char* const CUTAWAY = R"(
uniform vec3 albedo;
uniform float roughness;
uniform float metallic;
uniform float cut_height;
uniform float cut_z;
void user_fragment(inout SurfaceData s) {
    if (s.world_pos.y > cut_height && s.world_pos.z > cut_z) discard;
    s.albedo = to_linear(albedo) * s.color.rgb;
    s.roughness = roughness;
    s.metallic = metallic;
}
)";

// Paint below the dado line, a light plaster above it; the line climbs with
// the back flight, from half a floor up at its foot to a whole floor at its
// top. A dark rule on the line, a skirting band at its foot and a faint
// waviness of hand-applied paint. Colours are mixed as painted (sRGB).
const char* const DADO = R"(
uniform vec3 paint;
uniform float floor_height;
uniform float flight_length;
void user_fragment(inout SurfaceData s) {
    float x = s.world_pos.x, y = s.world_pos.y;
    float t = clamp((flight_length * 0.5 - x) / flight_length, 0.0, 1.0);
    float base = floor_height * 0.5 + t * floor_height * 0.5;
    float r = mod(y - base, floor_height);
    vec3 c = r <= 1.4 ? paint : vec3(0.9, 0.87, 0.8);
    if (abs(r - 1.4) <= 0.025) c = paint * 0.55;
    if (r <= 0.09) c = paint * 0.45;
    c *= 0.94 + 0.06 * sin(3.1 * x + 1.7 * y);
    s.albedo = to_linear(c);
    s.roughness = 0.92;
    s.metallic = 0.0;
}
)";

// The walls and slabs of the building around the stairwell, seen in
// section: unlit, with the floor slabs as darker bands.
const char* const SECTION = R"(
uniform float bands;
uniform float floor_height;
void user_fragment(inout SurfaceData s) {
    float x = s.world_pos.x, y = s.world_pos.y;
    vec3 c = vec3(0.15, 0.13, 0.115);
    if (bands > 0.5 && mod(y + 0.22, floor_height) <= 0.22) c = vec3(0.085, 0.075, 0.065);
    c *= 0.96 + 0.04 * sin(7.0 * x) * sin(5.0 * y);
    s.albedo = to_linear(c);
    s.roughness = 0.95;
}
)";

std::shared_ptr<ShaderMaterial> make(const std::shared_ptr<const Shader>& shader,
                                     const char* name) {
    auto m = std::make_shared<ShaderMaterial>(shader);
    m->name = name;
    return m;
}

}  // namespace

std::shared_ptr<ShaderMaterial> make_cutaway_material(glm::vec3 albedo, float roughness,
                                                      float metallic) {
    static const auto shader = std::make_shared<const Shader>("cutaway", CUTAWAY);
    auto m = make(shader, "cutaway");
    m->set_param("albedo", albedo);
    m->set_param("roughness", roughness);
    m->set_param("metallic", metallic);
    m->set_param("cut_height", 100.0f);
    m->set_param("cut_z", -0.05f);
    return m;
}

std::shared_ptr<ShaderMaterial> make_dado_wall_material(glm::vec3 paint) {
    static const auto shader = std::make_shared<const Shader>("dado_wall", DADO);
    auto m = make(shader, "dado_wall");
    m->set_param("paint", paint);
    m->set_param("floor_height", FLOOR_HEIGHT);
    m->set_param("flight_length", FLIGHT_LENGTH);
    return m;
}

std::shared_ptr<ShaderMaterial> make_section_material(bool bands) {
    static const auto shader = std::make_shared<const Shader>("section", SECTION);
    auto m = make(shader, "section");
    m->unshaded = true;
    m->set_param("bands", bands ? 1.0f : 0.0f);
    m->set_param("floor_height", FLOOR_HEIGHT);
    return m;
}

}  // namespace eng
