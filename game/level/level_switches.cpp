// The switches the clock and the settings drive after the build: lamps near
// the courier, the glow of lit materials, drawing distances by quality.
#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

#include "engine/render/material.h"
#include "engine/scene/geometry_instance3d.h"
#include "engine/scene/omni_light3d.h"
#include "game/level/level.h"
#include "game/level/level_names.h"

namespace game {

namespace {

constexpr float EMISSION_OFF = 0.01f;
// Windows are many and large: at full strength they would outshine signs.
constexpr float WINDOW_ENERGY = 0.55f;
constexpr float SIGN_ENERGY = 1.3f;

// Indexed by quality 0, 1, 2; a house distance of 0 draws without limit.
constexpr std::array<float, 3> HOUSE_DISTANCES = {110.0f, 170.0f, 0.0f};
constexpr std::array<float, 3> PROP_DISTANCES = {38.0f, 55.0f, 80.0f};
// From a tile's centre; a 64 m tile switches with its near edge about 30 m
// away, where slabs and setts are a few pixels each at half scale.
constexpr float GROUND_DETAIL_DISTANCE = 60.0f;

}  // namespace

void Level::set_lamps(bool on, glm::vec3 near, float radius) {
    for (const auto& ref : lamps) {
        eng::OmniLight3D* lamp = ref.get();
        if (!lamp) continue;
        lamp->set_visible(on && glm::distance(lamp->global_position(), near) < radius);
    }
}

void Level::set_emission(float level) {
    bool lit = level > EMISSION_OFF;
    for (auto& [name, mats] : emit_mats) {
        if (level_names::always_on(name) || level_names::starts_with(name, level_names::TL_PREFIX))
            continue;
        glm::vec3 colour = level_names::emit_color(name);
        float energy = level * (name == "EMIT_window" ? WINDOW_ENERGY : SIGN_ENERGY);
        for (auto& m : mats) {
            m->emission_enabled = lit;
            m->emission = colour;
            m->emission_energy = energy;
        }
    }
}

void Level::apply_quality(int quality) {
    size_t q = static_cast<size_t>(std::clamp(quality, 0, 2));
    for (const auto& [ref, cls] : far_) {
        eng::GeometryInstance3D* mesh = ref.get();
        if (!mesh) continue;
        float end = cls == FarClass::House ? HOUSE_DISTANCES[q] : PROP_DISTANCES[q];
        mesh->set_visibility_range(end, mesh->visibility_range_margin());
    }
    // The ground's patterns cost most of a low-end frame's triangles.
    bool split = q == 0;
    for (const auto& ref : ground_near_)
        if (auto* mesh = ref.get())
            mesh->set_visibility_range(split ? GROUND_DETAIL_DISTANCE : 0.0f);
    for (const auto& ref : ground_far_)
        if (auto* mesh = ref.get()) {
            mesh->set_visible(split);
            mesh->set_visibility_range_begin(GROUND_DETAIL_DISTANCE);
        }
}

}  // namespace game
