/*
 * Sets up a small lit scene around one model for taking its icon. build loads the model, stands it
 * centred on the origin, turns it and fits the camera distance to its bounds; set_background then
 * writes to the world build created, so build must succeed first.
 */
#include "icon_scene.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/model/model_cache.h"
#include "engine/render/color.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/omni_light3d.h"

namespace icon_gen {

namespace {

constexpr float FOV = 30.0f;
constexpr float TURN = 0.6f;  // radians: a three-quarter view

void light(eng::World3D& w, const char* name, const char* colour, float energy, float pitch,
           float yaw) {
    auto* l = w.add<eng::DirectionalLight3D>(name);
    l->color = glm::vec3(eng::color_from_hex(colour));
    l->energy = energy;
    l->set_rotation_euler({glm::radians(pitch), glm::radians(yaw), 0.0f});
    l->shadow_enabled = false;
}

}  // namespace

bool IconScene::build(const std::string& model_path, bool is_vehicle) {
    auto asset = eng::ModelCache::load(model_path);
    if (!asset || asset->aabb.empty()) return false;
    world_ = tree_.root()->add<eng::World3D>("World");
    eng::Environment& env = world_->world().environment;
    env.background = eng::Environment::Background::Color;
    env.ambient_color = glm::vec3(eng::color_from_hex("#ffe3c2"));
    env.ambient_energy = 0.9f;
    env.tonemap = eng::ToneMapping::Aces;
    env.exposure = 1.15f;
    light(*world_, "Key", "#fff1dc", 1.6f, -40.0f, 35.0f);
    light(*world_, "Rim", "#ffb36b", 0.8f, -20.0f, 200.0f);

    auto* model = static_cast<eng::Node3D*>(world_->add_child(asset->instantiate()));
    // The model's own lamps are hidden so that they do not add to the key and rim lights.
    for (auto* l : eng::find_all_of_type<eng::OmniLight3D>(*model))
        l->set_visible(false);
    // Vehicles show bare; their upgrade parts have pictures of their own.
    if (is_vehicle)
        for (eng::Node* n : eng::find_by_prefix(*model, "ACC_"))
            if (auto* n3 = dynamic_cast<eng::Node3D*>(n)) n3->set_visible(false);
    const eng::Aabb& box = asset->aabb;
    glm::vec3 c = box.center();
    // Centres the box in x and z and puts its underside at y 0. The yaw goes on a parent node
    // because turning the model itself would pivot it about its own origin and swing an off-centre
    // box aside.
    model->set_position({-c.x, -box.min.y, -c.z});
    auto* turn =
        static_cast<eng::Node3D*>(world_->add_child(std::make_unique<eng::Node3D>("Turn")));
    // release gives up ownership without deleting, so the raw pointer stays valid until the new
    // unique_ptr takes it.
    world_->remove_child(model).release();
    turn->add_child(std::unique_ptr<eng::Node>(model));
    turn->set_yaw(TURN);

    glm::vec3 size = box.size();
    float extent = std::max({size.x, size.y, size.z});
    // A factor of 0.5 would just fit the largest side; 0.62 leaves a margin. An extent of 2 gives
    // 2 / 0.268 * 0.62, about 4.6.
    float dist = extent / std::tan(glm::radians(FOV) * 0.5f) * 0.62f;
    auto* cam = world_->add<eng::Camera3D>("Camera");
    cam->fov = FOV;
    cam->set_position({0, 0.55f * size.y + 0.18f * dist, dist});
    cam->look_at({0, 0.42f * size.y, 0});
    cam->make_current();
    return true;
}

void IconScene::set_background(const glm::vec3& colour) {
    world_->world().environment.background_color = colour;
}

}  // namespace icon_gen
