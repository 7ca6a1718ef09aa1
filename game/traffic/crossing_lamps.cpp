/*
 * Ties each traffic-light model to a crossing once, then on each update turns that crossing's
 * state into lamp glow. Only the crossing's index is stored, so update must get the same crossings
 * in the same order as the constructor did.
 */
#include "game/traffic/crossing_lamps.h"

#include <glm/geometric.hpp>
#include <limits>
#include <memory>

#include "engine/render/material.h"
#include "engine/scene/mesh_instance3d.h"
#include "game/traffic/lane.h"

namespace game {

namespace {

void set_glow(eng::MeshInstance3D* lamp, float energy) {
    if (!lamp) return;
    // The glow is written into the lamp's own override material, so lamps sharing one material
    // would change together. A lamp with another kind of material is left alone.
    if (auto* m = dynamic_cast<eng::StandardMaterial*>(lamp->material_override().get()))
        m->emission_energy = energy;
}

}  // namespace

CrossingLamps::CrossingLamps(const std::vector<TrafficLightRecord>& lights,
                             const std::vector<CrossingLight>& crossings) {
    for (const TrafficLightRecord& rec : lights) {
        Tied t;
        t.lamps = {NodeRef<eng::MeshInstance3D>(rec.green),
                   NodeRef<eng::MeshInstance3D>(rec.yellow), NodeRef<eng::MeshInstance3D>(rec.red)};
        const glm::vec2 at = rec.node ? ground(rec.node->global_position()) : glm::vec2(0.0f);
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i < crossings.size(); ++i) {
            float d = glm::distance(at, ground(crossings[i].rect.center()));
            // On a tie the earlier crossing wins. With no crossings the index stays -1 and update
            // skips the light.
            if (d < best) {
                best = d;
                t.crossing = static_cast<int>(i);
            }
        }
        lights_.push_back(t);
    }
}

void CrossingLamps::update(const std::vector<CrossingLight>& crossings, double t) {
    for (Tied& light : lights_) {
        if (light.crossing < 0) continue;
        const int state = static_cast<int>(crossings[static_cast<size_t>(light.crossing)].state(t));
        // Materials are touched only when the colour changes; shown starts at -1, so the first
        // update always sets them.
        if (state == light.shown) continue;
        light.shown = state;
        for (int i = 0; i < 3; ++i)
            set_glow(light.lamps[static_cast<size_t>(i)].get(), i == state ? LIT_ENERGY : 0.0f);
    }
}

}  // namespace game
