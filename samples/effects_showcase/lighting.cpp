/*
 * Loads lighting keys from a layout file, mixes them and lays the result on a world.
 * setup_environment() comes first: it sets the fixed effects and creates the sun that apply_key()
 * needs. Keys are then loaded or taken from snow_key(), optionally passed through blend(), and
 * applied as often as the light changes. Glow is separate, since apply_key() ignores a key's
 * emission; the caller hands that value to set_emission().
 */
#include "lighting.h"

#include <glm/trigonometric.hpp>
#include <map>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/render_world.h"

namespace {

glm::vec3 hex(const std::string& h) {
    return glm::vec3(eng::color_from_hex(h));
}

const std::map<std::string, std::string, std::less<>> EMIT_COLORS = {
    {"EMIT_window", "#ffd27a"},      {"EMIT_lamp", "#ffd690"},
    {"EMIT_neon_pink", "#ff6f9d"},   {"EMIT_neon_teal", "#38e0d0"},
    {"EMIT_clock", "#ffe9a8"},       {"EMIT_sign_pizza", "#ffd34f"},
    {"EMIT_sign_burger", "#ffb14f"}, {"EMIT_sign_coffee", "#fff7e6"},
    {"EMIT_sign_cake", "#ff8fb5"}};

}  // namespace

// A missing file, "lighting" block or key is logged and gives nullopt, whereas a key that lacks
// single fields still loads, each gap filled with the default given here.
std::optional<LightKey> load_light_key(const std::string& layout_ref, const std::string& name) {
    auto path = eng::data_path(layout_ref);
    auto layout = path ? eng::load_json_file(*path) : std::nullopt;
    if (!layout || !layout->contains("lighting") || !(*layout)["lighting"].contains(name)) {
        eng::log_error("no lighting key " + name + " in " + layout_ref);
        return std::nullopt;
    }
    const eng::Json& j = (*layout)["lighting"][name];
    LightKey k;
    k.sun_color = hex(eng::json_str(j, "sun_color", "#ffffff"));
    k.sky_top = hex(eng::json_str(j, "sky_top", "#7fa6d6"));
    k.sky_horizon = hex(eng::json_str(j, "sky_horizon", "#cfe0ef"));
    k.ambient = hex(eng::json_str(j, "ambient", "#c0c8d0"));
    k.fog_color = hex(eng::json_str(j, "fog_color", "#d0d8e0"));
    k.sun_energy = static_cast<float>(eng::json_num(j, "sun_energy", 1.0));
    k.ambient_energy = static_cast<float>(eng::json_num(j, "ambient_energy", 0.5));
    k.fog_density = static_cast<float>(eng::json_num(j, "fog_density", 0.002));
    k.emission = static_cast<float>(eng::json_num(j, "emission", 0.0));
    k.sun_pitch = static_cast<float>(eng::json_num(j, "sun_pitch", -45.0));
    k.sun_yaw = static_cast<float>(eng::json_num(j, "sun_yaw", 0.0));
    return k;
}

// Leaves the sun's pitch and yaw at the struct's -45 and 0, so blending toward it without
// `keep_sun` also turns the sun that way.
LightKey snow_key() {
    LightKey k;
    k.sun_color = hex("#f6f1ea");
    k.sun_energy = 0.85f;
    k.sky_top = hex("#8fa9c6");
    k.sky_horizon = hex("#dfe6ee");
    k.ambient = hex("#c9d3e2");
    k.ambient_energy = 0.62f;
    k.fog_color = hex("#dde4ec");
    k.fog_density = 0.0022f;
    k.emission = 0.6f;
    return k;
}

LightKey blend(const LightKey& a, const LightKey& b, float t, bool keep_sun) {
    auto mix = [t](auto x, auto y) { return x + (y - x) * t; };
    LightKey r;
    r.sun_color = mix(a.sun_color, b.sun_color);
    r.sky_top = mix(a.sky_top, b.sky_top);
    r.sky_horizon = mix(a.sky_horizon, b.sky_horizon);
    r.ambient = mix(a.ambient, b.ambient);
    r.fog_color = mix(a.fog_color, b.fog_color);
    r.sun_energy = mix(a.sun_energy, b.sun_energy);
    r.ambient_energy = mix(a.ambient_energy, b.ambient_energy);
    r.fog_density = mix(a.fog_density, b.fog_density);
    r.emission = mix(a.emission, b.emission);
    r.sun_pitch = keep_sun ? a.sun_pitch : mix(a.sun_pitch, b.sun_pitch);
    r.sun_yaw = keep_sun ? a.sun_yaw : mix(a.sun_yaw, b.sun_yaw);
    return r;
}

// The sun is added under `parent`; the caller gets a plain pointer to pass on to apply_key().
eng::DirectionalLight3D* setup_environment(eng::RenderWorld& world, eng::Node& parent) {
    eng::Environment& env = world.environment;
    env.background = eng::Environment::Background::Sky;
    env.sky.curve = 0.12f;
    env.sky.energy = 1.1f;
    env.sky.sun_angle_max = 25.0f;
    env.tonemap = eng::ToneMapping::Filmic;
    env.exposure = 1.12f;
    env.white = 5.0f;
    env.ssao = {true, 1.4f, 1.6f, 0.6f};
    env.fog_enabled = true;
    env.glow = {true, 0.6f, 0.08f, 1.3f, eng::GlowBlend::SoftLight};
    env.adjustments_enabled = true;
    env.saturation = 1.25f;
    env.contrast = 1.1f;
    env.brightness = 1.03f;
    auto* sun = parent.add<eng::DirectionalLight3D>("Sun");
    sun->shadow_enabled = true;
    sun->shadow_bias = 0.04f;
    sun->shadow_normal_bias = 1.5f;
    return sun;
}

// The factors scale what is written to the world and never the key, so applying a key twice
// changes nothing: an ambient energy of 0.5 arrives as 0.625 and a fog density of 0.002 as 0.0012.
void apply_key(const LightKey& k, eng::RenderWorld& world, eng::DirectionalLight3D& sun) {
    eng::Environment& env = world.environment;
    sun.color = k.sun_color;
    sun.energy = k.sun_energy * 1.15f;
    sun.set_rotation_euler({glm::radians(k.sun_pitch), glm::radians(k.sun_yaw), 0.0f});
    env.sky.top_color = k.sky_top;
    env.sky.horizon_color = k.sky_horizon;
    env.sky.ground_horizon_color = k.sky_horizon;
    env.sky.ground_bottom_color = k.sky_horizon * 0.6f;
    env.ambient_color = k.ambient;
    env.ambient_energy = k.ambient_energy * 1.25f;
    env.fog_color = k.fog_color;
    env.fog_density = k.fog_density * 0.6f;
}

void set_emission(eng::Node& root, float level) {
    for (const auto& m : eng::find_materials(root, "EMIT_", true)) {
        auto* sm = dynamic_cast<eng::StandardMaterial*>(m.get());
        // Materials that aren't a StandardMaterial are left as they are, even when their name
        // matches.
        if (!sm) continue;
        auto it = EMIT_COLORS.find(sm->name);
        // At a level of 0.01 or less the glow is switched off outright.
        sm->emission_enabled = level > 0.01f;
        // A name the table lacks still glows, in a shared fallback colour.
        sm->emission = hex(it != EMIT_COLORS.end() ? it->second : "#ffe0a0");
        // Windows glow weaker than the rest: a level of 0.6 gives them 0.33, and lamps and signs
        // 0.78.
        sm->emission_energy = level * (sm->name == "EMIT_window" ? 0.55f : 1.3f);
    }
}
