/*
 * Finds the EMIT_ materials under a node and sets their glow from one level, switching it off at
 * 0.01 or less and keeping windows dimmer than the rest.
 */
#include "lit_materials.h"

#include "engine/render/material.h"
#include "engine/scene/node_search.h"
#include "game/level/level_names.h"

void set_emission(eng::Node& root, float level) {
    for (const auto& m : eng::find_materials(root, "EMIT_", true)) {
        auto* sm = dynamic_cast<eng::StandardMaterial*>(m.get());
        if (!sm) continue;
        sm->emission_enabled = level > 0.01f;
        sm->emission = game::level_names::emit_color(sm->name);
        sm->emission_energy = level * (sm->name == "EMIT_window" ? 0.55f : 1.3f);
    }
}
