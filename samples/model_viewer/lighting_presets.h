#pragma once
// Lighting set-ups for looking at a model: four times of day and a studio
// with key and rim lights, in the same terms as a district's lighting keys.
#include <glm/vec3.hpp>
#include <string_view>

namespace eng {
class Node3D;
class RenderWorld;
}  // namespace eng

struct LightingPreset {
    glm::vec3 sun_color;
    float sun_energy;
    float sun_pitch, sun_yaw;  // degrees
    glm::vec3 sky_top, sky_horizon;
    glm::vec3 ambient;
    float ambient_energy;
    glm::vec3 fog_color;
    float fog_density;
    bool studio;  // key and rim lights instead of one sun
};

// "morning", "noon", "evening", "night" or "studio"; false for other names.
bool find_preset(std::string_view name, LightingPreset& out);

// Sets the environment and adds the lights under `parent`.
void apply_preset(const LightingPreset& p, eng::RenderWorld& world, eng::Node3D& parent,
                  bool shadows);
