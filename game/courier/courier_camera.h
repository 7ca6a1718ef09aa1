#pragma once
// CourierCamera: the courier's third-person camera. The node is the pivot:
// placed in world space near the courier's head every tick (it does not
// inherit the courier's transform), turned by yaw and pitch, with the
// camera as its child `cam_dist` behind it. It follows behind the courier,
// takes look input from the mouse, the stick and touch drags, swings round
// walls that would hide the courier, rises over low things behind it (a
// parapet, a car) rather than pulling in before them, pulls in before what
// stands between, and shakes on rough ground and crashes.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/random.h"
#include "engine/scene/node3d.h"
#include "game/courier/camera_probe.h"
#include "game/level/node_ref.h"

namespace eng {
class Camera3D;
struct InputEvent;
}  // namespace eng

namespace game {

class Player;

class CourierCamera : public eng::Node3D {
  public:
    static constexpr float START_PITCH = -0.32f;
    static constexpr float PITCH_MIN = -1.1f, PITCH_MAX = 0.25f;
    static constexpr float FOOT_LEN = 4.2f;
    static constexpr float STICK_RATE = 2.4f;
    static constexpr float REPLAN = 0.15f;  // seconds between avoidance plans
    // The steps the camera may rise by (radians of pitch, looking down more)
    // to see over what stands behind the courier.
    static constexpr float RISE_STEP = 0.15f;
    static constexpr int RISE_STEPS = 4;
    // Where the courier's middle is, below the point the camera aims at.
    static constexpr float HIPS_BELOW_HEAD = 0.8f;
    // Radians per pixel of swipe at the default mouse sensitivity.
    static constexpr float TOUCH_SENS = 0.006f;

    CourierCamera();
    ~CourierCamera() override;

    // Aims behind `player` and places the pivot at its head. `probe` says
    // what the camera sees through.
    void setup(Player& player, const CameraProbe& probe);

    // Behind the courier, at the start pitch, with no swing, at once.
    void reset_camera();
    // Far blur only at the top quality on the full renderer, unless the
    // launch flags turn it off.
    void apply_camera_fx(bool low_end);

    // Look input in pixels: mouse motion (the handler takes it only while
    // the mouse is captured) and a touch drag, which turns at its own rate
    // and tilts a little less.
    void look_mouse(glm::vec2 motion);
    void look_drag(glm::vec2 motion);

    // One physics tick after the courier has moved.
    void step(float delta);

    // Where the courier's head is: what the camera looks at.
    glm::vec3 head_point() const;
    eng::Camera3D* camera() const { return camera_; }
    glm::vec3 camera_position() const;

    float cyaw = 0.0f;
    float cam_pitch = START_PITCH;
    float cam_idle = 0.0f;
    float cam_len = FOOT_LEN;
    float cam_dist = FOOT_LEN;
    float cam_avoid = 0.0f;
    // How much higher than the wanted pitch the camera looks from now.
    float cam_rise = 0.0f;
    float pivot_yaw() const { return yaw_; }
    // The pitch the player wants, eased; the camera looks from higher by
    // `cam_rise`.
    float pivot_pitch() const { return pitch_; }
    float avoid_target() const { return avoid_target_; }
    float rise_target() const { return rise_target_; }

    void enter_tree() override;
    void exit_tree() override;

  private:
    void _look(glm::vec2 turn);
    void _stick(float delta);
    void _follow_head(float delta);
    void _auto_follow(const Player& p, float delta);
    void _plan();
    void _probe_avoid();
    float _plan_rise(float yaw) const;
    bool _sees_over(float yaw, float rise, float want) const;
    float _free_at(float yaw, float rise = 0.0f,
                   CameraProbe::Sight sight = CameraProbe::Sight::Pull) const;
    float _view_pitch(float rise) const;
    void _orient();
    void _shake(Player& p, float delta);
    bool _on_event(const eng::InputEvent& e);

    NodeRef<Player> player_;
    CameraProbe probe_;
    eng::Camera3D* camera_ = nullptr;
    float yaw_ = 0.0f, pitch_ = START_PITCH;
    float avoid_target_ = 0.0f;
    float rise_target_ = 0.0f;
    float replan_ = 0.0f;
    int handler_ = -1;
    eng::Rng rng_{0x5eed};
};

}  // namespace game
