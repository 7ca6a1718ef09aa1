#pragma once
// CourierRig: the courier's camera, see-through props and animation, run
// every physics tick right after the courier has moved. World adds it next
// to the courier (after it, so it ticks after it) and calls setup; like the
// courier it does nothing until World has started.
#include "engine/core/node.h"
#include "game/courier/courier_animator.h"
#include "game/courier/prop_fader.h"
#include "game/level/node_ref.h"

namespace eng {
class PhysicsBody;
}

namespace game {

class CourierCamera;
class Level;
class Player;

// What World lends the rig; a missing one reads as noted.
struct RigLinks {
    Level* level = nullptr;                           // none: nothing to fade
    const bool* started = nullptr;                    // none: never started
    const bool* phone_open = nullptr;                 // none: the phone is closed
    const double* battery = nullptr;                  // none: full
    const eng::PhysicsBody* const* parked = nullptr;  // the parked vehicle's body
    bool low_end = false;                             // the low-end renderer draws
};

class CourierRig : public eng::Node {
  public:
    CourierRig();
    ~CourierRig() override;

    // Builds the camera behind `player` and makes it the one the world
    // draws with.
    void setup(Player& player, const RigLinks& links);

    CourierCamera& camera() const { return *camera_; }
    CourierAnimator& animator() { return animator_; }
    const PropFader& fader() const { return fader_; }

    // Depth of field for the current settings (also after they change).
    void apply_camera_fx();

    // Props stay solid while this is on.
    bool no_fade = false;

    void physics_process(double delta) override;

  private:
    RigLinks links_;
    NodeRef<Level> level_;
    CourierCamera* camera_ = nullptr;
    PropFader fader_;
    CourierAnimator animator_;
};

}  // namespace game
