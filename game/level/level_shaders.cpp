#include "game/level/level_shaders.h"

#include "engine/render/material.h"

namespace game {

namespace {

const char* const WATER_FRAGMENT = R"(
uniform vec3 deep;
uniform vec3 light;

float water_wave(vec2 p) {
    return 0.5 * sin(0.35 * p.x + 1.1 * u_time) + 0.5 * sin(0.42 * p.y - 0.8 * u_time) +
           0.25 * sin(0.9 * (p.x + p.y) + 1.7 * u_time);
}

void user_fragment(inout SurfaceData s) {
    vec2 p = s.world_pos.xz;
    float h = water_wave(p);
    s.normal = normalize(vec3(h - water_wave(p + vec2(0.4, 0.0)), 2.2,
                              h - water_wave(p + vec2(0.0, 0.4))));
    float glint = smoothstep(0.55, 1.0, water_wave(1.7 * p));
    s.albedo = to_linear(mix(deep, light, 0.35 + 0.35 * glint));
    s.roughness = 0.12;
    s.metallic = 0.0;
    s.specular = 0.7;
}
)";

// The layer lies just above the surface it covers, so it never fights the
// surface for depth. Walls and undersides hold no snow at all; the city's
// models are faceted (each face has vertices of its own with the face's
// normal, and levels turn models about the vertical only), so such a face
// is folded into a point and never reaches the pixel stage: the pass then
// costs pixels only where snow can lie.
const char* const SNOW_VERTEX = R"(
void user_vertex(inout vec3 position, inout vec3 normal) {
    if (normal.y < 0.45) {
        position = vec3(0.0);
        return;
    }
    position += normal * 0.012;
}
)";

const char* const SNOW_FRAGMENT = R"(
uniform float amount;

float snow_hash(vec2 v) {
    return fract(sin(dot(v, vec2(127.1, 311.7))) * 43758.5453);
}

float snow_noise(vec2 v) {
    vec2 i = floor(v);
    vec2 f = fract(v);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float a = snow_hash(i);
    float b = snow_hash(i + vec2(1.0, 0.0));
    float c = snow_hash(i + vec2(0.0, 1.0));
    float d = snow_hash(i + vec2(1.0, 1.0));
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

vec2 snow_turn(vec2 q) {
    return vec2(0.8 * q.x + 0.6 * q.y, -0.6 * q.x + 0.8 * q.y);
}

void user_fragment(inout SurfaceData s) {
    float up = smoothstep(0.45, 0.8, s.normal.y);
    vec2 q = s.world_pos.xz;
    float noise = 0.5 * snow_noise(0.21 * q) + 0.3 * snow_noise(0.53 * snow_turn(q) + 7.3) +
                  0.2 * snow_noise(1.7 * snow_turn(snow_turn(q)) + 3.1);
    // Roofs and high ledges are fully covered; the street only in drifts.
    float high = smoothstep(1.5, 3.0, s.world_pos.y);
    float cover = up * mix(smoothstep(0.42, 0.62, noise + 0.12 * amount), 1.0, high) * amount * 0.92;
    s.albedo = mix(vec3(0.74, 0.8, 0.88), vec3(0.9, 0.93, 0.97), noise);
    s.roughness = 0.75;
    s.metallic = 0.0;
    s.specular = 0.3;
    s.emission = vec3(0.0);
    s.alpha = clamp(cover, 0.0, 0.97);
}
)";

}  // namespace

std::shared_ptr<eng::ShaderMaterial> make_water_material() {
    static const auto shader = std::make_shared<const eng::Shader>("water", WATER_FRAGMENT);
    auto m = std::make_shared<eng::ShaderMaterial>(shader);
    m->name = "water";
    m->set_param("deep", WATER_DEEP);
    m->set_param("light", WATER_LIGHT);
    return m;
}

std::shared_ptr<eng::ShaderMaterial> make_snow_material() {
    static const auto shader =
        std::make_shared<const eng::Shader>("snow", SNOW_FRAGMENT, SNOW_VERTEX);
    auto m = std::make_shared<eng::ShaderMaterial>(shader);
    m->name = "snow";
    m->transparency = eng::Transparency::Alpha;
    m->depth_write = false;
    m->cull = eng::CullMode::Back;
    m->render_priority = 1;
    m->set_param("amount", 0.0f);
    return m;
}

}  // namespace game
