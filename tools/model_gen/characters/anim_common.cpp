/*
 * Turns poses written as functions of time into animation clips, and supplies poses to sample. The
 * stance and gait functions return a Poser that a caller can still adjust before taking its Pose,
 * and keyed blends finished poses. sample_clip then calls the pose function at even steps and lays
 * the results out as one translation track for the hips and a rotation track for each joint.
 */
#include "tools/model_gen/characters/anim_common.h"

#include <algorithm>
#include <cmath>

namespace model_gen {

using glm::vec3;

eng::meshgen::Clip sample_clip(const Rig& rig, std::string name, float length, bool loop,
                               const PoseFn& f, float fps) {
    // 1.3 s at 20 fps gives 26 steps and 27 keys. The step is length / n rather than 1 / fps, so
    // the last key falls on the clip's end whatever the length.
    int n = std::max(2, static_cast<int>(std::lround(length * fps)));
    std::vector<float> times;
    std::vector<Pose> poses;
    for (int i = 0; i <= n; ++i) {
        float t = length * static_cast<float>(i) / static_cast<float>(n);
        times.push_back(t);
        poses.push_back(loop && i == n ? poses.front() : f(t));
    }
    eng::meshgen::Clip clip;
    clip.name = std::move(name);
    auto constant = [&](auto get) {
        for (const Pose& p : poses)
            if (get(p) != get(poses.front())) return false;
        return true;
    };
    // Tracks that never move keep two keys, which still pin the joint when
    // this clip follows another.
    std::vector<float> ends = {0.0f, length};
    eng::meshgen::TranslationTrack hips{rig.node[HIPS], times, {}};
    for (const Pose& p : poses)
        hips.values.push_back(p.hips);
    if (constant([](const Pose& p) { return p.hips; })) {
        hips.times = ends;
        hips.values = {poses.front().hips, poses.front().hips};
    }
    clip.translations.push_back(std::move(hips));
    for (int j = 0; j < JOINT_COUNT; ++j) {
        eng::meshgen::RotationTrack tr{rig.node[j], times, {}};
        for (const Pose& p : poses) {
            glm::quat q = p.rot[j];
            // Neighbouring keys on the same side of the quaternion sphere, so
            // interpolation takes the short way.
            if (!tr.values.empty() && glm::dot(tr.values.back(), q) < 0.0f) q = -q;
            tr.values.push_back(q);
        }
        // The sign flips above can leave the last key as the negated first, which is the same
        // rotation in different numbers.
        if (loop) tr.values.back() = tr.values.front();
        if (constant([j](const Pose& p) { return p.rot[j]; })) {
            tr.times = ends;
            tr.values = {poses.front().rot[j], poses.front().rot[j]};
        }
        clip.rotations.push_back(std::move(tr));
    }
    return clip;
}

float smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

// Keys must be non-empty and in rising time order; times outside them hold the first or last pose.
// Each stretch is eased separately, so the motion comes to rest at every key: a quarter of the way
// along a stretch the blend is only 0.156.
Pose keyed(const std::vector<std::pair<float, Pose>>& keys, float t) {
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const auto& [t0, a] = keys[i];
        const auto& [t1, b] = keys[i + 1];
        if (t <= t1) return mix(a, b, smooth((t - t0) / std::max(1e-4f, t1 - t0)));
    }
    return keys.back().second;
}

Poser standing(const Rig& r, float breath) {
    float s = r.s, w = r.width;
    Poser p(r);
    // With breath in [-1, 1] the hips stay 0.008 to 0.016 (times s) below hip_height. The foot
    // targets don't depend on breath, so the feet stay put while the body rises and sinks.
    p.hips({0, r.hip_height() - 0.012f * s + 0.004f * s * breath, 0});
    p.set(SPINE, euler(0.02f + 0.012f * breath));
    p.set(HEAD, euler(-0.03f - 0.01f * breath));
    p.leg(Side::Left, {0.1f * s * w, r.ankle, 0.01f});
    p.leg(Side::Right, {-0.1f * s * w, r.ankle, 0.01f});
    p.set(UPPER_ARM_L, euler(0.03f, 0, 0.09f + 0.01f * breath)).set(FOREARM_L, euler(-0.18f));
    p.set(UPPER_ARM_R, euler(0.03f, 0, -0.09f - 0.01f * breath)).set(FOREARM_R, euler(-0.18f));
    return p;
}

Poser seated(const Rig& r, float seat, float breath) {
    float s = r.s, w = r.width;
    Poser p(r);
    p.hips({0, seat + 0.12f * s, -0.1f * s}, euler(-0.04f));
    p.set(SPINE, euler(0.03f + 0.015f * breath));
    p.set(HEAD, euler(0.0f));
    p.leg(Side::Left, {0.12f * s * w, r.ankle, 0.36f * s});
    p.leg(Side::Right, {-0.12f * s * w, r.ankle, 0.36f * s});
    // Hands resting on the thighs.
    p.arm(Side::Left, {0.14f * s * w, seat + 0.22f * s, 0.18f * s}, {0, -0.2f, -1});
    p.arm(Side::Right, {-0.14f * s * w, seat + 0.22f * s, 0.18f * s}, {0, -0.2f, -1});
    return p;
}

