// The fall: a trip forward onto the belly, a roll over, lying still, and
// getting up again onto the spot the fall started from.
#include <cmath>

#include "tools/model_gen/angles.h"
#include "tools/model_gen/characters/anim_common.h"
#include "tools/model_gen/characters/clips.h"

namespace model_gen {

using glm::vec3;

namespace {

Pose hands_and_knees(const Rig& r) {
    float s = r.s, w = r.width;
    Poser p(r);
    p.hips({0, 0.5f * s, 0.12f}, euler(HALF_PI * 0.92f));
    p.set(SPINE, euler(-0.1f));
    p.set(HEAD, euler(-0.9f));
    for (Side side : {Side::Left, Side::Right}) {
        float x = (side == Side::Left ? 0.1f : -0.1f) * s * w;
        p.leg(side, {x, 0.08f * s, 0.12f - 0.4f * s}, euler(1.2f), {0, -1, 0.2f});
        // The hands are placed from where the shoulders ended up, so the hips and spine must be
        // posed before this.
        vec3 shoulder = p.world_pos(side == Side::Left ? UPPER_ARM_L : UPPER_ARM_R);
        p.arm(side, {shoulder.x * 1.1f, 0.1f * s, shoulder.z + 0.05f}, {0, 0, -1});
    }
    return p.pose();
}

Pose squat(const Rig& r) {
    float s = r.s, w = r.width;
    Poser p(r);
    p.hips({0, 0.55f * s, -0.05f}, euler(0.5f));
    p.set(SPINE, euler(0.3f));
    p.set(HEAD, euler(-0.5f));
    p.leg(Side::Left, {0.12f * s * w, r.ankle, 0.06f});
    p.leg(Side::Right, {-0.12f * s * w, r.ankle, -0.02f});
    p.arm(Side::Left, {0.16f * s * w, 0.55f * s, 0.3f * s}, {0.5f, -0.3f, -1});
    p.arm(Side::Right, {-0.16f * s * w, 0.55f * s, 0.3f * s}, {-0.5f, -0.3f, -1});
    return p.pose();
}

}  // namespace

// The three clips chain: fall_tumble ends in the pose down, lying starts and ends there because
// its breath is zero at t = 0, and get_up leaves from it and finishes in the stand that the fall
// began with. The head angles in lying must keep matching those in prone, or the joins will jump.
void add_falls(Clips& out, const Rig& r) {
    float s = r.s;
    Pose stand = standing(r).pose();
    Pose down = prone(r).pose();
    Poser trip = standing(r);
    trip.hips({0, r.hip_height() * 0.75f, 0.2f}, euler(0.9f));
    trip.set(UPPER_ARM_L, euler(-2.2f, 0, 0.4f)).set(UPPER_ARM_R, euler(-2.2f, 0, -0.4f));
    trip.set(THIGH_R, euler(0.4f)).set(SHIN_R, euler(0.9f));
    Pose tripping = trip.pose();
    // Tucked for the roll: knees and arms in.
    Pose tuck = down;
    tuck.rot[UPPER_ARM_L] = euler(-1.2f, 0, 0.2f);
    tuck.rot[UPPER_ARM_R] = euler(-1.2f, 0, -0.2f);
    tuck.rot[FOREARM_L] = tuck.rot[FOREARM_R] = euler(-1.6f);
    tuck.rot[THIGH_L] = tuck.rot[THIGH_R] = euler(-0.9f);
    tuck.rot[SHIN_L] = tuck.rot[SHIN_R] = euler(1.4f);
    tuck.rot[HEAD] = euler(0.3f);
    // The stages meet in the tuck pose: falling into it by 0.45 s, rolling until 1.0 s, then
    // stretching out into down.
    out.push_back(sample_clip(r, "fall_tumble", 1.3f, false, [=](float t) {
        if (t < 0.45f) return keyed({{0.0f, stand}, {0.25f, tripping}, {0.45f, tuck}}, t);
        if (t < 1.0f) {
            // A log roll about the body's length, lifting a little off the ground.
            float k = smooth((t - 0.45f) / 0.55f);
            Pose p = tuck;
            p.hips.y += 0.1f * s * std::sin(k * 3.14159265f);
            p.hips.z = tuck.hips.z;
            // Multiplying on the left turns the body about the model's z axis, not the hips' own
            // tilted one. Halfway, at 0.725 s, it is half turned and 0.1 * s higher. The full turn
            // ends in the same orientation with the quaternion negated, and the sign matching in
            // sample_clip carries the track on into the last stage.
            p.rot[HIPS] = glm::angleAxis(TAU * k, vec3(0, 0, 1)) * tuck.rot[HIPS];
            return p;
        }
        return keyed({{1.0f, tuck}, {1.3f, down}}, t);
    }));
    out.push_back(sample_clip(r, "lying", 3.0f, true, [&](float t) {
        Poser p = prone(r, std::sin(TAU * t / 3));
        // smooth clamps negative input to 0, so the head lifts only in the first half of the
        // breath, from -0.2 to -0.35 at 0.75 s, and rests at -0.2 through the second half.
        p.set(HEAD, euler(-0.2f - 0.15f * smooth(std::sin(TAU * t / 3)), 1.1f));
        return p.pose();
    }));
    Pose kneel = hands_and_knees(r), crouch = squat(r);
    out.push_back(sample_clip(r, "get_up", 1.0f, false, [=](float t) {
        return keyed({{0.0f, down}, {0.35f, kneel}, {0.7f, crouch}, {1.0f, stand}}, t);
    }));
}

}  // namespace model_gen
