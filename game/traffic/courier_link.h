#pragma once
// What traffic knows of the courier: the node it stands on (for where it
// is) and a hook that tells how it moves and whether it is down. Traffic
// knocks the courier down through a signal the play scene connects to the
// courier; until the courier reports the fall itself, the link holds it
// down for the fall's length, so two cars in one tick, or a car and the
// tram, cannot knock it down twice.
#include <functional>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/scene/node3d.h"
#include "game/level/node_ref.h"

namespace game {

struct CourierState {
    bool riding = false;  // on any vehicle, not on foot
    float speed = 0.0f;   // m/s; negative when reversing
    bool down = false;    // lying after a fall
    // How far its vehicle reaches out past a rider's (the e-car's bonnet):
    // a driver stops that much sooner.
    float reach = 0.0f;
};

class CourierLink {
  public:
    void set(eng::Node3D* node, std::function<CourierState()> state) {
        node_ = NodeRef<eng::Node3D>(node);
        state_ = std::move(state);
    }
    // The courier's ground point (x, z), none while there is no courier.
    std::optional<glm::vec2> ground_pos() const;
    // Its motion as the hook tells it; standing on foot without a hook.
    CourierState state() const;
    bool down() const { return held_down_ > 0.0 || state().down; }

    // Holds the courier down for `seconds` (a knock just sent).
    void hold_down(double seconds) { held_down_ = seconds; }
    void tick(double delta) { held_down_ = held_down_ > delta ? held_down_ - delta : 0.0; }

  private:
    NodeRef<eng::Node3D> node_;
    std::function<CourierState()> state_;
    double held_down_ = 0.0;
};

}  // namespace game