Poser prone(const Rig& r, float breath) {
    float s = r.s;
    Poser p(r);
    p.hips({0, 0.12f * s + 0.004f * s * breath, 0.25f}, euler(1.5708f));
    p.set(SPINE, euler(-0.05f));
    p.set(HEAD, euler(-0.2f, 1.1f));
    p.set(UPPER_ARM_L, euler(-2.6f, 0, 0.35f)).set(FOREARM_L, euler(-0.6f));
    p.set(UPPER_ARM_R, euler(-0.3f, 0, -0.45f)).set(FOREARM_R, euler(-0.4f));
    p.set(THIGH_L, euler(0, 0, 0.12f)).set(SHIN_L, euler(0.25f));
    p.set(THIGH_R, euler(0, 0, -0.06f)).set(SHIN_R, euler(0.05f));
    p.set(FOOT_L, euler(0.9f)).set(FOOT_R, euler(0.9f));
    return p;
}

namespace {

// Where a foot is, relative to the hips' ground point, at phase u of its cycle.
vec3 foot_at(const Rig& r, const Gait& g, float u, float x) {
    // Covering this in duty * period seconds moves the planted foot back exactly as fast as the
    // body advances, so it doesn't skate. The defaults give 0.993 * 0.58 * 1 = 0.576, from +0.288
    // to -0.288.
    float stride = g.speed * g.duty * g.period;  // ground covered while planted
    float rise = g.rise * r.s;
    if (u < g.duty) {
        float k = u / g.duty;
        return {x, r.ankle + rise * (1 - k), stride / 2 - stride * k};
    }
    // The swing starts where the stance ended and lands where the next one starts, stride / 2
    // ahead and rise higher, so the path closes without a jump. duty must lie strictly between 0
    // and 1.
    float k = (u - g.duty) / (1 - g.duty);
    float z = -stride / 2 + stride * (0.5f - 0.5f * std::cos(k * 3.14159265f));
    return {x, r.ankle + rise * k + g.lift * r.s * std::sin(k * 3.14159265f), z};
}

}  // namespace

Poser gait(const Rig& r, const Gait& g, float t) {
    float s = r.s, w = r.width;
    float u = std::fmod(t / g.period, 1.0f);
    float ul = u, ur = std::fmod(u + 0.5f, 1.0f);
    Poser p(r);
    // Highest over the planted foot, lowest as the weight passes between feet.
    float bob = g.bob * s * std::cos(2 * TAU * (u - g.duty / 2));
    float sway = 0.015f * s * std::cos(TAU * (u - g.duty / 2));
    float leg = r.thigh + r.shin;
    p.hips({sway, r.hip_height() - g.crouch * leg + bob, 0},
           euler(0.0f, 0.12f * std::sin(TAU * u)));
    // The twists of hips, spine and head add up to zero, 0.12 - 0.18 + 0.06, so the chest counters
    // the hips while the head looks about straight ahead.
    p.set(SPINE, euler(g.lean, -0.18f * std::sin(TAU * u)));
    p.set(HEAD, euler(-g.lean * 0.7f, 0.06f * std::sin(TAU * u)));
    vec3 fl = foot_at(r, g, ul, 0.09f * s * w), fr = foot_at(r, g, ur, -0.09f * s * w);
    // Toes drop as the foot swings forward and lift as it pushes off.
    auto pitch = [&](float uu) {
        return uu < g.duty ? -0.25f * std::max(0.0f, (uu / g.duty) - 0.7f) / 0.3f : 0.15f;
    };
    p.leg(Side::Left, fl, euler(pitch(ul)));
    p.leg(Side::Right, fr, euler(pitch(ur)));
    float stride = g.speed * g.duty * g.period;
    // The arm angle follows the foot on the same side, from -arm_swing with the foot fully forward
    // to +arm_swing with it fully back, so arm and leg swing opposite ways. The stride is a
    // divisor here, so speed, duty and period must be above zero.
    float al = g.arm_swing * (-fl.z / (stride / 2));
    float ar = g.arm_swing * (-fr.z / (stride / 2));
    p.set(UPPER_ARM_L, euler(-al, 0, 0.08f))
        .set(FOREARM_L, euler(-g.elbow - 0.3f * std::max(0.0f, al)));
    p.set(UPPER_ARM_R, euler(-ar, 0, -0.08f))
        .set(FOREARM_R, euler(-g.elbow - 0.3f * std::max(0.0f, ar)));
    return p;
}

}  // namespace model_gen
