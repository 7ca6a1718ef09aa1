/*
 * Turns a preset's name into light values, and those values into an environment and lights.
 * find_preset() fills the struct by position, so its rows must follow the member order of
 * LightingPreset. apply_preset() scales several values on the way, so a number in the table is not
 * always the one that reaches the renderer. It adds new lights on each call and removes none.
 */
#include "lighting_presets.h"

#include <glm/trigonometric.hpp>

#include "engine/render/color.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/render_world.h"

namespace {

glm::vec3 hex(const char* h) {
    return glm::vec3(eng::color_from_hex(h));
}

}  // namespace

// Names match exactly, case included. For an unknown name `out` is left untouched.
bool find_preset(std::string_view name, LightingPreset& out) {
    if (name == "morning")
        out = {hex("#ffe2c0"), 0.9f,  -28.0f,         150.0f, hex("#7fa6d6"), hex("#f2d2b4"),
               hex("#b9c3d6"), 0.55f, hex("#e6d6c6"), 0.004f, false};
    else if (name == "noon")
        out = {hex("#fff4e0"), 1.1f, -58.0f,         120.0f, hex("#5d95d8"), hex("#cfe0ef"),
               hex("#c6d2e4"), 0.6f, hex("#d8e4ee"), 0.003f, false};
    else if (name == "evening")
        out = {hex("#ffb37a"), 0.85f, -16.0f,         -80.0f, hex("#5a6fa8"), hex("#f0a070"),
               hex("#b09aa8"), 0.5f,  hex("#e0a88a"), 0.005f, false};
    else if (name == "night")
        out = {hex("#8fa2d8"), 0.18f, -48.0f,         140.0f, hex("#0c1430"), hex("#26335a"),
               hex("#3a4670"), 0.42f, hex("#1c2542"), 0.008f, false};
    else if (name == "studio")
        out = {hex("#fff1e0"),
               1.0f,
               -35.0f,
               30.0f,
               hex("#3a3f4a"),
               hex("#6a6f7a"),
               hex("#c8c8d0"),
               0.55f,
               hex("#6a6f7a"),
               0.0f,
               true};
    else
        return false;
    return true;
}

void apply_preset(const LightingPreset& p, eng::RenderWorld& world, eng::Node3D& parent,
                  bool shadows) {
    eng::Environment& env = world.environment;
    env.background = eng::Environment::Background::Sky;
    env.sky.top_color = p.sky_top;
    env.sky.horizon_color = p.sky_horizon;
    env.sky.ground_horizon_color = p.sky_horizon;
    env.sky.ground_bottom_color = p.sky_horizon * 0.6f;
    env.sky.curve = 0.12f;
    env.sky.energy = 1.1f;
    env.ambient_color = p.ambient;
    env.ambient_energy = p.ambient_energy * 1.25f;
    // Decided by the preset's own density, so studio, with 0, gets no fog, while noon's 0.003
    // turns it on and becomes 0.0018 below.
    env.fog_enabled = p.fog_density > 0.0f;
    env.fog_color = p.fog_color;
    env.fog_density = p.fog_density * 0.6f;
    env.tonemap = eng::ToneMapping::Filmic;
    env.exposure = 1.12f;
    env.white = 5.0f;
    env.adjustments_enabled = true;
    env.saturation = 1.25f;
    env.contrast = 1.1f;
    env.brightness = 1.03f;

    auto* sun = parent.add<eng::DirectionalLight3D>("Sun");
    sun->color = p.sun_color;
    // Noon's 1.1 becomes 1.265 here.
    sun->energy = p.sun_energy * 1.15f;
    sun->set_rotation_euler({glm::radians(p.sun_pitch), glm::radians(p.sun_yaw), 0.0f});
    sun->shadow_enabled = shadows;
    sun->shadow_bias = 0.04f;
    sun->shadow_normal_bias = 1.5f;
    // The rim light stands 160 degrees round from the key, at yaw 190 for studio's 30, so it
    // catches the edges facing away from the key. It is kept out of the sky, which would otherwise
    // show a second sun.
    if (p.studio) {
        auto* rim = parent.add<eng::DirectionalLight3D>("Rim");
        rim->color = hex("#a8c8ff");
        rim->energy = 0.7f;
        rim->show_in_sky = false;
        rim->set_rotation_euler({glm::radians(-20.0f), glm::radians(p.sun_yaw + 160.0f), 0.0f});
    }
}
