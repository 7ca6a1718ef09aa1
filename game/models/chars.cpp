/*
 * Turns shared character assets into separate nodes and changes how each one looks and moves. A
 * new character is instantiated from the shelf's asset, has its parts shown or hidden by name
 * prefix, gets its loops and shadow, and only then starts a clip. Recolouring sets material copies
 * as overrides on one model's surfaces, so the asset's own materials stay as loaded for the next
 * instance. The shelf is the only state kept between calls; everything else lives in the nodes
 * passed in.
 */
#include "game/models/chars.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/model/animation_player.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/scene/blob_shadow.h"
#include "engine/scene/geometry_instance3d.h"
#include "engine/scene/node_search.h"
#include "game/core/game.h"
#include "game/core/tables.h"
#include "game/models/courier_look.h"
#include "game/models/courier_model.h"
#include "game/models/model_shelf.h"

namespace game {

namespace {

constexpr float MAKE_BLOB = 0.42f;
constexpr double CROWD_SPREAD_S = 1.5;
constexpr float GOLD_METALLIC = 0.7f;
constexpr float GOLD_ROUGHNESS = 0.3f;

// Built on first use, so it does not depend on the order in which the program's globals are
// constructed.
ModelShelf& character_shelf() {
    static ModelShelf s("assets/characters", "character");
    return s;
}

// Gives every surface drawn with one of the `names` materials a copy of it
// in `color`, changed further by `finish`: one copy per material per call,
// shared by this model's surfaces only.
void recolor(eng::Node& model, std::initializer_list<std::string_view> names,
             std::string_view color, const std::function<void(eng::StandardMaterial&)>& finish) {
    // A real colour has no negative part, so the -1 fallback marks text that did not parse, and
    // the model is left untouched.
    glm::vec4 c = eng::color_from_hex(color, glm::vec4(-1.0f));
    if (c.r < 0.0f) {
        eng::log_warn("character colour \"" + std::string(color) + "\" is not #rrggbb; kept");
        return;
    }
    std::map<const eng::Material*, std::shared_ptr<eng::StandardMaterial>> copies;
    for (auto* g : eng::find_all_of_type<eng::GeometryInstance3D>(model)) {
        if (!g->mesh()) continue;
        for (size_t s = 0; s < g->mesh()->surface_count(); ++s) {
            // Reads the mesh's material, not the override, so a second recolour still matches the
            // name and starts from the loaded values: a gold bag turned blue loses its metal
            // finish.
            auto own =
                std::dynamic_pointer_cast<eng::StandardMaterial>(g->mesh()->surface_material(s));
            if (!own || std::find(names.begin(), names.end(), own->name) == names.end()) continue;
            // Keyed by the source material: three surfaces using two matching materials end up
            // with two copies. A new key starts as null, which is what triggers the duplicate.
            auto& copy = copies[own.get()];
            if (!copy) {
                copy = own->duplicate();
                // Only the colour changes; the source's alpha is kept.
                copy->albedo = glm::vec4(glm::vec3(c), own->albedo.a);
                finish(*copy);
            }
            g->set_surface_override(s, copy);
        }
    }
}

}  // namespace

std::shared_ptr<const eng::ModelAsset> Chars::scene(std::string_view model) {
    return character_shelf().get(model);
}

void Chars::setup_anims(eng::AnimationPlayer* player) {
    if (!player) return;
    for (const std::string& name : player->animation_names())
        player->set_loop(name, std::find(LOOPING.begin(), LOOPING.end(), name) != LOOPING.end());
}

eng::AnimationPlayer* Chars::anim_player(const eng::Node& model) {
    return model.find_child_of_type<eng::AnimationPlayer>();
}

std::unique_ptr<eng::Node3D> Chars::make(std::string_view model, std::string_view anim,
                                         const std::vector<std::string>& keep) {
    auto asset = scene(model);
    if (!asset) return std::make_unique<eng::Node3D>(std::string(model));
    std::unique_ptr<eng::Node3D> node = asset->instantiate();
    // Names are compared whole, so `keep` must hold "ACC_cap", not "cap".
    show_parts(*node, "ACC_", [&](std::string_view name) {
        return std::find(keep.begin(), keep.end(), name) != keep.end();
    });
    show_parts(*node, "HELD_", [](std::string_view) { return false; });
    eng::AnimationPlayer* player = anim_player(*node);
    setup_anims(player);
    blob(*node, MAKE_BLOB);
    // The seek comes after play() and only when the clip started, because it moves the clip that
    // is playing.
    if (player && player->play(anim))
        player->seek(static_cast<float>(eng::global_rng().randf_range(0.0, CROWD_SPREAD_S)));
    return node;
}

std::unique_ptr<eng::Node3D> Chars::courier() {
    // build() has already set the loops, so idle repeats; the blend is 0 because there is no
    // earlier clip to fade from.
    std::unique_ptr<eng::Node3D> node = CourierModel::build(CourierLook::from_state(Game::get()));
    play(*node, "idle", 0.0f);
    return node;
}

eng::MeshInstance3D* Chars::blob(eng::Node3D& parent, float radius, float stretch) {
    return eng::add_blob_shadow(parent, radius, stretch);
}

void Chars::play(const eng::Node& model, std::string_view anim, float blend) {
    play(anim_player(model), anim, blend);
}

void Chars::play(eng::AnimationPlayer* player, std::string_view anim, float blend) {
    // Asking for the current clip returns early, so a caller may ask every frame without
    // restarting it.
    if (!player || !player->has_animation(anim) || player->current() == anim) return;
    player->play(anim, blend);
}

void Chars::show_parts(eng::Node& model, std::string_view prefix,
                       const std::function<bool(std::string_view)>& shown) {
    for (eng::Node* n : eng::find_by_prefix(model, prefix))
        if (auto* n3 = dynamic_cast<eng::Node3D*>(n)) n3->set_visible(shown(n->name()));
}

void Chars::set_bag(eng::Node& model, std::string_view color) {
    // Compares parsed colours rather than their text; only gold also changes the metal and
    // roughness values.
    bool gold = eng::color_from_hex(color) == eng::color_from_hex(BAG_GOLD);
    recolor(model, {"bag_turq"}, color, [gold](eng::StandardMaterial& m) {
        if (!gold) return;
        m.metallic = GOLD_METALLIC;
        m.roughness = GOLD_ROUGHNESS;
    });
}

void Chars::set_jacket(eng::Node& model, std::string_view color) {
    // Both materials get the same colour, so any difference in albedo between them is lost.
    recolor(model, {"jacket", "cloth_5fa9a3"}, color, [](eng::StandardMaterial&) {});
}

void Chars::clear_cache() {
    character_shelf().clear();
}

}  // namespace game
