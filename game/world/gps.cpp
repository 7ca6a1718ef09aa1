/*
 * Picks the courier's current target and draws the way to it. tick() counts down and calls
 * update(), which asks the sources for a target, moves the pin, searches a route and hands it to
 * build_ribbon() to become a mesh. The target, path and ribbon are replaced together in update(),
 * so readers of target() and path() see a matching pair between ticks. setup() must come first;
 * until then tick() does nothing.
 */
#include "game/world/gps.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/scene/mesh_instance3d.h"
#include "game/courier/player.h"
#include "game/level/nav.h"

namespace game {

namespace {

// The cone swings around this height by PIN_BOB, from 2.9 to 3.5 above the target.
constexpr float PIN_HEIGHT = 3.2f;
constexpr float PIN_BOB = 0.3f;
constexpr double PIN_BOB_RATE = 4.0;  // radians a second: a bob every 1.6 s
constexpr float BEAM_HEIGHT = 8.0f;

// Culling is off so that the flat ribbon shows whichever way its triangles wind. Blending is
// switched on only for a colour with alpha below 1.
std::shared_ptr<eng::StandardMaterial> glow_material(glm::vec4 colour) {
    auto m = std::make_shared<eng::StandardMaterial>();
    m->albedo = colour;
    m->unshaded = true;
    m->cull = eng::CullMode::Disabled;
    if (colour.a < 1.0f) m->transparency = eng::Transparency::Alpha;
    return m;
}

// The switch has no default, so a compiler that checks enum switches can point out a newly added
// Mode. A mode without a case would take the foot routes.
NavMode route_mode(Mode mode) {
    switch (mode) {
        case Mode::BIKE:
            return NavMode::Bicycle;
        case Mode::SCOOTER:
            return NavMode::Scooter;
        case Mode::MOPED:
            return NavMode::Moped;
        case Mode::CAR:
            return NavMode::Ecar;
        case Mode::FOOT:
            break;
    }
    return NavMode::Foot;
}

}  // namespace

Gps::Gps() : eng::Node3D("Gps") {}
Gps::~Gps() = default;

void Gps::setup(Nav& nav, Player& player) {
    nav_ = &nav;
    player_ = &player;
    // line_ draws this same mesh object, so update() can clear and refill it without touching the
    // node.
    ribbon_ = std::make_shared<eng::Mesh>("gps_ribbon");
    line_ = add<eng::MeshInstance3D>("GpsLine", ribbon_);
    line_->set_cast_shadow(false);
    ribbon_material_ = glow_material({0.25f, 1.0f, 0.55f, 0.75f});

    pin_ = add<eng::Node3D>("GpsPin");
    auto cone = std::make_shared<eng::StandardMaterial>();
    cone->albedo = {0.3f, 1.0f, 0.6f, 1.0f};
    cone->emission_enabled = true;
    cone->emission = {0.2f, 0.9f, 0.5f};
    cone->emission_energy = 0.6f;
    auto* c =
        pin_->add<eng::MeshInstance3D>("Cone", eng::make_cylinder(0.7f, 0.0f, 1.2f, 12, cone));
    c->set_cast_shadow(false);
    cone_ = c;
    auto* beam = pin_->add<eng::MeshInstance3D>(
        "Beam",
        eng::make_cylinder(0.35f, 0.35f, BEAM_HEIGHT, 8, glow_material({0.3f, 1.0f, 0.6f, 0.18f})));
    beam->set_cast_shadow(false);
    // Raised by half its height, 4, so that the beam stands from the target up to 8 instead of
    // reaching into the ground.
    beam->set_position({0.0f, BEAM_HEIGHT * 0.5f, 0.0f});
    pin_->set_visible(false);
}

void Gps::tick(double delta) {
    if (!nav_) return;
    clock_ += delta;
    next_update_ -= delta;
    if (next_update_ <= 0.0) {
        // Set afresh rather than added to, so one long frame causes a single update and not
        // several to catch up.
        next_update_ = EVERY;
        update();
    }
    if (pin_->is_visible())
        cone_->set_position(
            {0.0f, PIN_HEIGHT + PIN_BOB * static_cast<float>(std::sin(clock_ * PIN_BOB_RATE)),
             0.0f});
}

void Gps::update() {
    target_.reset();
    for (const Source& source : sources)
        if (source && (target_ = source())) break;
    // A door the GPS does not know: the courier must find the house number.
    if (target_ && target_->kind == "door" && target_->order && target_->order->flags.no_gps) {
        player_->hint("no_gps", "GPS не знает этот корпус! Ищи большой номер на стене дома.", 20.0);
        target_.reset();
    }
    // Cleared before the early return, or the old ribbon would stay on the ground once the target
    // is gone.
    ribbon_->clear();
    if (!target_) {
        pin_->set_visible(false);
        path_.clear();
        return;
    }
    pin_->set_visible(true);
    pin_->set_global_position(target_->pos);
    path_ = nav_->path(player_->global_position(), target_->pos, route_mode(player_->mode));
    // With fewer than two points there is no stretch to draw; the pin still marks the target.
    if (path_.size() >= 2) build_ribbon();
}

void Gps::build_ribbon() {
    std::vector<eng::Vertex> vertices;
    std::vector<uint32_t> indices;
    const glm::vec3 lift(0.0f, RIBBON_LIFT, 0.0f);
    // Written as i + 1 < size because size() - 1 would wrap around on an empty path. Each stretch
    // becomes its own four-cornered strip, not joined at the bends.
    for (size_t i = 0; i + 1 < path_.size(); ++i) {
        // The first stretch starts at the courier rather than at the route's first point, so the
        // ribbon begins underfoot.
        glm::vec3 a = (i == 0 ? player_->global_position() : path_[i]) + lift;
        glm::vec3 b = path_[i + 1] + lift;
        glm::vec2 along(b.x - a.x, b.z - a.z);
        float length = glm::length(along);
        // Skips stretches with almost no length on the ground, including purely vertical ones; the
        // division below would otherwise be by zero or nearly so.
        if (length < 0.01f) continue;
        along /= length;
        // The ground direction turned by a quarter. For along (1, 0) this is (0, 0, 0.32), so the
        // strip reaches 0.32 to each side and is 0.64 wide.
        glm::vec3 side = glm::vec3(-along.y, 0.0f, along.x) * RIBBON_HALF_WIDTH;
        auto base = static_cast<uint32_t>(vertices.size());
        for (glm::vec3 p : {a - side, a + side, b + side, b - side})
            vertices.push_back({.pos = p});
        // Two triangles share the diagonal from a - side to b + side. The second strip has base 4
        // and adds 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!vertices.empty())
        ribbon_->add_surface(std::move(vertices), std::move(indices), ribbon_material_);
}

}  // namespace game
