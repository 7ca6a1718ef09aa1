#pragma once
// CourierAnimator: makes the courier's model, the vehicle under it and the
// sounds of moving follow what the courier does: the clip and its rate for
// the mode and speed, footsteps, the pedal and motor loops, the wheels,
// handlebar and crank, the battery lamp, the held box, and the fall from
// tumble to getting up. While the courier is busy the action clip whoever
// made it busy started keeps playing.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "engine/scene/node3d.h"
#include "game/level/node_ref.h"

namespace game {

class Player;

class CourierAnimator {
  public:
    static constexpr float ANIM_WALK_SPEED = 0.993f;  // m/s at rate 1 of "walk"
    static constexpr float ANIM_RUN_SPEED = 2.274f;   // m/s at rate 1 of "run"
    static constexpr float CRANK_M = 3.6f;            // m ridden per crank turn
    static constexpr float STEP_LEN = 0.8f;           // m walked per footstep
    static constexpr float BLEND = 0.18f;

    // One-shots and loops: name, volume 0 ... 1, pitch. Sfx unless replaced.
    struct Sounds {
        std::function<void(std::string_view, float, float)> play;
        std::function<void(std::string_view, float, float)> loop;
    };

    CourierAnimator();

    // `phone_open`: the phone screen is on top; `battery`: 0 ... 100 (none:
    // full).
    void setup(Player& player, const bool* phone_open, const double* battery);

    // Starts `anim` on the courier's model with a short blend, unless it is
    // the clip already (then only when forced). The clip is remembered as
    // what the courier is doing even when the model lacks it; the model
    // plays only the clips it has.
    void play(std::string_view anim, bool force = false);

    // One physics tick after the courier has moved.
    void update(float delta);

    const std::string& clip() const { return clip_; }
    float rate() const { return rate_; }

    Sounds sounds;

  private:
    void _held_box(bool shown);
    void _fall_sequence(const Player& p);
    void _foot(const Player& p, float hs, float delta);
    void _bike(Player& p, float delta);
    void _motor(Player& p, float delta);
    void _set_rate(float rate);
    float _battery() const;

    NodeRef<Player> player_;
    const bool* phone_open_ = nullptr;
    const double* battery_ = nullptr;
    std::string clip_;
    float rate_ = 1.0f;
    float walked_ = 0.0f;
    float last_fallen_ = 0.0f;
    bool in_fall_ = false;
    // The model the held box was found in, and the box (the only held
    // thing carrying shows; the phone stays in the pocket).
    NodeRef<eng::Node3D> held_model_;
    NodeRef<eng::Node3D> held_box_;
    eng::Rng rng_{0x57e9};
};

}  // namespace game
