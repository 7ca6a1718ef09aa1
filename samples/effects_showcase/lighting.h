#pragma once
// The district's lighting keys (from its layout file) laid on a world: sky,
// sun, ambient light, fog, the environment's effects and the glow of lit
// materials, the way the game's clock lays them.
#include <glm/vec3.hpp>
#include <optional>
#include <string>

namespace eng {
class DirectionalLight3D;
class Node;
class RenderWorld;
}  // namespace eng

struct LightKey {
    glm::vec3 sun_color{1.0f}, sky_top{0.5f}, sky_horizon{0.7f}, ambient{0.5f}, fog_color{0.7f};
    float sun_energy = 1.0f, ambient_energy = 0.5f, fog_density = 0.002f, emission = 0.0f;
    float sun_pitch = -45.0f, sun_yaw = 0.0f;
};

// A key of the layout's "lighting" ("noon", "evening", "night", "rain").
std::optional<LightKey> load_light_key(const std::string& layout_ref, const std::string& name);
// The built-in snow key.
LightKey snow_key();
// a toward b by t; the sun's direction stays a's when `keep_sun`.
LightKey blend(const LightKey& a, const LightKey& b, float t, bool keep_sun = false);

// The environment's look and effects, and the sun; once per world.
eng::DirectionalLight3D* setup_environment(eng::RenderWorld& world, eng::Node& parent);
void apply_key(const LightKey& k, eng::RenderWorld& world, eng::DirectionalLight3D& sun);
// Lit windows, lamps and signs of every model under `root`.
void set_emission(eng::Node& root, float level);
