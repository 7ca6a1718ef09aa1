// Making a large static city cheap to draw and to collide with: short
// drawing distances and no shadows for small things, occluders and camera
// stops inside buildings, props on their own collision layer, and the list
// of props the courier camera may fade.
#include <glm/geometric.hpp>

#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/physics_body_3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/occluder_box3d.h"
#include "engine/scene/omni_light3d.h"
#include "game/level/level.h"
#include "game/level/level_names.h"

namespace game {

namespace {

constexpr float PROP_DISTANCE = 55.0f;
constexpr float PROP_MARGIN = 5.0f;
constexpr float TREE_DISTANCE = 110.0f;
constexpr float DETAIL_DISTANCE = 60.0f;
constexpr float DETAIL_DIAGONAL = 3.0f;
constexpr float MIN_SHELL_WIDTH = 3.0f;
constexpr float FADE_MIN_DIAGONAL = 1.2f;
constexpr float PROXY_GROWTH = 0.2f;
constexpr float OCCLUDER_SHRINK_XZ = 0.82f;
constexpr float OCCLUDER_SHRINK_Y = 0.85f;
constexpr float OCCLUDER_MAX_HEIGHT = 14.0f;

std::vector<eng::MeshInstance3D*> meshes_under(eng::Node3D& root) {
    std::vector<eng::MeshInstance3D*> out;
    for (auto* m : eng::find_all_of_type<eng::MeshInstance3D>(root))
        if (m->mesh()) out.push_back(m);
    return out;
}

bool is_tree(const std::string& asset) {
    return level_names::starts_with(asset, "tree");
}

bool is_building_group(const std::string& g) {
    return g == "house" || g == "backdrop" || g == "restaurant" || g == "shop" || g == "landmark";
}

}  // namespace

// Until a quality asks for less, the ground is drawn with its patterns
// everywhere and the plain twins stay hidden.
void Level::_ground_tiles(eng::Node3D& ground) {
    for (auto* m : meshes_under(ground)) {
        bool plain = m->name().ends_with(level_names::FAR_SUFFIX);
        (plain ? ground_far_ : ground_near_).emplace_back(m);
        if (plain) m->set_visible(false);
    }
}

void Level::_optimize(eng::Node3D& inst, const Entry& e) {
    const std::string& g = e.group;
    const std::string& a = e.asset;
    if ((g == "prop" || g == "landmark") && !level_names::never_fades(a)) _add_fade(inst, a);
    if (g == "prop" || level_names::is_small(a)) {
        eng::LayerBits layer =
            PROPS_LAYER | (level_names::never_fades(a) ? UNFADED_PROPS_LAYER : 0);
        for (auto* body : eng::find_all_of_type<eng::StaticBody3D>(inst))
            body->body().set_layer(layer);
    }
    _distances(inst, e);
}

void Level::_distances(eng::Node3D& inst, const Entry& e) {
    const std::string& g = e.group;
    const std::string& a = e.asset;
    if (level_names::is_small(a) ||
        (g == "prop" && !is_tree(a) && a != "fountain" && a != "parapet")) {
        for (auto* m : meshes_under(inst)) {
            m->set_visibility_range(PROP_DISTANCE, PROP_MARGIN);
            m->set_cast_shadow(false);
            _far(*m, FarClass::Prop);
        }
    } else if (is_tree(a) || a == "parapet" || a == "lamp_post" || a == "traffic_light") {
        // Only the big round crowns throw a shadow worth its cost.
        bool shadow = a == "tree_round" || a == "tree_round_b";
        for (auto* m : meshes_under(inst)) {
            m->set_visibility_range(TREE_DISTANCE);
            m->set_cast_shadow(shadow);
        }
    } else if (is_building_group(g)) {
        _building(inst, g);
    }
}

void Level::_building(eng::Node3D& inst, const std::string& group) {
    bool follows_quality = group == "house" || group == "backdrop";
    eng::Aabb shell;
    for (auto* m : meshes_under(inst)) {
        bool detail = level_names::starts_with(m->name(), level_names::INTERIOR_PREFIX) ||
                      glm::length(m->local_aabb().size()) < DETAIL_DIAGONAL;
        if (detail) {
            m->set_visibility_range(DETAIL_DISTANCE);
            m->set_cast_shadow(false);
            _far(*m, FarClass::Prop);
        } else if (follows_quality) {
            _far(*m, FarClass::House);
        }
        // Shell meshes sit directly under the instance root, so their own
        // transform puts the box in the instance's frame.
        if (level_names::is_shell(m->name()))
            shell.merge(m->local_aabb().transformed(m->transform()));
    }
    glm::vec3 size = shell.size();
    if (shell.empty() || size.x <= MIN_SHELL_WIDTH || size.z <= MIN_SHELL_WIDTH) return;
    _camera_proxy(inst, shell);
    glm::vec3 occ(OCCLUDER_SHRINK_XZ * size.x,
                  OCCLUDER_SHRINK_Y * std::min(size.y, OCCLUDER_MAX_HEIGHT),
                  OCCLUDER_SHRINK_XZ * size.z);
    auto* occluder = inst.add<eng::OccluderBox3D>("Occluder", occ);
    glm::vec3 c = shell.center();
    occluder->set_position({c.x, c.y - (size.y / 2.0f - occ.y / 2.0f), c.z});
}

void Level::_add_fade(eng::Node3D& inst, const std::string& asset) {
    FadeItem item;
    item.asset = asset;
    for (auto* m : meshes_under(inst)) {
        item.meshes.emplace_back(m);
        item.aabb.merge(m->world_aabb());
    }
    if (item.meshes.empty() || glm::length(item.aabb.size()) <= FADE_MIN_DIAGONAL) return;
    fade_items.push_back(std::move(item));
}

void Level::_camera_proxy(eng::Node3D& inst, const eng::Aabb& shell) {
    // The camera stops at this box, so it never ends up between the walls.
    auto* body = inst.add<eng::StaticBody3D>("CameraProxy", CAM_LAYER, 0);
    body->set_position(shell.center());
    body->add<eng::CollisionShape3D>(
        "CameraProxyShape",
        eng::Shape::box(shell.size() + glm::vec3(PROXY_GROWTH, 0.0f, PROXY_GROWTH)));
}

void Level::_strip_backdrop(eng::Node3D& inst) {
    for (auto* m : meshes_under(inst))
        m->set_cast_shadow(false);
    // Backdrops stand far from every street the courier rides: their lamps
    // would only cost light slots.
    for (auto* light : eng::find_all_of_type<eng::OmniLight3D>(inst)) {
        std::erase_if(lamps,
                      [&](const NodeRef<eng::OmniLight3D>& l) { return l.address() == light; });
        light->queue_free();
    }
}

void Level::_far(eng::GeometryInstance3D& mesh, FarClass c) {
    far_.emplace_back(NodeRef<eng::GeometryInstance3D>(&mesh), c);
}

}  // namespace game
