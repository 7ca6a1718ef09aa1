/*
 * Builds a small 3D scene that is drawn off-screen and frames one model at a time. The constructor
 * makes the lights, a holder node and a camera, and show() measures the new model, hangs it under
 * the holder and places the camera from the measured size. turn() rotates the holder alone, so the
 * model spins while the camera and the lights stay still.
 */
#include "game/ui/garage_preview.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/render/color.h"
#include "engine/render/effect_budget.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/geometry_instance3d.h"
#include "engine/scene/node_search.h"

namespace game {

namespace {

void garage_light(eng::Node3D& view, const char* colour, float energy, float pitch, float yaw) {
    auto* l = view.add<eng::DirectionalLight3D>("Light");
    l->color = glm::vec3(eng::color_from_hex(colour));
    l->energy = energy;
    l->set_rotation_euler({glm::radians(pitch), glm::radians(yaw), 0.0f});
}

// Where `node` sits in `model`'s space; null when a hidden node lies on the
// way up (a helmet not worn does not widen the frame).
std::optional<eng::Transform3D> placement_in(const eng::Node& node, const eng::Node3D& model) {
    eng::Transform3D t;
    for (const eng::Node* n = &node; n && n != &model; n = n->parent()) {
        if (const auto* n3 = dynamic_cast<const eng::Node3D*>(n)) {
            if (!n3->is_visible()) return std::nullopt;
            // The parent's transform goes on the left, so each step up wraps what was gathered
            // below it. The walk stops before `model`, which keeps the model's own transform out
            // of the result.
            t = n3->transform() * t;
        }
    }
    return t;
}

}  // namespace

GaragePreview::GaragePreview(bool low_end) : eng::OffscreenView3D("GaragePreview", SIZE) {
    set_msaa(eng::view_msaa(4, low_end));
    // The garage's picture hides the street: no need to draw it meanwhile.
    set_covers_window(true);
    eng::Environment& env = world().environment;
    env.background = eng::Environment::Background::Transparent;
    env.ambient_color = glm::vec3(eng::color_from_hex("#ffe3c2"));
    env.ambient_energy = 0.9f;
    env.tonemap = eng::ToneMapping::Aces;
    env.exposure = 1.15f;
    garage_light(*this, "#fff1dc", 1.6f, -40.0f, 35.0f);
    garage_light(*this, "#ffb36b", 0.8f, -20.0f, 200.0f);
    holder_ = add<eng::Node3D>("Turntable");
    camera_ = add<eng::Camera3D>("Camera");
    camera_->fov = FOV;
}

eng::Aabb GaragePreview::model_bounds(const eng::Node3D& model) {
    eng::Aabb box;
    for (auto* mesh : eng::find_all_of_type<eng::GeometryInstance3D>(model))
        if (auto t = placement_in(*mesh, model)) box.merge(mesh->local_aabb().transformed(*t));
    return box;
}

void GaragePreview::show(std::unique_ptr<eng::Node3D> model) {
    if (model_) model_->queue_free();
    model_ = nullptr;
    if (!model) return;
    bounds_ = model_bounds(*model);
    // An empty model (its file missing) still gets a sensible camera.
    eng::Aabb box =
        bounds_.empty() ? eng::Aabb::from_center_size({0, 0.5f, 0}, glm::vec3(1.0f)) : bounds_;
    glm::vec3 c = box.center(), s = box.size();
    // Puts the middle of the box's floor on the holder's origin, which is the axis turn() spins
    // about. A box with x from 1 to 3 and its bottom at -0.5 is moved by -2 in x and by +0.5 in y.
    model->set_position({-c.x, -box.min.y, -c.z});
    model_ = static_cast<eng::Node3D*>(holder_->add_child(std::move(model)));
    float size = std::max({s.x, s.y, s.z});
    // The longest side sets the distance: a side of 2 gives 2 / tan(15°) * 0.62, about 4.63.
    float dist = size / std::tan(glm::radians(FOV * 0.5f)) * 0.62f;
    camera_->set_position({0.0f, 0.55f * s.y + 0.18f * dist, dist});
    camera_->look_at({0.0f, 0.42f * s.y, 0.0f});
}

void GaragePreview::turn(float angle) {
    holder_->set_yaw(angle);
}

}  // namespace game
