/*
 * Builds vehicle nodes from shelved assets and animates them afterwards. make_from moves the
 * instance's children under a VehicleModel, strips the static bodies and then collects the part
 * pointers, which spin, battery_color and lights use without another search. spin builds on the
 * rotations already on the nodes, so each call must pass only the time since the last one.
 */
#include "game/models/vehicles.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/model/model_asset.h"
#include "engine/model/model_collision.h"
#include "engine/physics/physics_body_3d.h"
#include "engine/render/material.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/omni_light3d.h"
#include "game/core/tables.h"
#include "game/models/model_shelf.h"

namespace game {

namespace {

constexpr float STEER_MAX = 0.45f;  // radians at full lock
constexpr float STEER_EASE = 0.2f;  // share of the way to the target per call
constexpr double LAMP_ENERGY = 2.0;
constexpr uint64_t BLINK_MS = 300;

// Created on the first request and shared by every make call.
ModelShelf& vehicle_shelf() {
    static ModelShelf s("assets/vehicles", "vehicle");
    return s;
}

// Static bodies of a model, whether still shapes or already bodies.
bool is_static_body(const eng::Node& n) {
    if (dynamic_cast<const eng::StaticBody3D*>(&n)) return true;
    auto* c = dynamic_cast<const eng::ModelCollision*>(&n);
    // A collision node counts only when it has a shape and that shape is static; others stay in
    // the model.
    return c && c->shape() && c->shape()->body == eng::CollisionBody::Static;
}

// Not descending into a removed body: its own children go with it.
void strip_static_bodies(eng::Node& node) {
    // The index moves on only when a child stays, because a removal shifts the next child into
    // slot i.
    for (size_t i = 0; i < node.child_count();) {
        eng::Node* c = node.child(i);
        if (is_static_body(*c)) {
            node.remove_child(c);
        } else {
            strip_static_bodies(*c);
            ++i;
        }
    }
}

void set_shown(eng::Node& root, std::string_view name, bool on) {
    if (auto* n = eng::find_typed<eng::Node3D>(root, name)) n->set_visible(on);
}

}  // namespace

std::unique_ptr<VehicleModel> Vehicles::make(std::string_view kind) {
    // This shared pointer keeps the asset alive while make_from works on the raw one.
    auto asset = vehicle_shelf().get(kind);
    return make_from(asset.get(), kind);
}

std::unique_ptr<VehicleModel> Vehicles::make_from(const eng::ModelAsset* asset,
                                                  std::string_view kind) {
    auto model = std::make_unique<VehicleModel>(std::string(kind));
    // Kinds the courier cannot own (tram, traffic) roll on the bicycle's row.
    const VehKind* row = find_veh(kind);
    model->wheel_radius = static_cast<float>(row ? row->r : VEH.front().r);
    if (asset) {
        std::unique_ptr<eng::Node3D> inst = asset->instantiate();
        // Always taking child 0 keeps the children in order, and the loop ends because each pass
        // shortens the list.
        while (inst->child_count() > 0)
            model->add_child(inst->remove_child(inst->child(0)));
    }
    // Must run before find_parts, so that no collected pointer leads into a removed body.
    strip_static_bodies(*model);
    model->find_parts();
    for (eng::OmniLight3D* l : model->lights) {
        l->set_visible(false);
        l->shadow_enabled = false;
    }
    return model;
}

void Vehicles::apply_upgrades(VehicleModel& model, const Game& game) {
    if (!eng::find_typed<eng::Node3D>(model, "ACC_rack")) return;
    set_shown(model, "ACC_rack", game.upgrade_level("rack") > 0);
    set_shown(model, "ACC_wide_tires", game.upgrade_level("tires") > 0);
    set_shown(model, "ACC_headlight", game.upgrade_level("headlight") > 0);
}

void Vehicles::spin(VehicleModel& model, float speed, float steer, float delta, float crank_rate) {
    // A radius of zero would divide by zero and a negative one would roll the wheels backwards, so
    // 0.3 m takes its place.
    const float r = model.wheel_radius > 0.0f ? model.wheel_radius : 0.3f;
    // The angle is the distance over the radius: 3 m/s for 0.02 s on a 0.3 m wheel gives 0.2
    // radians.
    const glm::quat roll = glm::angleAxis(speed / r * delta, glm::vec3(1, 0, 0));
    // Each call multiplies onto the last rotation, so normalising keeps rounding errors from
    // building up.
    for (eng::Node3D* w : model.wheels)
        w->set_rotation(glm::normalize(w->rotation() * roll));
    if (model.steer) {
        float target = std::clamp(steer, -1.0f, 1.0f) * STEER_MAX;
        // Covers a fifth of what is left: at full lock from straight ahead the angle goes 0.09,
        // 0.162, 0.2196 and so on toward 0.45.
        model.steer_angle += (target - model.steer_angle) * STEER_EASE;
        // Rebuilt from the rest turn each time, so nothing accumulates; the rest turn stands on
        // the left so that the steering goes about the node's own axis.
        model.steer->set_rotation(model.steer_rest *
                                  glm::angleAxis(model.steer_angle, glm::vec3(0, 1, 0)));
    }
    if (model.crank) {
        glm::quat turn =
            glm::angleAxis(crank_rate * glm::two_pi<float>() * delta, glm::vec3(1, 0, 0));
        model.crank->set_rotation(glm::normalize(model.crank->rotation() * turn));
    }
}

uint64_t Vehicles::run_ms() {
    // Set by the first call, which therefore returns about 0.
    static const auto start = std::chrono::steady_clock::now();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - start)
                                     .count());
}

void Vehicles::battery_color(VehicleModel& model, double battery, uint64_t time_ms) {
    eng::MeshInstance3D* lamp = model.battery_lamp;
    if (!lamp) return;
    // After the first call this finds the override made below, so the material is copied once per
    // lamp.
    auto mat = std::dynamic_pointer_cast<eng::StandardMaterial>(lamp->material_override());
    if (!mat) {
        // Its own material: the lamp of one vehicle must not recolour another's.
        const auto& own = lamp->mesh() && lamp->mesh()->surface_count() > 0
                              ? lamp->mesh()->surface_material(0)
                              : nullptr;
        auto std_own = std::dynamic_pointer_cast<eng::StandardMaterial>(own);
        // A lamp without a standard material on its first surface gets a default one, so the
        // colours below can still be set.
        mat = std_own ? std_own->duplicate() : std::make_shared<eng::StandardMaterial>();
        mat->emission_enabled = true;
        mat->emission_energy = static_cast<float>(LAMP_ENERGY);
        lamp->set_material_override(mat);
    }
    // The limits are exclusive: a charge of exactly 40 is already yellow and exactly 15 already
    // red.
    glm::vec3 c = battery > 40.0   ? rgb_hex(0x3bff6a)
                  : battery > 15.0 ? rgb_hex(0xffc72f)
                                   : rgb_hex(0xff3b2f);
    // At 700 ms the period is 2, even, so the colour drops to 30 percent; at 400 ms it is 1 and
    // the colour is full.
    if (battery <= 15.0 && (time_ms / BLINK_MS) % 2 == 0) c *= 0.3f;
    mat->albedo = glm::vec4(c, mat->albedo.a);
    mat->emission = c;
}

void Vehicles::lights(VehicleModel& model, bool on) {
    for (eng::OmniLight3D* l : model.lights)
        l->set_visible(on);
}

void Vehicles::clear_cache() {
    vehicle_shelf().clear();
}

}  // namespace game
