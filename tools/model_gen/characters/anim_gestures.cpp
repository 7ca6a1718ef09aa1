// Standing gestures: handing over, picking up, ringing, knocking, the
// phone, moods, eating, talking and the trades' own loops.
#include <cmath>

#include "tools/model_gen/characters/anim_common.h"
#include "tools/model_gen/characters/clips.h"

namespace model_gen {

using glm::vec3;

namespace {

// A pulse in [0, 1] that rises and falls once between a and b.
float bump(float t, float a, float b) {
    // The ends are excluded, so the divide is only reached when b is greater than a; equal or
    // swapped bounds give a flat 0. For a = 0.4 and b = 0.6 the peak of 1 falls at t = 0.5.
    if (t <= a || t >= b) return 0.0f;
    return std::sin((t - a) / (b - a) * 3.14159265f);
}

// The left side is +x, so callers give one positive distance and loop over both sides.
vec3 side_x(Side side, float x) {
    return {side == Side::Left ? x : -x, 0, 0};
}

// The one-shot reaching clips: from standing to a reach and back.
void reach_clip(Clips& out, const Rig& r, const char* name, float length, float lean,
                const std::vector<std::pair<Side, vec3>>& hands) {
    // Both poses are solved once, before sampling, and the clip only moves between them by time.
    // The reach is held from 40% to 60% of the length, 0.32 to 0.48 s for a 0.8 s clip, and the
    // last key is the standing pose again.
    Pose stand = standing(r).pose();
    Poser p = standing(r);
    p.set(SPINE, euler(lean));
    // The head turns back by half the lean, so a 0.35 rad bend gives it -0.175 and the face
    // doesn't tip down with the whole torso.
    p.set(HEAD, euler(-lean * 0.5f));
    for (const auto& [side, wrist] : hands)
        p.arm(side, wrist, {side == Side::Left ? 0.5f : -0.5f, -1, -0.5f});
    Pose reach = p.pose();
    out.push_back(sample_clip(r, name, length, false, [=](float t) {
        return keyed(
            {{0.0f, stand}, {length * 0.4f, reach}, {length * 0.6f, reach}, {length, stand}}, t);
    }));
}

}  // namespace

// Heights and reaches scale with s, while w only spreads things sideways. The lambdas borrow r, s
// and w by reference, so they have to be evaluated before this function returns.
void add_gestures(Clips& out, const Rig& r) {
    float s = r.s, w = r.width;
    reach_clip(out, r, "hand_over", 0.8f, 0.15f,
               {{Side::Left, {0.14f * s, 1.08f * s, 0.45f * s}},
                {Side::Right, {-0.14f * s, 1.08f * s, 0.45f * s}}});
    // The same path as handing over, but with a deeper lean, 0.35 against 0.15, and the hands 0.10
    // * s lower.
    reach_clip(out, r, "pickup_bag", 0.9f, 0.35f,
               {{Side::Left, {0.16f * s, 0.98f * s, 0.48f * s}},
                {Side::Right, {-0.16f * s, 0.98f * s, 0.48f * s}}});
    out.push_back(sample_clip(r, "ring_intercom", 1.0f, false, [&](float t) {
        Poser p = standing(r);
        // An envelope that rises until 0.35 s, stays at 1 until 0.7 s and is back to 0 at 1.0 s.
        // It depends on smooth holding its result at 0 and 1 outside that input range, since both
        // arguments leave it.
        float k = smooth(t / 0.35f) * (1 - smooth((t - 0.7f) / 0.3f));
        // The push lies inside the plateau of k, so the finger only presses once the hand has
        // arrived. At its peak, t = 0.49 s, the target goes from 0.42 to 0.47 * s forward.
        float press = bump(t, 0.38f, 0.6f);
        p.set(HEAD, euler(-0.1f * k));
        // The hand's resting place is read before the arm is moved. With k at 0 the target is then
        // that same point, so the clip starts and ends without a jump.
        vec3 rest = p.to_model(HAND_R, {0, 0, 0});
        vec3 button{-0.12f * s, 1.35f * s, (0.42f + 0.05f * press) * s};
        p.arm(Side::Right, rest + (button - rest) * k, {-0.6f, -1, -0.4f});
        return p.pose();
    }));
    out.push_back(sample_clip(r, "knock_door", 1.2f, true, [&](float t) {
        Poser p = standing(r);
        // The two pulses don't overlap, so their sum stays within 0 and 1. The knocks peak at 0.25
        // and 0.5 s, and the hand then waits from 0.6 s until the loop restarts at 1.2 s.
        float knock = bump(t, 0.15f, 0.35f) + bump(t, 0.4f, 0.6f);
        p.arm(Side::Right, {-0.1f * s, 1.38f * s, (0.36f + 0.07f * knock) * s}, {-0.6f, -1, -0.4f});
        return p.pose();
    }));
    out.push_back(sample_clip(r, "phone_check", 3.0f, true, [&](float t) {
        // The breath takes exactly one period per clip, so the last frame meets the first. A
        // changed clip length needs the same change in this divisor.
        Poser p = standing(r, std::sin(TAU * t / 3));
        p.set(HEAD, euler(0.45f));
        // Two taps a second make six whole cycles in 3 s, which keeps the loop closed.
        float tap = 0.01f * s * std::sin(TAU * t * 2);
        p.arm(Side::Right, {-0.04f * s, 1.1f * s + tap, 0.3f * s}, {-0.6f, -1, -0.3f});
        p.arm(Side::Left, {0.06f * s, 1.08f * s, 0.28f * s}, {0.6f, -1, -0.3f});
        return p.pose();
    }));
    out.push_back(sample_clip(r, "phone_call", 3.0f, true, [&](float t) {
        Poser p = standing(r, std::sin(TAU * t / 3));
        p.set(HEAD, euler(0.05f, 0.2f * std::sin(TAU * t / 3), -0.12f));
        // The target is taken in head space after the head is turned, so the hand stays at the ear
        // through the sway.
        p.arm(Side::Right, p.to_model(HEAD, {-0.13f * s, 0.06f * s, 0.03f * s}), {-1, -1, 0});
        // The free arm lifts once between 0.8 and 2.2 s, going from -0.3 to -0.55 at t = 1.5 s.
        p.set(UPPER_ARM_L, euler(-0.3f - 0.25f * bump(t, 0.8f, 2.2f), 0, 0.15f))
            .set(FOREARM_L, euler(-1.1f));
        return p.pose();
    }));
    out.push_back(sample_clip(r, "celebrate", 1.2f, true, [&](float t) {
        Poser p = standing(r);
        // Only the positive half of the sine counts: the body is in the air for the first 0.6 s,
        // highest at 0.3 s, and stands for the other 0.6 s.
        float jump = 0.14f * s * std::max(0.0f, std::sin(TAU * t / 1.2f));
        vec3 h = p.pose().hips;
        p.hips(h + vec3(0, jump, 0));
        // The feet rise only 80% as far as the hips, 0.112 against 0.14 * s at the top, so the
        // legs stretch in the air. Dividing jump by its own peak makes the foot pitch run from 0
        // to 0.4 rad at any body size.
        p.leg(Side::Left, {0.1f * s * w, r.ankle + jump * 0.8f, 0.01f},
              euler(0.4f * jump / (0.14f * s)));
        p.leg(Side::Right, {-0.1f * s * w, r.ankle + jump * 0.8f, 0.01f},
              euler(0.4f * jump / (0.14f * s)));
        // Added on the left and subtracted on the right, so the raised arms swing in opposite
        // directions, twice per clip.
        float wave = 0.2f * std::sin(TAU * t / 0.6f);
        p.set(UPPER_ARM_L, euler(-2.8f + wave, 0, 0.35f)).set(FOREARM_L, euler(-0.2f));
        p.set(UPPER_ARM_R, euler(-2.8f - wave, 0, -0.35f)).set(FOREARM_R, euler(-0.2f));
        p.set(HEAD, euler(-0.2f));
        return p.pose();
    }));
    out.push_back(sample_clip(r, "happy", 1.0f, true, [&](float t) {
        Poser p = standing(r);
        // The cosine is shifted to stay between 0 and 0.03 * s, so the hips never sink below
        // standing height. It starts at the top and bounces twice a second.
        float bounce = 0.03f * s * (0.5f + 0.5f * std::cos(TAU * t * 2));
        vec3 h = p.pose().hips;
        p.hips(h + vec3(0, bounce, 0));
        p.leg(Side::Left, {0.1f * s * w, r.ankle + bounce * 0.7f, 0.01f},
              euler(0.25f * bounce / (0.03f * s)));
        p.leg(Side::Right, {-0.1f * s * w, r.ankle + bounce * 0.7f, 0.01f},
              euler(0.25f * bounce / (0.03f * s)));
        p.set(UPPER_ARM_L, euler(-2.5f, 0, 0.5f + 0.25f * std::sin(TAU * t * 2)))
            .set(FOREARM_L, euler(-0.5f));
        p.set(UPPER_ARM_R, euler(-0.5f, 0, -0.2f)).set(FOREARM_R, euler(-1.2f));
        p.set(HEAD, euler(-0.15f, 0, 0.15f * std::sin(TAU * t)));
        return p.pose();
    }));
    out.push_back(sample_clip(r, "angry", 1.2f, true, [&](float t) {
        Poser p = standing(r);
        p.set(SPINE, euler(0.08f));
        p.set(HEAD, euler(0.1f, 0.3f * std::sin(TAU * t / 0.6f)));
        float stomp = bump(t, 0.3f, 0.55f);
        p.leg(Side::Right, {-0.1f * s * w, r.ankle + 0.07f * s * stomp, 0.04f});
        // The targets hang from the hips and the elbow hints point straight outward, which puts
        // the hands on the hips with the elbows out.
        for (Side side : {Side::Left, Side::Right})
            p.arm(side,
                  p.to_model(HIPS, side_x(side, 0.2f * s * w) + vec3(0, 0.03f * s, 0.03f * s)),
                  {side == Side::Left ? 1.0f : -1.0f, 0, 0});
        return p.pose();
    }));
    out.push_back(sample_clip(r, "eat_snack", 2.0f, true, [&](float t) {
        Poser p = standing(r, std::sin(TAU * t / 2));
        // The hand rises from 0.3 to 0.6 s, stays at the mouth until 1.0 s and is down again at
        // 1.3 s.
        float bite = smooth((t - 0.3f) / 0.3f) * (1 - smooth((t - 1.0f) / 0.3f));
        // The chewing nod fades out as bite nears 1, so the head holds still while the food is at
        // the mouth. It must be set before the mouth point is read from the head below.
        p.set(HEAD, euler(-0.05f + 0.05f * std::sin(TAU * t * 3) * (1 - bite)));
        vec3 chest = p.to_model(SPINE, {-0.08f * s, 0.3f * s, 0.22f * s});
        vec3 mouth = p.to_model(HEAD, {-0.02f * s, 0.08f * s, 0.2f * s});
        p.arm(Side::Right, chest + (mouth - chest) * bite, {-0.6f, -1, -0.3f});
        p.arm(Side::Left, p.to_model(SPINE, {0.1f * s, 0.25f * s, 0.22f * s}), {0.6f, -1, -0.3f});
        return p.pose();
    }));
    out.push_back(sample_clip(r, "talk", 2.0f, true, [&](float t) {
        Poser p = standing(r, std::sin(TAU * t / 2));
        p.set(HEAD, euler(0.06f * std::sin(TAU * t * 1.5f), 0.1f * std::sin(TAU * t / 2)));
        // One full turn per clip. Both hands use whole multiples of it, so the phase shifts of 1.7
        // and 2 put them out of step without breaking the loop.
        float a = TAU * t / 2;
        p.arm(Side::Left,
              {0.24f * s * w, (1.0f + 0.06f * std::sin(a * 2)) * s,
               (0.28f + 0.05f * std::cos(a)) * s},
              {0.6f, -1, -0.5f});
        p.arm(Side::Right,
              {-0.24f * s * w, (0.98f + 0.06f * std::sin(a * 2 + 1.7f)) * s,
               (0.26f + 0.05f * std::cos(a + 2)) * s},
              {-0.6f, -1, -0.5f});
        return p.pose();
    }));
    out.push_back(sample_clip(r, "laugh", 1.0f, true, [&](float t) {
        Poser p = standing(r);
        float shake = std::sin(TAU * t * 2);
        p.set(SPINE, euler(-0.12f + 0.06f * shake));
        p.set(HEAD, euler(-0.3f + 0.08f * shake));
        // Targets in spine space keep the hands on the belly while the torso shakes.
        for (Side side : {Side::Left, Side::Right})
            p.arm(side, p.to_model(SPINE, side_x(side, 0.09f * s) + vec3(0, 0.1f * s, 0.17f * s)),
                  {side == Side::Left ? 0.8f : -0.8f, -1, -0.2f});
        return p.pose();
    }));
    out.push_back(sample_clip(r, "wait_impatient", 2.0f, true, [&](float t) {
        Poser p = standing(r);
        p.set(HEAD, euler(0.0f, 0.35f * std::sin(TAU * t / 2)));
        // The remainder restarts the pulse every half second: four taps per clip, each over in
        // 0.25 s. The negative pitch below lifts the toes with each tap.
        float tap = bump(std::fmod(t, 0.5f), 0.0f, 0.25f);
        p.leg(Side::Right, {-0.1f * s * w, r.ankle + 0.02f * s * tap, 0.06f}, euler(-0.35f * tap));
        // Each wrist goes to the opposite side, the left to -x and the right to +x, to fold the
        // arms. The right one sits 0.03 * s further forward so that the wrists lie at different
        // depths.
        p.arm(Side::Left, p.to_model(SPINE, {-0.1f * s, 0.28f * s, 0.17f * s}), {1, -0.5f, -0.2f});
        p.arm(Side::Right, p.to_model(SPINE, {0.1f * s, 0.25f * s, 0.2f * s}), {-1, -0.5f, -0.2f});
        return p.pose();
    }));
    out.push_back(sample_clip(r, "whistle", 1.0f, true, [&](float t) {
        Poser p = standing(r);
        p.arm(Side::Right, p.to_model(HEAD, {-0.03f * s, 0.02f * s, 0.2f * s}), {-1, -1, -0.2f});
        p.set(UPPER_ARM_L, euler(-1.9f + 0.15f * std::sin(TAU * t * 2), 0, 0.25f))
            .set(FOREARM_L, euler(-0.15f));
        p.set(HEAD, euler(-0.05f, 0, 0.04f * std::sin(TAU * t)));
        return p.pose();
    }));
    out.push_back(sample_clip(r, "write_ticket", 2.0f, true, [&](float t) {
        Poser p = standing(r, std::sin(TAU * t / 2));
        p.set(HEAD, euler(0.4f));
        p.arm(Side::Left, {0.08f * s, 1.03f * s, 0.32f * s}, {0.6f, -1, -0.3f});
        float scribble = 0.03f * s * std::sin(TAU * t * 2);
        p.arm(Side::Right, {(-0.02f + 0.0f) * s + scribble, 1.06f * s, 0.33f * s},
              {-0.6f, -1, -0.3f});
        return p.pose();
    }));
    out.push_back(sample_clip(r, "cook_idle", 3.0f, true, [&](float t) {
        Poser p = standing(r, std::sin(TAU * t / 3));
        // A glance up from the work: the head goes from 0.35 to -0.05 at t = 2.3 s and back.
        float look = bump(t, 1.8f, 2.8f);
        p.set(SPINE, euler(0.12f));
        p.set(HEAD, euler(0.35f - 0.4f * look));
        // The stirring hand makes a circle of radius 0.06 * s every 1.5 s, so two whole rounds fit
        // the 3 s clip.
        float a = TAU * t / 1.5f;
        p.arm(Side::Right,
              {(-0.1f + 0.06f * std::cos(a)) * s, 1.0f * s, (0.38f + 0.06f * std::sin(a)) * s},
              {-0.7f, -1, -0.2f});
        p.arm(Side::Left, {0.16f * s, 1.0f * s, 0.36f * s}, {0.7f, -1, -0.2f});
        return p.pose();
    }));
    out.push_back(sample_clip(r, "photo", 3.0f, true, [&](float t) {
        Poser p = standing(r, std::sin(TAU * t / 3));
        float sway = std::sin(TAU * t / 3);
        p.set(SPINE, euler(-0.03f, 0.15f * sway));
        p.set(HEAD, euler(0.0f, 0.05f * sway));
        float click = bump(t, 1.4f, 1.6f);
        // Both hands are placed in head space, so the camera grip follows the sway. The click dips
        // them by 0.01 * s around t = 1.5 s.
        for (Side side : {Side::Left, Side::Right})
            p.arm(side,
                  p.to_model(HEAD, side_x(side, 0.08f * s) +
                                       vec3(0, (0.12f - 0.01f * click) * s, 0.28f * s)),
                  {side == Side::Left ? 1.0f : -1.0f, -1, 0});
        return p.pose();
    }));
}

}  // namespace model_gen
