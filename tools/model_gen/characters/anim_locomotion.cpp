// Standing, walking, running, sneaking, carrying and climbing.
#include <algorithm>
#include <cmath>

#include "tools/model_gen/characters/anim_common.h"
#include "tools/model_gen/characters/clips.h"

namespace model_gen {

using glm::vec3;

namespace {

// Lowers the hips just enough that the leg reaches the foot at both ends of
// its stride, so planted feet never float.
Gait fitted(const Rig& r, Gait g) {
    float leg = r.thigh + r.shin;
    // Half the ground a foot covers while planted, which is how far it gets ahead of or behind the
    // hip at either end of the stride.
    float half = g.speed * g.duty * g.period / 2;
    // Stopping at 98.5% of the leg's length keeps a slight bend in the knee.
    float reach = 0.985f * leg;
    // The leg is the long side of a right triangle with half the stride as its base. With a 0.9
    // leg and half = 0.3, reach is 0.8865 and the height about 0.834. The floor of 0.01 keeps the
    // root real when the stride is longer than the leg can span, and a stair rise takes its height
    // off the result.
    float vertical = std::sqrt(std::max(0.01f, reach * reach - half * half)) - g.rise * r.s;
    // The triangle runs from ankle to thigh joint, so the ankle height is added and the thigh's
    // offset from the hips is taken out.
    float hips_needed = vertical + r.ankle - r.offset[THIGH_L].y;
    // Expressed as a share of leg length. The size of the bob is added so the foot still reaches
    // when the hips are at their highest.
    float crouch = (r.hip_height() - hips_needed + std::abs(g.bob) * r.s) / leg;
    // This can only deepen the crouch: for a short stride the computed value may be negative, and
    // the gait's own setting stays.
    g.crouch = std::max(g.crouch, crouch);
    return g;
}

// Both hands round the food box carried in front of the chest.
void hold_box(Poser& p) {
    // The grip is given in spine space, so the hands stay 0.38 * s apart and move with the torso's
    // lean.
    float s = p.rig().s;
    for (Side side : {Side::Left, Side::Right}) {
        float x = side == Side::Left ? 1.0f : -1.0f;
        p.arm(side, p.to_model(SPINE, {x * 0.19f * s, 0.16f * s, 0.27f * s}),
              {x * 0.6f, -1.0f, -0.3f});
    }
}

}  // namespace

void add_locomotion(Clips& out, const Rig& r, const Look& look) {
    out.push_back(sample_clip(r, "idle", 3.0f, true, [&](float t) {
        Poser p = standing(r, std::sin(TAU * t / 3.0f));
        p.set(HEAD, euler(-0.03f, 0.12f * std::sin(TAU * t / 3.0f)));
        return p.pose();
    }));

    // Step time grows with the square root of body size, as a pendulum's period does: a scale of
    // 0.81 gives 0.9 s.
    float period = std::sqrt(r.s);
    Gait walk = fitted(r, {.speed = look.walk_speed, .period = period});
    out.push_back(sample_clip(r, "walk", walk.period, true,
                              [&](float t) { return gait(r, walk, t).pose(); }));

    // With each foot planted for 36% of the cycle, at least 28% of it has neither foot down.
    Gait run = fitted(r, {.speed = RUN_SPEED,
                          .period = 0.7f * period,
                          .duty = 0.36f,
                          .lift = 0.2f,
                          .bob = -0.025f,
                          .lean = 0.22f,
                          .arm_swing = 0.6f,
                          .elbow = 1.3f});
    out.push_back(
        sample_clip(r, "run", run.period, true, [&](float t) { return gait(r, run, t).pose(); }));

    Gait tired = fitted(r, {.speed = 0.6f * WALK_SPEED,
                            .period = 1.25f * period,
                            .duty = 0.62f,
                            .lift = 0.06f,
                            .bob = 0.012f,
                            .lean = 0.3f,
                            .arm_swing = 0.15f,
                            .elbow = 0.1f});
    out.push_back(sample_clip(r, "tired_walk", tired.period, true, [&](float t) {
        Poser p = gait(r, tired, t);
        // Set after gait has built the pose, so this drooping head replaces the gait's own.
        p.set(HEAD, euler(0.35f, 0.05f * std::sin(TAU * t / tired.period)));
        return p.pose();
    }));

    // The period is fixed here and doesn't follow body size.
    Gait sneak = fitted(r, {.speed = SNEAK_SPEED,
                            .period = 0.8f,
                            .duty = 0.5f,
                            .lift = 0.12f,
                            .bob = 0.015f,
                            .lean = 0.45f,
                            .arm_swing = 0.3f,
                            .elbow = 1.2f});
    out.push_back(sample_clip(r, "sneak", sneak.period, true, [&](float t) {
        Poser p = gait(r, sneak, t);
        // Tilts the head back against the 0.45 forward lean to keep the eyes ahead, and looks to
        // both sides once per cycle.
        p.set(HEAD, euler(-0.3f, 0.25f * std::sin(TAU * t / sneak.period)));
        return p.pose();
    }));

    // Uses the same fitted gait and period as the walk, so the legs match it at equal times. The
    // box grip has to come after gait, because it replaces the arm swing.
    out.push_back(sample_clip(r, "carry", walk.period, true, [&](float t) {
        Poser p = gait(r, walk, t);
        hold_box(p);
        return p.pose();
    }));
    out.push_back(sample_clip(r, "carry_idle", 3.0f, true, [&](float t) {
        Poser p = standing(r, std::sin(TAU * t / 3.0f));
        hold_box(p);
        return p.pose();
    }));

    // The rise feeds into fitted, which lowers the hips by that much so that the leg can still
    // reach.
    Gait climb = fitted(r, {.speed = CLIMB_SPEED,
                            .period = 0.7f,
                            .duty = 0.6f,
                            .lift = 0.1f,
                            .bob = 0.01f,
                            .lean = 0.2f,
                            .arm_swing = 0.3f,
                            .elbow = 0.4f,
                            .rise = 0.17f});
    out.push_back(sample_clip(r, "climb_stairs", climb.period, true,
                              [&](float t) { return gait(r, climb, t).pose(); }));
}

}  // namespace model_gen
