// Riding poses on each vehicle's seat or deck, mounting, sitting.
#include <cmath>

#include "tools/model_gen/angles.h"
#include "tools/model_gen/characters/anim_common.h"
#include "tools/model_gen/characters/clips.h"
#include "tools/model_gen/fit.h"

namespace model_gen {

using glm::vec3;

namespace {

// On the saddle with the left pedal at crank angle `crank` (the crank turns
// about +x, so the pedal at the bottom moves back as it turns forward).
Poser on_bike(const Rig& r, float crank, float breath) {
    float s = r.s;
    Poser p(r);
    vec3 saddle = fit::SADDLE_TOP;
    // Saddle, pedals and grips have fixed sizes, while the offsets from them to the body's joints
    // scale with s.
    p.hips({0, saddle.y + 0.12f * s + 0.004f * breath, saddle.z + 0.03f}, euler(0.25f));
    p.set(SPINE, euler(0.22f + 0.01f * breath));
    p.set(HEAD, euler(-0.42f));
    float l = fit::CRANK_LENGTH;
    for (Side side : {Side::Left, Side::Right}) {
        float a = side == Side::Left ? crank : crank + PI;
        float x = side == Side::Left ? fit::PEDAL_X : -fit::PEDAL_X;
        // At a = 0 the pedal is straight down; at a = PI / 2 it is level with the crank's axle and
        // behind it. The right pedal is half a turn away, so it is then level in front.
        vec3 pedal = fit::BOTTOM_BRACKET + vec3(x, -l * std::cos(a), -l * std::sin(a));
        // The ankle joint goes above the pedal by its own height over the sole, and slightly back,
        // so the front of the foot does the pushing.
        vec3 ankle = pedal + vec3(0, 0.012f + r.ankle, -0.05f * s);
        p.leg(side, ankle, euler(0.15f * std::sin(a) - 0.05f), {0, 0.4f, 1});
        vec3 grip = fit::GRIP_LEFT;
        // Only the left grip is stored; the right one is its mirror image across x = 0.
        if (side == Side::Right) grip.x = -grip.x;
        p.arm(side, grip + vec3(0, 0.03f, -0.05f), {0, -0.6f, -1});
    }
    return p;
}

Poser on_scooter(const Rig& r, float breath) {
    float s = r.s;
    Poser p(r);
    float leg = r.thigh + r.shin;
    // Standing hip height above the deck, less 5% of the leg, leaves the knees a little bent, and
    // the feet then go to fixed spots on the deck.
    p.hips({0, fit::SCOOTER_DECK + r.hip_height() - 0.05f * leg + 0.006f * breath, -0.08f},
           euler(0.1f, 0.12f));
    p.set(SPINE, euler(0.22f, -0.1f));
    p.set(HEAD, euler(-0.28f));
    p.leg(Side::Left, fit::SCOOTER_FRONT_FOOT + vec3(0, r.ankle, 0), euler(0, 0.1f));
    p.leg(Side::Right, fit::SCOOTER_BACK_FOOT + vec3(0, r.ankle + 0.01f, 0), euler(-0.1f, -0.3f));
    for (Side side : {Side::Left, Side::Right}) {
        vec3 grip = fit::SCOOTER_GRIP_LEFT;
        if (side == Side::Right) grip.x = -grip.x;
        p.arm(side, grip + vec3(0, 0.03f, -0.05f), {0, -0.6f, -1});
    }
    (void)s;
    return p;
}

}  // namespace

void add_riding(Clips& out, const Rig& r) {
    out.push_back(sample_clip(r, "ride_bike", 1.0f, true, [&](float t) {
        // One crank turn in the 1 s clip, so the feet end where they began.
        return on_bike(r, TAU * t, std::sin(TAU * t)).pose();
    }));
    out.push_back(sample_clip(r, "ride_bike_idle", 2.0f, true, [&](float t) {
        return on_bike(r, PI / 2, std::sin(TAU * t / 2)).pose();
    }));
    out.push_back(sample_clip(r, "ride_scooter", 2.0f, true, [&](float t) {
        return on_scooter(r, std::sin(TAU * t / 2)).pose();
    }));

    // Mounting: the right leg swings over the saddle.
    Pose stand = standing(r).pose();
    // The same crank angle as the idle ride, with breath 0, which is also the idle's value at t =
    // 0. Mounting therefore ends exactly on the idle's first frame, and the two must change
    // together.
    Pose bike = on_bike(r, PI / 2, 0).pose();
    // The halfway blend serves for the whole body except the right leg, whose thigh and shin are
    // overridden to lift it up and out over the saddle.
    Pose over = mix(stand, bike, 0.5f);
    over.rot[THIGH_R] = euler(-1.3f, 0, -0.7f);
    over.rot[SHIN_R] = euler(1.2f);
    out.push_back(sample_clip(r, "mount_bike", 0.5f, false, [=](float t) {
        return keyed({{0.0f, stand}, {0.22f, over}, {0.5f, bike}}, t);
    }));
    // With breath 0 this equals the first frame of the scooter ride, so that clip can follow
    // without a jump.
    Pose scooter = on_scooter(r, 0).pose();
    Pose step = mix(stand, scooter, 0.5f);
    // Lifts the hips above the plain halfway blend to show the step up onto the deck.
    step.hips.y += 0.05f * r.s;
    out.push_back(sample_clip(r, "mount_scooter", 0.5f, false, [=](float t) {
        return keyed({{0.0f, stand}, {0.25f, step}, {0.5f, scooter}}, t);
    }));

    out.push_back(sample_clip(r, "sit", 3.0f, true, [&](float t) {
        return seated(r, fit::SEAT_HEIGHT, std::sin(TAU * t / 3)).pose();
    }));
    // The mentor's coffee: the cup rests on the table at his left, then rises
    // to his lips.
    out.push_back(sample_clip(r, "sip_coffee", 4.0f, true, [&](float t) {
        float s = r.s;
        Poser p = seated(r, fit::SEAT_HEIGHT, std::sin(TAU * t / 4));
        // The cup leaves the table at 1.0 s, is at the lips from 1.6 to 2.6 s and is back down at
        // 3.2 s.
        float lift = smooth((t - 1.0f) / 0.6f) * (1 - smooth((t - 2.6f) / 0.6f));
        // The head looks aside while the cup rests and turns to the front as it rises.
        p.set(HEAD, euler(-0.12f * lift, 0.15f * (1 - lift)));
        // The height isn't scaled by s because the table stays the same for every body size; only
        // the sideways and forward reach follow the body.
        vec3 rest{0.36f * s, 0.8f, 0.12f * s};
        vec3 mouth = p.to_model(HEAD, {0.02f * s, 0.06f * s, 0.2f * s});
        p.arm(Side::Left, rest + (mouth - rest) * lift, {0.3f, -1, -0.6f});
        return p.pose();
    }));
}

}  // namespace model_gen
