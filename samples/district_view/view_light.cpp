/*
 * Picks one of the lighting keys in the district's JSON, writes its sky, ambient light and fog
 * into the world's environment and adds a sun to the given parent. Colours and energies come from
 * the key, while the sky curve, exposure and colour adjustments are fixed here. The key's name,
 * its glow level and a darkness flag go back to the caller. Each call adds another sun, so a
 * parent should get one call.
 */
#include "view_light.h"

#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <utility>

#include "engine/render/color.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/render_world.h"

namespace {

glm::vec3 colour(const eng::Json& key, const char* field) {
    return glm::vec3(eng::color_from_hex(eng::json_str(key, field, "#ffffff")));
}

float number(const eng::Json& key, const char* field) {
    return static_cast<float>(eng::json_num(key, field));
}

std::string key_for(float hour) {
    constexpr std::array<std::pair<float, const char*>, 4> KEYS = {
        {{8.0f, "morning"}, {13.0f, "noon"}, {19.0f, "evening"}, {22.5f, "night"}}};
    const char* best = KEYS[0].second;
    float gap = 1e9f;
    // On a tie the earlier entry stays, as the test is strict: 10.5 is 2.5 from both 8 and 13 and
    // gives morning.
    for (const auto& [h, name] : KEYS)
        if (std::abs(hour - h) < gap) {
            gap = std::abs(hour - h);
            best = name;
        }
    return best;
}

}  // namespace

ViewLight apply_view_light(const eng::Json& lighting, float hour, bool rain,
                           eng::RenderWorld& world, eng::Node3D& parent) {
    ViewLight out;
    out.key = rain && lighting.contains("rain") ? "rain" : key_for(hour);
    const eng::Json* key = eng::json_obj(lighting, out.key);
    // Stands in when the layout lacks the key, so `k` can be bound either way and the lookups fall
    // back to their defaults.
    static const eng::Json none = eng::Json::object();
    const eng::Json& k = key ? *key : none;

    eng::Environment& env = world.environment;
    env.background = eng::Environment::Background::Sky;
    env.sky.top_color = colour(k, "sky_top");
    env.sky.horizon_color = colour(k, "sky_horizon");
    env.sky.ground_horizon_color = env.sky.horizon_color;
    env.sky.ground_bottom_color = env.sky.horizon_color * 0.6f;
    env.sky.curve = 0.12f;
    env.sky.energy = 1.1f;
    env.ambient_color = colour(k, "ambient");
    env.ambient_energy = number(k, "ambient_energy") * 1.25f;
    env.fog_enabled = true;
    env.fog_color = colour(k, "fog_color");
    env.fog_density = number(k, "fog_density") * 0.6f;
    env.tonemap = eng::ToneMapping::Filmic;
    env.exposure = 1.12f;
    env.white = 5.0f;
    env.adjustments_enabled = true;
    env.saturation = 1.25f;
    env.contrast = 1.1f;
    env.brightness = 1.03f;

    auto* sun = parent.add<eng::DirectionalLight3D>("Sun");
    sun->color = colour(k, "sun_color");
    sun->energy = number(k, "sun_energy") * 1.15f;
    sun->set_rotation_euler(
        {glm::radians(number(k, "sun_pitch")), glm::radians(number(k, "sun_yaw")), 0.0f});
    sun->shadow_enabled = true;

    out.emission = number(k, "emission");
    // Follows the clock and the rain, not the chosen key: at 20.0 the key is evening, yet it is
    // dark.
    out.dark = hour >= 19.5f || hour < 6.5f || rain;
    return out;
}
