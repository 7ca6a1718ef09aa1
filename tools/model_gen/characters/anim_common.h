#pragma once
// Tools for writing clips as functions of time: sampling into keys, basic
// stances, gaits and key poses blended smoothly.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/meshgen/clip.h"
#include "tools/model_gen/angles.h"
#include "tools/model_gen/characters/poser.h"

namespace model_gen {

using PoseFn = std::function<Pose(float t)>;

// Samples a pose function into one key per joint every 1/fps seconds. A
// looping clip's last key is its first, so it loops without a seam.
eng::meshgen::Clip sample_clip(const Rig& rig, std::string name, float length, bool loop,
                               const PoseFn& f, float fps = 20.0f);

float smooth(float x);
// Blends key poses (time, pose) with an ease in and out between each pair.
Pose keyed(const std::vector<std::pair<float, Pose>>& keys, float t);

// Standing still, feet apart, arms relaxed; `breath` in [-1, 1].
Poser standing(const Rig& r, float breath = 0.0f);
// Sitting on a seat of that height with the feet on the ground.
Poser seated(const Rig& r, float seat_height, float breath = 0.0f);
// Lying face down, as a fall ends.
Poser prone(const Rig& r, float breath = 0.0f);

struct Gait {
    float speed = 0.993f;  // ground speed the feet match
    float period = 1.0f;   // one full cycle (two steps)
    float duty = 0.58f;    // share of the cycle each foot is on the ground
    float lift = 0.11f;    // swing foot height
    float crouch = 0.05f;  // hips lowered from standing (share of leg length)
    float bob = 0.02f;     // hips up and down (metres, scaled)
    float lean = 0.05f;    // torso forward tilt (radians)
    float arm_swing = 0.35f;
    float elbow = 0.25f;
    float rise = 0.0f;  // step height climbed per step (stairs)
};

// One moment of a gait; arms swing unless the caller poses them after.
Poser gait(const Rig& r, const Gait& g, float t);

}  // namespace model_gen
