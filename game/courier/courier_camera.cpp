/*
 * Each physics tick `step` turns look input, the courier's heading and probes for walls into
 * targets, then eases the live yaw, pitch, swing, rise and arm length toward them. `_plan` picks
 * the swing and rise targets every REPLAN seconds, while the pull-in test runs each tick, so a
 * wall is answered even between plans. Look input only writes `cyaw`, `cam_pitch` and `cam_idle`,
 * and the idle time then helps decide when following and swinging may resume. Call `setup` first,
 * because without a player `step` returns early. The eased yaw goes back to the player as
 * `view_yaw`.
 */
#include "game/courier/courier_camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/input/input.h"
#include "engine/scene/camera3d.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/courier/smoothing.h"

namespace game {

namespace {

constexpr float PI = glm::pi<float>();

// Head heights: where the camera aims, so the courier sits a little below
// the middle of the picture.
float head_height(Mode mode) {
    if (mode == Mode::FOOT) return 1.55f;
    return mode == Mode::CAR ? 2.1f : 1.75f;
}

// Riding adds 0.08 m of arm per m/s: a bicycle at 5 m/s gets 5.2 + 0.4 = 5.6 m.
float wanted_length(const Player& p) {
    if (!p.riding()) return CourierCamera::FOOT_LEN;
    return (p.mode == Mode::CAR ? 6.6f : 5.2f) + 0.08f * std::abs(p.speed);
}

// Must build the same rotation as `_orient`, or the probes would test a line the camera does not
// sit on. Column 2 points from the pivot to the camera.
glm::mat3 orientation(float pitch, float yaw) {
    return glm::mat3_cast(eng::quat_from_euler_yxz({pitch, yaw, 0.0f}));
}

}  // namespace

CourierCamera::CourierCamera() : eng::Node3D("CameraPivot") {
    set_top_level(true);
    camera_ = add<eng::Camera3D>("Camera");
    camera_->fov = 68.0f;
    camera_->near = 0.08f;
    camera_->far = 900.0f;
    camera_->set_position({0.0f, 0.0f, cam_dist});
}

CourierCamera::~CourierCamera() = default;

// `player_` is stored before `reset_camera`, which reads the heading through it. The probe is
// copied and its `courier` replaced by this player's body.
void CourierCamera::setup(Player& player, const CameraProbe& probe) {
    player_ = NodeRef<Player>(&player);
    probe_ = probe;
    probe_.courier = &player.body();
    reset_camera();
    // The rig starts a little above the head and settles onto it.
    set_global_position(player.global_position() + glm::vec3(0.0f, 1.7f, 0.0f));
}

// The handler captures `this`, so `exit_tree` has to remove it before the node goes away.
void CourierCamera::enter_tree() {
    eng::Node3D::enter_tree();
    handler_ = eng::Input::get().add_handler(
        0,
        [this](const eng::InputEvent& e) {
            if (_on_event(e)) e.handled = true;
        },
        this);
}

void CourierCamera::exit_tree() {
    if (handler_ >= 0) eng::Input::get().remove_handler(handler_);
    handler_ = -1;
    eng::Node3D::exit_tree();
}

bool CourierCamera::_on_event(const eng::InputEvent& e) {
    if (e.kind != eng::InputEvent::Kind::MouseMotion || !eng::Input::get().is_mouse_captured())
        return false;
    look_mouse(e.relative);
    return true;
}

// Sets `yaw_` along with `cyaw`, so the view does not ease round from the old yaw over the next
// ticks. Without a player the heading counts as 0.
void CourierCamera::reset_camera() {
    Player* p = player_.get();
    cyaw = (p ? p->heading : 0.0f) + PI;
    cam_pitch = START_PITCH;
    cam_avoid = avoid_target_ = 0.0f;
    cam_rise = rise_target_ = 0.0f;
    yaw_ = cyaw;
    _orient();
    if (p) p->view_yaw = yaw_;
}

void CourierCamera::apply_camera_fx(bool low_end) {
    const Game& g = Game::get();
    eng::DepthOfField& dof = camera_->dof;
    dof.far_enabled = g.settings.quality == 2 && !low_end && !g.flag("nodof");
    dof.far_distance = 38.0f;
    dof.far_transition = 40.0f;
    dof.amount = 0.07f;
}

void CourierCamera::look_mouse(glm::vec2 motion) {
    const Settings& s = Game::get().settings;
    // At a sensitivity of 0.22 this is 0.0022 radians per pixel, so 100 pixels turn the view by
    // 0.22.
    float k = static_cast<float>(s.mouse_sens) * 0.01f;
    _look({motion.x * k, motion.y * k * (s.invert_y ? -1.0f : 1.0f)});
}

void CourierCamera::look_drag(glm::vec2 motion) {
    // Dividing by 0.22 makes that sensitivity give exactly TOUCH_SENS: a 100 pixel drag turns 0.6
    // radians sideways but tilts 0.48.
    float k = TOUCH_SENS * static_cast<float>(Game::get().settings.mouse_sens) / 0.22f;
    _look({motion.x * k, motion.y * k * 0.8f});
}

void CourierCamera::_look(glm::vec2 turn) {
    cyaw -= turn.x;
    cam_pitch = std::clamp(cam_pitch - turn.y, PITCH_MIN, PITCH_MAX);
    cam_idle = 0.0f;
}

void CourierCamera::_stick(float delta) {
    const eng::Input& in = eng::Input::get();
    float x = in.strength("look_right") - in.strength("look_left");
    // The dead zone also keeps a slightly off-centre stick from resetting `cam_idle`, which would
    // hold off the automatic follow and swing.
    if (std::abs(x) <= 0.1f) return;
    cyaw -= x * STICK_RATE * delta;
    cam_idle = 0.0f;
}

glm::vec3 CourierCamera::head_point() const {
    const Player* p = player_.get();
    if (!p) return global_position();
    return p->global_position() + glm::vec3(0.0f, head_height(p->mode), 0.0f);
}

glm::vec3 CourierCamera::camera_position() const {
    return camera_->global_position();
}

void CourierCamera::step(float delta) {
    Player* p = player_.get();
    if (!p) return;
    _stick(delta);
    _follow_head(delta);
    // Looking around during a swing keeps the swung view as the new yaw.
    if (cam_idle == 0.0f && (cam_avoid != 0.0f || avoid_target_ != 0.0f)) {
        // A look zeroes `cam_idle`, so this test has to come before delta is added below. With
        // `cyaw` 1.0 and a swing of 0.45, the yaw becomes 1.45 and the swing 0; their sum is
        // unchanged, so the view does not jump.
        cyaw += cam_avoid;
        cam_avoid = avoid_target_ = 0.0f;
    }
    cam_idle += delta;
    _auto_follow(*p, delta);
    cam_len = ease_to(cam_len, wanted_length(*p), 3.0f, delta);
    replan_ -= delta;
    if (replan_ <= 0.0f) {
        replan_ = REPLAN;
        _plan();
    }
    cam_avoid = ease_angle(cam_avoid, avoid_target_, 2.2f, delta);
    cam_rise = ease_to(cam_rise, rise_target_, 5.0f, delta);
    // The view chases the sum, so the player's own turns come through at rate 9 while a swing is
    // also held back by its slower 2.2.
    yaw_ = ease_angle(yaw_, cyaw + cam_avoid, 9.0f, delta);
    pitch_ = ease_to(pitch_, cam_pitch, 8.0f, delta);
    _orient();
    float free =
        probe_.free_length(global_position(), orientation(_view_pitch(cam_rise), yaw_), cam_len);
    // A shorter free length applies at once, since easing in would leave the camera beyond the
    // obstacle for some ticks. Going back out is eased, so passing a post does not snap the view
    // outward.
    cam_dist = free < cam_dist ? free : ease_to(cam_dist, free, 2.5f, delta);
    camera_->set_position({0.0f, 0.0f, cam_dist});
    // Speed widens the view: at 10 m/s the target is 66 + 9 = 75 degrees.
    camera_->fov = ease_to(camera_->fov, 66.0f + 0.9f * std::abs(p->speed), 3.0f, delta);
    _shake(*p, delta);
    p->view_yaw = yaw_;
}

void CourierCamera::_follow_head(float delta) {
    glm::vec3 head = head_point();
    glm::vec3 pos = global_position();
    pos += (head - pos) * ease_share(16.0f, delta);
    // Never let the lagging pivot end up behind a wall the head is not.
    if (glm::distance(pos, head) > 0.1f && probe_.ray(head, pos)) pos = head;
    set_global_position(pos);
}

// Turns `cyaw` itself without touching `cam_idle`. A ride above 1.5 m/s pulls the view back even
// just after a look, and harder with speed (rate 2.2 at 5 m/s); at rest it waits a second. On foot
// it needs both 2.5 s without input and movement.
void CourierCamera::_auto_follow(const Player& p, float delta) {
    float behind = p.heading + PI;
    float s = std::abs(p.speed);
    if (p.riding()) {
        if (cam_idle > 1.0f || s > 1.5f) cyaw = ease_angle(cyaw, behind, 1.1f + 0.22f * s, delta);
    } else if (cam_idle > 2.5f && s > 0.5f) {
        cyaw = ease_angle(cyaw, behind, 1.2f, delta);
    }
}

// A rise is subtracted because lower pitch looks further down. From -0.8 a rise of 0.45 would give
// -1.25, which is held at -1.1.
float CourierCamera::_view_pitch(float rise) const {
    return std::max(PITCH_MIN, pitch_ - rise);
}

float CourierCamera::_free_at(float yaw, float rise, CameraProbe::Sight sight) const {
    return probe_.free_length(global_position(), orientation(_view_pitch(rise), yaw), cam_len,
                              sight);
}

// Rising comes first: over something low behind the courier the view
// from a little higher is better than a swing to the side, and both are
// better than a camera pulled into the courier's back.
void CourierCamera::_plan() {
    // A view counts as open at 80% of the arm: 3.36 m of 4.2. Step 0 is tried first, so open
    // ground clears both swing and rise.
    float want = 0.8f * cam_len;
    for (int i = 0; i <= RISE_STEPS; ++i) {
        float rise = static_cast<float>(i) * RISE_STEP;
        if (_sees_over(cyaw, rise, want)) {
            avoid_target_ = 0.0f;
            rise_target_ = rise;
            return;
        }
        // At the pitch floor, higher steps would only repeat the same view.
        if (_view_pitch(rise) <= PITCH_MIN) break;
    }
    // The swing is chosen first because the rise is then measured along the swung yaw.
    _probe_avoid();
    rise_target_ = _plan_rise(cyaw + avoid_target_);
}

// The whole courier, not just its head: a camera just over a low wall
// still sees the wall across the courier's legs.
bool CourierCamera::_sees_over(float yaw, float rise, float want) const {
    glm::mat3 basis = orientation(_view_pitch(rise), yaw);
    float free = probe_.free_length(global_position(), basis, cam_len, CameraProbe::Sight::Over);
    if (free < want) return false;
    // The eye is put where the arm would really end, not at the full length, before looking back
    // at the hips.
    glm::vec3 eye = global_position() + basis[2] * free;
    glm::vec3 hips = global_position() - glm::vec3(0.0f, HIPS_BELOW_HEAD, 0.0f);
    return !probe_.ray(eye, hips, CameraProbe::Sight::Over);
}

// Nothing clears the view whole here: rise as far as it buys a clearly
// longer view past the walls (backed against one, the camera looks down
// from above the courier rather than into its neck).
float CourierCamera::_plan_rise(float yaw) const {
    // Each step must beat the best so far by 0.4 m, so a tiny gain does not tilt the camera.
    float best = 0.0f, best_free = _free_at(yaw);
    for (int i = 1; i <= RISE_STEPS; ++i) {
        float rise = static_cast<float>(i) * RISE_STEP;
        float free = _free_at(yaw, rise);
        if (free > best_free + 0.4f) {
            best = rise;
            best_free = free;
        }
        if (_view_pitch(rise) <= PITCH_MIN) break;
    }
    return best;
}

// Gives up the swing while the player has looked within 0.7 s or the straight view is open again.
void CourierCamera::_probe_avoid() {
    float want = 0.8f * cam_len;
    if (cam_idle < 0.7f || _free_at(cyaw) >= want) {
        avoid_target_ = 0.0f;
        return;
    }
    float now = _free_at(cyaw + avoid_target_);
    // A swing that still works is kept, even if another angle would be longer; this stops the
    // camera wandering between sides.
    if (avoid_target_ != 0.0f && now >= want) return;
    float side = avoid_target_ < 0.0f ? -1.0f : 1.0f;
    float best = avoid_target_, best_free = now;
    for (float a : {0.45f, 0.85f, 1.25f, 1.65f}) {
        for (float s : {side, -side}) {
            float free = _free_at(cyaw + s * a);
            // The current side is tried first and the other must beat it by 0.4 m, so near ties do
            // not flip the view. If +0.85 gives 2.0 m, -0.85 has to exceed 2.4 m.
            if (free > best_free + 0.4f) {
                best = s * a;
                best_free = free;
            }
        }
        if (best_free >= want) break;
    }
    avoid_target_ = best;
}

void CourierCamera::_orient() {
    set_rotation(eng::quat_from_euler_yxz({_view_pitch(cam_rise), yaw_, 0.0f}));
}

// `p.shake` is both time left and strength: it drops by 1 per second, so 0.5 fades out in half a
// second with offsets under 0.15. The offsets are zeroed afterwards so the picture is not left off
// centre.
void CourierCamera::_shake(Player& p, float delta) {
    if (p.shake > 0.0f) {
        p.shake = std::max(0.0f, p.shake - delta);
        camera_->h_offset = static_cast<float>(rng_.randf_range(-1.0, 1.0)) * p.shake * 0.3f;
        camera_->v_offset = static_cast<float>(rng_.randf_range(-1.0, 1.0)) * p.shake * 0.3f;
    } else {
        camera_->h_offset = camera_->v_offset = 0.0f;
    }
}

}  // namespace game
