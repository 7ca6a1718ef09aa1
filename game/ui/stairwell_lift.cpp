// The lift cabin seen from inside, with the building cut open around it,
// and its ride: doors closing, the display counting floors, a light
// shudder, the bell, doors opening and the courier walking out.
#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/section_materials.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/label3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/offscreen_view3d.h"
#include "engine/scene/omni_light3d.h"
#include "game/audio/sfx.h"
#include "game/ui/stairwell_view.h"

namespace game {

namespace {

constexpr float LIFT_FOV = 52.0f;
constexpr glm::vec3 LIFT_CAMERA{-0.35f, 1.55f, 3.3f};
constexpr glm::vec3 LIFT_LOOK{0.15f, 1.15f, 0.0f};
// Distances of the leaf centres from the middle. A leaf is 0.5 wide, so at 0.25 the two meet at z
// = 0, and at 0.7 they leave 0.9 m free.
constexpr float LEAF_CLOSED_Z = 0.25f, LEAF_OPEN_Z = 0.7f;
constexpr float WALK_OUT_SPEED = 0.99f;
constexpr float WALK_OUT_TO = 1.2f;
// Added to r.dur alone, so the time the doors take to close at the start counts towards it.
constexpr double WALK_AFTER = 1.2;  // seconds after the ride
constexpr float SHAKE_RATE = 6.0f;

glm::vec3 lift_hex(const char* h) {
    return glm::vec3(eng::color_from_hex(h));
}

// Plain material without a cut height: in lift mode process() returns after _lift_step() and does
// not reach _place(), which would move the cut.
std::shared_ptr<eng::Material> lift_lit(const char* colour, float roughness, float metallic) {
    auto m = std::make_shared<eng::StandardMaterial>();
    m->albedo = glm::vec4(lift_hex(colour), 1.0f);
    m->roughness = roughness;
    m->metallic = metallic;
    return m;
}

}  // namespace

// Needs the view, courier, camera and lamp from _build_view(). The cabin is open towards the
// camera at +z and has its door on the right, at +x.
void Stairwell3D::_build_lift() {
    eng::Node3D& w = *view_;
    auto wood = lift_lit("#8c6a4c", 0.5f, 0.0f);
    auto steel = lift_lit("#b9c0c4", 0.35f, 0.5f);
    auto section = eng::make_section_material(false);
    boxes_.add(w, {1.8f, 0.1f, 1.8f}, {0, -0.05f, 0}, lift_lit("#4a4a4a", 0.85f, 0.0f));
    boxes_.add(w, {1.8f, 0.1f, 1.8f}, {0, 2.4f, 0}, lift_lit("#d8d8d0", 0.85f, 0.0f));
    boxes_.add(w, {1.8f, 2.4f, 0.08f}, {0, 1.2f, -0.94f}, wood);
    boxes_.add(w, {0.08f, 2.4f, 1.8f}, {-0.94f, 1.2f, 0}, wood);
    boxes_.add(w, {1.6f, 0.04f, 0.05f}, {0, 0.95f, -0.88f}, steel);
    for (float s : {-1.0f, 1.0f}) {
        boxes_.add(w, {0.08f, 2.4f, 0.42f}, {0.94f, 1.2f, s * 0.69f}, steel);
        // The inner faces lie at x = ±0.98, flush with the outside of the cabin walls.
        boxes_.add(w, {6, 12, 0.6f}, {s * 3.98f, 1.2f, 0.68f}, section);
    }
    boxes_.add(w, {0.08f, 0.3f, 1.0f}, {0.94f, 2.25f, 0}, steel);
    // The leaves start open and are kept for _lift_step(), which sets their whole position: x and
    // height here must match the values there.
    leaves_[0] = boxes_.add(w, {0.04f, 2.1f, 0.5f}, {0.9f, 1.05f, -LEAF_OPEN_Z}, steel);
    leaves_[1] = boxes_.add(w, {0.04f, 2.1f, 0.5f}, {0.9f, 1.05f, LEAF_OPEN_Z}, steel);
    boxes_.add(w, {0.03f, 0.18f, 0.34f}, {0.89f, 2.25f, 0}, lift_lit("#1b1b1b", 0.6f, 0.0f));
    // Read from inside the cabin, that is from -x.
    display_ =
        _label(w, "1", 70, lift_hex("#ff5a3c"), {0.87f, 2.25f, 0}, -glm::half_pi<float>(), false);
    boxes_.add(w, {0.03f, 0.5f, 0.16f}, {0.89f, 1.25f, -0.66f}, lift_lit("#2c2c2c", 0.6f, 0.0f));
    auto button = lift_lit("#9a9a9a", 0.5f, 0.3f);
    auto lit = _flat(lift_hex("#ffb35a"), true);
    for (int r = 0; r < 5; ++r)
        for (int q = 0; q < 2; ++q)
            boxes_.add(w, {0.02f, 0.05f, 0.05f}, {0.875f, 1.43f - 0.09f * r, -0.69f + 0.07f * q},
                       r == 0 && q == 0 ? lit : button);
    boxes_.add(w, {0.9f, 0.03f, 0.4f}, {0, 2.34f, 0}, _flat(lift_hex("#fff5d8"), true));
    boxes_.add(w, {0.72f, 0.16f, 0.01f}, {-0.45f, 2.0f, -0.895f}, lift_lit("#e9e4d8", 0.8f, 0.0f));
    _label(w, "400 кг · 5 чел.", 26, lift_hex("#2f2a33"), {-0.45f, 2.0f, -0.889f}, 0.0f);
    // These fill the 1.96 m between the side blocks, one from the ceiling's top at 2.45 upwards,
    // one from the floor's underside at -0.1 downwards.
    for (float y : {4.45f, -2.1f})
        boxes_.add(w, {1.96f, 4, 0.6f}, {0, y, 0.68f}, section);
    // The dark wall seen through the open door; the courier stops at 1.2, short of it.
    boxes_.add(w, {0.05f, 3, 1.8f}, {1.6f, 1.3f, -0.1f}, lift_lit("#2a2724", 0.9f, 0.0f));

    // This yaw faces +x, towards the door, so the courier can walk out without turning.
    yaw_ = glm::half_pi<float>();
    courier_->set_position({-0.15f, 0.0f, 0.15f});
    courier_->set_yaw(yaw_);
    _play("phone_check", 1.0f);
    camera_->fov = LIFT_FOV;
    camera_->set_position(LIFT_CAMERA);
    camera_->look_at(LIFT_LOOK);
    lamp_->set_position({0.0f, 2.1f, 0.3f});
    lamp_->range = 4.0f;
}

// Derives doors, display and shudder from the ride's clock every frame; the bell and the callback
// are held to one time each by flags in the ride. Does nothing until ride() has been called.
void Stairwell3D::_lift_step(double delta) {
    if (!ride_) return;
    Ride& r = *ride_;
    r.t += delta;
    const double t = r.t, shut = LIFT_DOORS_S + r.dur;
    // Rises from 0 to 1 while the doors shut, stays at 1 during the ride and falls back to 0 from
    // `shut` on. Halfway, at 0.5, the leaves stand at z = 0.475.
    const double closing = t < shut ? std::clamp(t / LIFT_DOORS_S, 0.0, 1.0)
                                    : std::clamp(1.0 - (t - shut) / LIFT_DOORS_S, 0.0, 1.0);
    const float z = LEAF_OPEN_Z + (LEAF_CLOSED_Z - LEAF_OPEN_Z) * static_cast<float>(closing);
    leaves_[0]->set_position({0.9f, 1.05f, -z});
    leaves_[1]->set_position({0.9f, 1.05f, z});

    const double k = std::clamp((t - LIFT_DOORS_S) / std::max(r.dur, 1e-6), 0.0, 1.0);
    // Rounding changes the number midway between floors: with 5 floors the 2 appears at k = 0.125
    // and the 5 at k = 0.875, before the ride ends.
    const long shown = std::max(1L, std::lround(1.0 + k * (floors - 1)));
    display_->set_text(std::to_string(shown));

    const double want = t > LIFT_DOORS_S && t < shut ? 1.0 : 0.0;
    // Eases the shudder in and out; the clamp keeps a long frame from overshooting.
    shake_ += (want - shake_) * std::clamp(SHAKE_RATE * delta, 0.0, 1.0);
    const float sh = static_cast<float>(shake_), tf = static_cast<float>(t);
    // Offsets the fixed camera place, not the current one, so the shudder can't add up to a drift.
    camera_->set_position(LIFT_CAMERA + glm::vec3(std::sin(37.0f * tf) * 0.004f * sh,
                                                  std::sin(23.0f * tf) * 0.006f * sh, 0.0f));
    camera_->look_at(LIFT_LOOK);

    if (t >= shut && !r.bell) {
        r.bell = true;
        Sfx::get().play("bell", 0.6);
        _play("idle", 1.0f);
    }
    // Out of the cabin, then standing: the hand-over at the door may follow.
    if (t > r.dur + WALK_AFTER && courier_->position().x < WALK_OUT_TO) {
        glm::vec3 p = courier_->position();
        // Landing exactly on WALK_OUT_TO ends this branch after the frame that switches to "idle".
        p.x = std::min(WALK_OUT_TO, p.x + WALK_OUT_SPEED * static_cast<float>(delta));
        courier_->set_position(p);
        _play(p.x < WALK_OUT_TO ? "walk" : "idle", 1.0f);
    }
    if (t > r.dur + RIDE_TAIL && !r.done) {
        // Set before the call, because `r` may no longer exist after it. The callback is moved to
        // a local so that it outlives the ride that held it.
        r.done = true;
        // Last: the callback may close the screen and free this view.
        std::function<void()> cb = std::move(r.cb);
        if (cb) cb();
    }
}

}  // namespace game
