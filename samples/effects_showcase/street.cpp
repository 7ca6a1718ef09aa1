/*
 * Lays out one fixed street under the given parent and hands back pointers to the courier, the
 * camera and the lamp lights. Ground and pavements are made from primitives, while houses and
 * props are instances of cached models. The street runs toward -z with its middle at x = 0, and
 * both house rows are spaced from the bounds of their models. A model that fails to load is left
 * out, so the courier may be null and the lamp list short or empty, but the camera is set in every
 * case.
 */
#include "street.h"

#include <glm/trigonometric.hpp>
#include <string>

#include "engine/model/model_cache.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/scene/blob_shadow.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/omni_light3d.h"

namespace {

constexpr float FRONT = 8.0f;  // the houses' fronts stand this far from the middle

// Returns null when the model can't be loaded, so a result must be tested before use. The angle is
// in degrees here and turned to radians for the node.
eng::Node3D* place(eng::Node3D& parent, const std::string& ref, glm::vec3 at, float yaw_deg) {
    auto asset = eng::ModelCache::load_data(ref);
    if (!asset) return nullptr;
    auto* n = static_cast<eng::Node3D*>(parent.add_child(asset->instantiate()));
    n->set_position(at);
    n->set_yaw(glm::radians(yaw_deg));
    return n;
}

eng::MeshInstance3D* slab(eng::Node3D& parent, glm::vec3 size, glm::vec3 at, const char* hex) {
    auto m = std::make_shared<eng::StandardMaterial>();
    m->albedo = eng::color_from_hex(hex);
    auto* s = parent.add<eng::MeshInstance3D>("Slab", eng::make_box(size, m));
    s->set_position(at);
    return s;
}

// A row of houses along one side, their fronts toward the street.
void houses(eng::Node3D& parent, const std::vector<const char*>& names, float side) {
    // The near edge of the next house. A 10 m wide house at 6 gets its middle at 1 and ends at -4,
    // and the next one starts at -5.5.
    float z = 6.0f;
    for (const char* name : names) {
        std::string ref = std::string("assets/buildings/") + name + ".gltf";
        auto asset = eng::ModelCache::load_data(ref);
        // A missing model takes no room, because z has not moved yet: the next house closes the
        // gap.
        if (!asset) continue;
        const eng::Aabb& box = asset->aabb;
        float width = box.size().x;
        // Yaw +90 turns the front (+z) toward +x: the left side faces right.
        float x = side < 0.0f ? -FRONT - box.max.z : FRONT + box.max.z;
        float along = z - width * 0.5f;
        // The quarter turn lays the model's x axis along the street, reversed on the left side.
        // Its off-centre amount is therefore added on the left and taken off on the right, so the
        // house sits in the middle of its stretch either way.
        place(parent, ref, {x, 0.0f, along + (side < 0 ? box.center().x : -box.center().x)},
              side < 0.0f ? 90.0f : -90.0f);
        z -= width + 1.5f;
    }
}

}  // namespace

Street build_street(eng::Node3D& parent) {
    Street s;
    auto ground = std::make_shared<eng::StandardMaterial>();
    ground->albedo = eng::color_from_hex("#6f6f6a");
    // Cut into 2 m cells, as the districts' ground is, so lamps lit per
    // vertex still make round pools.
    auto* road = parent.add<eng::MeshInstance3D>("Ground", eng::make_plane({120, 160}, ground, 59));
    road->set_position({0, 0, -40});
    // Each slab covers 4.8 to 8.0 m from the middle, ending where the house fronts begin. Its top
    // lies at 0.16, the height at which the lamps, trees and bench are placed.
    for (float side : {-1.0f, 1.0f})
        slab(parent, {3.2f, 0.16f, 120}, {side * 6.4f, 0.08f, -40}, "#a9a59c");
    houses(
        parent,
        {"house_coral", "house_cream", "house_mint", "restaurant_burger", "house_sky", "house_sun"},
        -1.0f);
    houses(parent,
           {"house_lilac", "house_pink", "restaurant_coffee", "house_brick", "house_turq",
            "house_stone"},
           1.0f);
    // Lamp pairs stand at z = 2, -12, -26, -40 and -54, with a birch on the left halfway to the
    // next pair.
    for (int i = 0; i < 5; ++i) {
        float z = 2.0f - 14.0f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f})
            if (auto* lamp = place(parent, "assets/props/lamp_post.gltf", {side * 5.3f, 0.16f, z},
                                   side < 0 ? 90.0f : -90.0f))
                for (auto* l : eng::find_all_of_type<eng::OmniLight3D>(*lamp))
                    s.lamps.push_back(l);
        place(parent, "assets/props/tree_birch.gltf", {-6.8f, 0.16f, z - 7.0f}, 30.0f * i);
    }
    place(parent, "assets/props/bench.gltf", {6.9f, 0.16f, -9.0f}, -90.0f);
    place(parent, "assets/props/trash_bin.gltf", {6.9f, 0.16f, -6.5f}, 0.0f);
    place(parent, "assets/props/fountain.gltf", {-2.5f, 0.0f, -20.0f}, 0.0f);

    s.courier = place(parent, "assets/characters/courier_m.gltf", {0.4f, 0.0f, -3.5f}, 180.0f);
    // The shadow takes a reference, so a courier that failed to load has to be skipped.
    if (s.courier) eng::add_blob_shadow(*s.courier, 0.4f);
    s.camera = parent.add<eng::Camera3D>("Camera");
    s.camera->fov = 68.0f;
    s.camera->near = 0.08f;
    s.camera->far = 900.0f;
    s.camera->set_position({1.2f, 2.8f, 1.2f});
    // Aiming depends on where the camera stands, so the position must be set first.
    s.camera->look_at({0.2f, 1.3f, -8.0f});
    s.camera->make_current();
    return s;
}
