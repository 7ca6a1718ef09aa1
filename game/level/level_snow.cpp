// Snow days: one shared snow material laid as a second pass over the
// shared opaque materials of the city, and ice over ponds. Materials are
// shared by every placement of a model and models stay loaded for the run,
// so a pass left from an earlier snowy level must be cleared explicitly.
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "game/level/level.h"
#include "game/level/level_names.h"
#include "game/level/level_shaders.h"

namespace game {

namespace {

constexpr float SNOW_OFF = 0.01f;

// Glass and lit windows or signs stay clear: snow on them would read as a
// grey smear, and a lit sign must stay readable.
bool takes_snow(const eng::Material* m) {
    auto* sm = dynamic_cast<const eng::StandardMaterial*>(m);
    if (!sm || sm->transparency != eng::Transparency::Opaque) return false;
    if (sm->emission_enabled) return false;
    return !level_names::starts_with(sm->name, level_names::EMIT_PREFIX) &&
           !level_names::starts_with(sm->name, level_names::TL_PREFIX);
}

void clear_snow_pass(eng::Material& m) {
    if (m.next_pass == Level::snow_mat()) m.next_pass = nullptr;
}

}  // namespace

const std::shared_ptr<eng::ShaderMaterial>& Level::snow_mat() {
    static const std::shared_ptr<eng::ShaderMaterial> mat = make_snow_material();
    return mat;
}

void Level::set_snow(float amount) {
    snow_mat()->set_param("amount", amount);
    bool on = amount > SNOW_OFF;
    if (!on && !snow_on_) {
        _clear_snow_leftovers();
        return;
    }
    snow_on_ = on;
    for (auto* mesh : eng::find_all_of_type<eng::MeshInstance3D>(*this))
        if (mesh->mesh()) _snow_mesh(*mesh, on);
}

void Level::_snow_mesh(eng::MeshInstance3D& mesh, bool on) {
    if (level_names::starts_with(mesh.name(), level_names::POND_PREFIX)) {
        if (on && !ice_mat_) {
            ice_mat_ = std::make_shared<eng::StandardMaterial>();
            ice_mat_->name = "ice";
            ice_mat_->albedo = eng::color_from_hex("#cfe8f2");
            ice_mat_->roughness = 0.12f;
            ice_mat_->specular = 0.8f;
        }
        mesh.set_material_override(on ? ice_mat_ : nullptr);
        return;
    }
    for (size_t s = 0; s < mesh.mesh()->surface_count(); ++s) {
        eng::Material* m = mesh.active_material(s).get();
        if (!m || !takes_snow(m)) continue;
        if (on && !m->next_pass)
            m->next_pass = snow_mat();
        else if (!on)
            clear_snow_pass(*m);
    }
}

void Level::_clear_snow_leftovers() {
    for (auto* mesh : eng::find_all_of_type<eng::MeshInstance3D>(*this)) {
        if (!mesh->mesh()) continue;
        for (const eng::Surface& s : mesh->mesh()->surfaces())
            if (s.material) clear_snow_pass(*s.material);
    }
}

}  // namespace game
