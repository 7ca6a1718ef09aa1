/*
 * Builds one sunlit scene and the view of it. The constructor sets the sky and sun, place() adds
 * models and grows a shared bounding box, and frame() sizes the ground and aims the camera from
 * that box. So frame() belongs after the last place(); a model added later would not count in the
 * view. pose() and dress() keep nothing in the stage and accept the nullptr that a failed place()
 * returns.
 */
#include "stage.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/model/animation_player.h"
#include "engine/model/model_cache.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/omni_light3d.h"

namespace gallery {

Stage::Stage() {
    world_ = tree_.root()->add<eng::World3D>("World");
    eng::Environment& env = world_->world().environment;
    env.background = eng::Environment::Background::Sky;
    env.sky.top_color = glm::vec3(eng::color_from_hex("#7ec3e8"));
    env.sky.horizon_color = glm::vec3(eng::color_from_hex("#fbf3e2"));
    env.sky.ground_horizon_color = env.sky.horizon_color;
    env.sky.ground_bottom_color = glm::vec3(eng::color_from_hex("#d8d0bc"));
    env.ambient_color = glm::vec3(eng::color_from_hex("#ffe9d0"));
    env.ambient_energy = 0.75f;
    env.tonemap = eng::ToneMapping::Filmic;
    env.exposure = 1.1f;
    env.white = 5.0f;
    auto* sun = world_->add<eng::DirectionalLight3D>("Sun");
    sun->color = glm::vec3(eng::color_from_hex("#fff1dc"));
    sun->energy = 1.3f;
    sun->set_rotation_euler({glm::radians(-50.0f), glm::radians(35.0f), 0.0f});
    sun->shadow_enabled = true;
}

eng::Node3D* Stage::place(const std::string& path, const glm::vec3& pos, float yaw) {
    auto file = eng::data_path(path);
    auto asset = file ? eng::ModelCache::load(file->string()) : nullptr;
    if (!asset) {
        eng::log_warn("gallery: cannot load " + path);
        return nullptr;
    }
    auto* model = static_cast<eng::Node3D*>(world_->add_child(asset->instantiate()));
    model->set_position(pos);
    model->set_yaw(yaw);
    // Lamps that come with the model are hidden, which leaves the light to the stage's own sun and
    // ambient colour.
    for (auto* l : eng::find_all_of_type<eng::OmniLight3D>(*model))
        l->set_visible(false);
    if (!asset->aabb.empty()) {
        // A turned model still fits in the box of its corners' reach.
        float r = std::max({std::abs(asset->aabb.min.x), std::abs(asset->aabb.max.x),
                            std::abs(asset->aabb.min.z), std::abs(asset->aabb.max.z)});
        eng::Aabb placed{pos + glm::vec3(-r, asset->aabb.min.y, -r),
                         pos + glm::vec3(r, asset->aabb.max.y, r)};
        bounds_.merge(placed);
    }
    return model;
}

// Seeks only once play() has accepted the clip, then stops the player's processing so that later
// frames don't move past t. Without a player or the clip, the model stays as it was.
void Stage::pose(eng::Node3D* model, const std::string& clip, float t) {
    if (!model) return;
    auto* player = eng::find_typed<eng::AnimationPlayer>(*model, "AnimationPlayer");
    if (player && player->play(clip)) {
        player->seek(t);
        player->set_process(false);
    }
}

// Compares whole names, so `keep` holds entries with their prefix. Kept nodes are also switched
// on, so a second call with another list swaps the outfit, and an empty list hides both groups.
void Stage::dress(eng::Node3D* model, const std::vector<std::string>& keep) {
    if (!model) return;
    for (const char* prefix : {"ACC_", "HELD_"})
        for (eng::Node* n : eng::find_by_prefix(*model, prefix))
            if (auto* n3 = dynamic_cast<eng::Node3D*>(n))
                n3->set_visible(std::find(keep.begin(), keep.end(), n->name()) != keep.end());
}

void Stage::frame(float yaw_deg, float pitch_deg, float fov_deg) {
    auto ground_mat = std::make_shared<eng::StandardMaterial>();
    ground_mat->albedo = eng::color_from_hex("#d8d0bc");
    // An empty stage is framed as a radius of 2 around the origin.
    glm::vec3 c = bounds_.empty() ? glm::vec3(0) : bounds_.center();
    float radius = bounds_.empty() ? 2.0f : glm::length(bounds_.size()) * 0.5f;
    auto* ground = world_->add<eng::MeshInstance3D>(
        "Ground", eng::make_disc(radius * 4.0f, 0.0f, 48, ground_mat));
    ground->set_position({c.x, -0.002f, c.z});
    auto* cam = world_->add<eng::Camera3D>("Camera");
    cam->fov = fov_deg;
    // At radius / tan(fov / 2) the radius spans half the view angle; 0.72 then moves the camera
    // closer. Radius 2 at 35 degrees gives 6.34, then 4.57.
    float dist = radius / std::tan(glm::radians(fov_deg) * 0.5f) * 0.72f;
    cam->far = std::max(300.0f, dist * 4.0f);
    float yaw = glm::radians(yaw_deg), pitch = glm::radians(pitch_deg);
    // Points from the centre to the eye, so a negative pitch raises the camera: yaw 0 and pitch
    // -30 give (0, 0.5, 0.87).
    glm::vec3 dir(std::sin(yaw) * std::cos(pitch), -std::sin(pitch),
                  std::cos(yaw) * std::cos(pitch));
    cam->set_position(c + dir * dist);
    cam->look_at(c);
    cam->make_current();
}

}  // namespace gallery
