/*
 * Runs a bird as three states: Peck turns to Fly when the courier is near, Fly to Return when its
 * time is up, and Return to Peck at home. timer_ serves two of them, as the pause before the next
 * turn and as the flight time left. The bird and the courier must be given in the same space.
 */
#include "game/city/pigeon.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/scene/mesh_instance3d.h"

namespace game {

namespace {

constexpr float BODY_RADIUS = 0.12f, BODY_HEIGHT = 0.2f, BODY_Y = 0.12f;
constexpr float HEAD_RADIUS = 0.06f, HEAD_HEIGHT = 0.12f, HEAD_Z = 0.1f;
// A bird is a few pixels across: the fewest faces that still read round.
constexpr int PIGEON_SEGMENTS = 8, PIGEON_RINGS = 4;

}  // namespace

PigeonMeshes PigeonMeshes::make() {
    auto grey = std::make_shared<eng::StandardMaterial>();
    grey->name = "pigeon";
    grey->albedo = eng::color_from_hex("#8a8f9c");
    return {eng::make_sphere(BODY_RADIUS, BODY_HEIGHT, PIGEON_SEGMENTS, PIGEON_RINGS, grey),
            eng::make_sphere(HEAD_RADIUS, HEAD_HEIGHT, PIGEON_SEGMENTS, PIGEON_RINGS, grey)};
}

Pigeon::Pigeon(const PigeonMeshes& meshes, glm::vec3 home, float yaw, float timer)
    : eng::Node3D("Pigeon"), home_(home), timer_(timer) {
    add<eng::MeshInstance3D>("Body", meshes.body)->set_position({0.0f, BODY_Y, 0.0f});
    head_ = add<eng::MeshInstance3D>("Head", meshes.head);
    head_->set_position({0.0f, HEAD_Y, HEAD_Z});
    set_position(home);
    face(yaw);
}

bool Pigeon::head_down() const {
    return head_->position().y < HEAD_Y;
}

void Pigeon::step(float delta, std::optional<glm::vec3> courier, eng::Rng& rng) {
    switch (state_) {
        case State::Peck:
            peck(delta, courier, rng);
            break;
        case State::Fly:
            fly(delta);
            break;
        case State::Return:
            go_home(delta, courier);
            break;
    }
}

void Pigeon::peck(float delta, std::optional<glm::vec3> courier, eng::Rng& rng) {
    timer_ -= delta;
    // The timer counts down, so the head is low for the last 0.15 s of each 0.6 s: at 1.3 s the
    // remainder is 0.1 and it is down, at 1.0 s it is 0.4 and up.
    const bool down = timer_ > 0.0f && std::fmod(timer_, PECK_EVERY) < PECK_DOWN;
    head_->set_position({0.0f, HEAD_Y - (down ? PECK_DIP : 0.0f), HEAD_Z});
    // A bird back from a flight lands with its timer spent, so its first peck draws a new pause
    // and heading.
    if (timer_ <= 0.0f) {
        timer_ = static_cast<float>(rng.randf_range(PAUSE_MIN, PAUSE_MAX));
        face(yaw_ + static_cast<float>(rng.randf_range(-TURN_MAX, TURN_MAX)));
    }
    if (!courier_near(courier)) return;
    glm::vec3 away = position() - *courier;
    away.y = 0.0f;
    // A courier right on top of the bird gives no direction: it flies off
    // the way it faces.
    away = glm::length(away) > 1e-4f ? glm::normalize(away)
                                     : glm::vec3(std::sin(yaw_), 0.0f, std::cos(yaw_));
    // Over the four seconds of flight this comes to 16 m out and 14 m up.
    vel_ = away * FLEE_SPEED + glm::vec3(0.0f, CLIMB_SPEED, 0.0f);
    timer_ = FLIGHT_SECONDS;
    state_ = State::Fly;
    // The flight may begin in mid-peck, and the other states do not move the head.
    head_->set_position({0.0f, HEAD_Y, HEAD_Z});
}

void Pigeon::fly(float delta) {
    set_position(position() + vel_ * delta);
    face(std::atan2(vel_.x, vel_.z));
    timer_ -= delta;
    if (timer_ <= 0.0f) state_ = State::Return;
}

void Pigeon::go_home(float delta, std::optional<glm::vec3> courier) {
    const glm::vec3 to_home = home_ - position();
    const float dist = glm::length(to_home);
    // Tested before the courier, so a bird this close lands in any case; it also keeps dist above
    // zero for the division below.
    if (dist < HOME_REACH) {
        set_position(home_);
        state_ = State::Peck;
        return;
    }
    if (courier_near(courier)) return;
    // Capped at dist so that a long frame cannot carry the bird past home.
    const float step = std::min(RETURN_SPEED * delta, dist);
    set_position(position() + to_home / dist * step);
    // Straight above home there is no heading to take, so the old yaw stays.
    if (to_home.x != 0.0f || to_home.z != 0.0f) face(std::atan2(to_home.x, to_home.z));
}

void Pigeon::face(float yaw) {
    yaw_ = yaw;
    set_yaw(yaw);
}

bool Pigeon::courier_near(std::optional<glm::vec3> courier) const {
    return courier && glm::length(position() - *courier) < SCARE_DISTANCE;
}

}  // namespace game
