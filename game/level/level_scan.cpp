// What a placed model brings that other parts switch: lit materials, lamps
// and, for traffic lights, the three lamps with materials of their own.
#include <algorithm>
#include <array>

#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/omni_light3d.h"
#include "game/level/level.h"
#include "game/level/level_names.h"

namespace game {

namespace {

constexpr float LAMP_RANGE = 9.0f;
constexpr float LAMP_ENERGY_MIN = 0.3f;
constexpr float LAMP_ENERGY_MAX = 2.5f;
constexpr float ALWAYS_ON_ENERGY = 1.4f;

struct LampLook {
    const char* colour;
    const char* albedo;
    const char* glow;
};
constexpr std::array<LampLook, 3> TRAFFIC_LAMPS = {{
    {"red", "#7a2a25", "#ff3b2f"},
    {"yellow", "#7a6425", "#ffc72f"},
    {"green", "#2a6a35", "#3bff6a"},
}};

}  // namespace

// Walks the tree with an explicit stack instead of recursion, root included. A negative instance
// means the root has no entry in entries_, so the traffic light test is skipped.
void Level::_scan(eng::Node3D& root, int instance) {
    std::vector<eng::Node*> stack{&root};
    while (!stack.empty()) {
        eng::Node* n = stack.back();
        stack.pop_back();
        if (auto* mesh = dynamic_cast<eng::MeshInstance3D*>(n))
            _scan_mesh(*mesh);
        else if (auto* light = dynamic_cast<eng::OmniLight3D*>(n))
            _scan_light(*light);
        for (const auto& c : n->children())
            stack.push_back(c.get());
    }
    if (instance >= 0 && entries_[instance].asset == "traffic_light") _traffic_light(root);
}

void Level::_scan_mesh(eng::MeshInstance3D& mesh) {
    if (!mesh.mesh()) return;
    for (const eng::Surface& s : mesh.mesh()->surfaces()) {
        auto mat = std::dynamic_pointer_cast<eng::StandardMaterial>(s.material);
        if (!mat) continue;
        if (!level_names::starts_with(mat->name, level_names::EMIT_PREFIX) &&
            !level_names::starts_with(mat->name, level_names::TL_PREFIX))
            continue;
        // Placements share materials, so the same pointer turns up again and again; the list keeps
        // it once. Different materials with the same name are all kept under that name.
        auto& list = emit_mats[mat->name];
        if (std::find(list.begin(), list.end(), mat) != list.end()) continue;
        list.push_back(mat);
        if (level_names::always_on(mat->name)) {
            // Level::set_emission passes over these names, so their glow is set here, in the
            // material's own albedo colour.
            mat->emission_enabled = true;
            mat->emission = glm::vec3(mat->albedo);
            mat->emission_energy = ALWAYS_ON_ENERGY;
        }
    }
}

void Level::_scan_light(eng::OmniLight3D& light) {
    // Street lamps are many and only light the street near the courier:
    // short, shadowless and hidden until the clock switches them.
    light.shadow_enabled = false;
    // A range of 20 is cut to 9, one of 5 stays, and zero or less becomes 9.
    light.range = light.range > 0.0f ? std::min(light.range, LAMP_RANGE) : LAMP_RANGE;
    light.energy = std::clamp(light.energy, LAMP_ENERGY_MIN, LAMP_ENERGY_MAX);
    light.set_visible(false);
    lamps.emplace_back(&light);
}

// The slots point into the local record in the order of TRAFFIC_LAMPS, so the two lists must stay
// in step. The record is copied into traffic_lights only after the loop has filled it, and is
// added even when a lamp was not found.
void Level::_traffic_light(eng::Node3D& root) {
    TrafficLightRecord rec;
    rec.node = &root;
    std::array<eng::MeshInstance3D**, 3> slots = {&rec.red, &rec.yellow, &rec.green};
    for (size_t i = 0; i < TRAFFIC_LAMPS.size(); ++i) {
        const LampLook& look = TRAFFIC_LAMPS[i];
        auto* lamp = eng::find_typed<eng::MeshInstance3D>(
            root, std::string(level_names::LAMP_PREFIX) + look.colour);
        if (!lamp) continue;
        // Each light switches on its own, so each lamp needs its own material.
        auto m = std::make_shared<eng::StandardMaterial>();
        m->name = std::string(level_names::LAMP_PREFIX) + look.colour;
        m->albedo = eng::color_from_hex(look.albedo);
        // Emission is enabled at zero energy, so the lamp starts dark. The flag also keeps snow
        // off it: takes_snow refuses emissive materials, while its name test would miss this one,
        // as "TLAMP_" does not begin with "TL_".
        m->emission_enabled = true;
        m->emission = glm::vec3(eng::color_from_hex(look.glow));
        m->emission_energy = 0.0f;
        lamp->set_material_override(m);
        *slots[i] = lamp;
    }
    traffic_lights.push_back(rec);
}

}  // namespace game
