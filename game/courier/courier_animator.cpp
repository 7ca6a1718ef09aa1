/*
 * Picks the courier's animation clip, playback rate and sounds each tick from the player's state.
 * update first settles the carried box and the fall clips, then, unless the player is busy, hands
 * over to the branch for the current mode. The branches request their clip every tick and rely on
 * play to leave one that is already set alone. clip_ and rate_ hold the last request, which the
 * fall sequence and the bicycle's cranks read back.
 */
#include "game/courier/courier_animator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/model/animation_player.h"
#include "game/audio/sfx.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/models/chars.h"
#include "game/models/vehicles.h"

namespace game {

namespace {
constexpr std::string_view HELD_BOX = "HELD_box";
}  // namespace

CourierAnimator::CourierAnimator() {
    sounds.play = [](std::string_view n, float v, float p) { Sfx::get().play(n, v, p); };
    sounds.loop = [](std::string_view n, float v, float p) { Sfx::get().set_loop(n, v, p); };
}

// Both pointers are kept and read later, so what they point to must outlive their use here. A null
// phone_open counts as closed, a null battery as 100.
void CourierAnimator::setup(Player& player, const bool* phone_open, const double* battery) {
    player_ = NodeRef<Player>(&player);
    phone_open_ = phone_open;
    battery_ = battery;
}

float CourierAnimator::_battery() const {
    return battery_ ? static_cast<float>(*battery_) : 100.0f;
}

void CourierAnimator::play(std::string_view anim, bool force) {
    Player* p = player_.get();
    eng::AnimationPlayer* ap = p && p->model() ? Chars::anim_player(*p->model()) : nullptr;
    bool has = ap && ap->has_animation(anim);
    // Others (mounting) may start clips on the model themselves; what it
    // plays is what counts.
    bool same = has ? ap->assigned() == anim : clip_ == anim;
    // Recorded even when the model lacks the clip, so the checks on clip_ elsewhere still follow
    // what was asked for.
    clip_ = anim;
    if (has && (force || !same)) ap->play(anim, BLEND);
}

void CourierAnimator::_set_rate(float rate) {
    rate_ = rate;
    Player* p = player_.get();
    if (eng::AnimationPlayer* ap = p && p->model() ? Chars::anim_player(*p->model()) : nullptr)
        ap->speed_scale = rate;
}

void CourierAnimator::update(float delta) {
    Player* p = player_.get();
    if (!p) return;
    _held_box(p->carrying && !p->riding());
    _fall_sequence(*p);
    // The box and the fall clips are handled above this return so that they work while busy.
    // Without it the mode branch would replace a fall clip in the same tick.
    if (p->busy > 0.0f) return;
    glm::vec3 v = p->character().velocity();
    float hs = glm::length(glm::vec2(v.x, v.z));
    switch (p->mode) {
        case Mode::FOOT:
            _foot(*p, hs, delta);
            break;
        case Mode::BIKE:
            _bike(*p, delta);
            break;
        default:
            _motor(*p, delta);
            break;
    }
}

void CourierAnimator::_held_box(bool shown) {
    Player* p = player_.get();
    eng::Node3D* model = p ? p->model() : nullptr;
    if (!model) return;
    // The child is searched for again only when the model changes; a model without the box leaves
    // held_box_ empty.
    if (held_model_.get() != model) {
        held_model_ = NodeRef<eng::Node3D>(model);
        held_box_ = NodeRef<eng::Node3D>(dynamic_cast<eng::Node3D*>(model->find_child(HELD_BOX)));
    }
    // Looked at every tick, not remembered: a new look or a rebuilt model
    // hides every held thing, and the box must come back while carrying.
    if (eng::Node3D* box = held_box_.get(); box && box->is_visible() != shown)
        box->set_visible(shown);
}

void CourierAnimator::_fall_sequence(const Player& p) {
    // A rise in fallen marks a new fall: going from 0.5 to 3.0 restarts the tumble, while 3.0 to
    // 2.9 carries on with it.
    bool new_fall = p.fallen > last_fallen_;
    last_fallen_ = p.fallen;
    if (p.fallen > 0.0f) {
        if (new_fall || !in_fall_) {
            in_fall_ = true;
            _set_rate(1.0f);
            play("fall_tumble", true);
        } else if (p.fallen < 1.0f) {
            // A forced play restarts the clip, so without this check getting up would begin anew
            // on every tick of the last second.
            if (clip_ != "get_up") play("get_up", true);
        } else if (clip_ == "fall_tumble") {
            const eng::AnimationPlayer* ap = p.model() ? Chars::anim_player(*p.model()) : nullptr;
            // Lying waits until the tumble has played out, or starts at once when there is no
            // animation player.
            if (!ap || !ap->is_playing()) play("lying", true);
        }
    } else if (in_fall_) {
        in_fall_ = false;
        play("idle", true);
    }
}

void CourierAnimator::_foot(const Player& p, float hs, float delta) {
    if (hs < 0.25f) {
        bool phone = phone_open_ && *phone_open_;
        play(phone ? "phone_check" : p.carrying ? "carry_idle" : "idle");
        _set_rate(1.0f);
    } else if (hs < 3.6f) {
        // Carrying wins over tiredness, so a tired courier with a box keeps the carry clip.
        const char* clip = p.carrying ? "carry" : p.stamina < 12.0f ? "tired_walk" : "walk";
        play(clip);
        // The tired clip is drawn with shorter steps, so it plays faster; the
        // rate follows the clip chosen now, also on the tick it changes.
        float stride = ANIM_WALK_SPEED * (clip_ == "tired_walk" ? 0.6f : 1.0f);
        // Matches the steps to the ground covered: at equal speed the tired clip runs 1 / 0.6,
        // about 1.67 times, as fast as the walk.
        _set_rate(hs / stride);
    } else {
        play("run");
        _set_rate(hs / ANIM_RUN_SPEED);
    }
    walked_ += hs * delta;
    // Distance also builds up in the air, so a step held back there sounds on the first tick back
    // on the floor.
    if (walked_ > STEP_LEN && p.character().is_on_floor()) {
        walked_ = 0.0f;
        sounds.play("step", 0.25f, static_cast<float>(rng_.randf_range(0.9, 1.1)));
    }
    // Silences the riding loops, since the branches that set their volume no longer run on foot.
    sounds.loop("pedal_loop", 0.0f, 1.0f);
    sounds.loop("motor_loop", 0.0f, 1.0f);
}

void CourierAnimator::_bike(Player& p, float delta) {
    float s = std::abs(p.speed);
    if (s < 0.3f) {
        play("ride_bike_idle");
        _set_rate(1.0f);
    } else {
        play("ride_bike");
        _set_rate(std::max(0.2f, s / CRANK_M));
    }
    bool electric = Game::get().is_electric(p.vehicle_kind);
    if (VehicleModel* m = p.vehicle_model) {
        // The cranks get the clip's own rate so that they turn with the legs, and zero while the
        // idle clip is set.
        Vehicles::spin(*m, p.speed, p.steer, delta, clip_ == "ride_bike" ? rate_ : 0.0f);
        if (electric) Vehicles::battery_color(*m, _battery());
    }
    // At 3.5 m/s the volume is 0.225 and the pitch 0.975; above 7 m/s only the pitch keeps rising.
    sounds.loop("pedal_loop", std::clamp(s / 7.0f, 0.0f, 1.0f) * 0.45f, 0.8f + 0.05f * s);
    bool assisted = electric && _battery() > 0.0f && s > 0.5f;
    sounds.loop("motor_loop", assisted ? 0.12f : 0.0f, 1.1f + 0.05f * s);
}

void CourierAnimator::_motor(Player& p, float delta) {
    float s = std::abs(p.speed);
    play(p.mode == Mode::SCOOTER ? "ride_scooter"
         : p.mode == Mode::MOPED ? "ride_bike_idle"
                                 : "sit");
    _set_rate(1.0f);
    if (VehicleModel* m = p.vehicle_model) {
        Vehicles::spin(*m, p.speed, p.steer, delta, 0.0f);
        Vehicles::battery_color(*m, _battery());
    }
    bool car = p.mode == Mode::CAR;
    // A car at 6 m/s gets (0.12 + 0.175) * 0.6 = 0.177 and pitch 0.91. At a standstill the motor
    // still hums, until the battery is empty.
    float volume = (0.12f + 0.35f * std::clamp(s / 12.0f, 0.0f, 1.0f)) * (car ? 0.6f : 1.0f);
    float pitch = (car ? 0.55f : 0.7f) + s * (p.mode == Mode::SCOOTER ? 0.09f : 0.06f);
    sounds.loop("motor_loop", _battery() > 0.0f ? volume : 0.0f, pitch);
    sounds.loop("pedal_loop", 0.0f, 1.0f);
}

}  // namespace game
