// Poses checked by posing the generated models: planted feet that do not
// slide at the speeds the game plays the clips at, feet on the pedals and
// deck, hands on the grips, seats at seat height, and a fall that ends
// where the next clip begins.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/models/model_files.h"
#include "tools/model_gen/fit.h"

using namespace models_test;
namespace fit = model_gen::fit;

namespace {

constexpr float ANKLE = 0.07f;  // ankle joint height of a full-size adult standing

// Column 3 of the matrix is its translation, which is the joint's origin in model space. A joint
// name not in the model gives node -1, for which global() returns the identity, so the result is
// the origin.
glm::vec3 joint_at(const Loaded& m, const tinygltf::Animation& clip, const char* joint, float t) {
    auto pose = m.sample(clip, t);
    return glm::vec3(m.global(m.node(joint), &pose)[3]);
}

// Over one cycle, the planted stretch of a foot stays put on the ground
// while the body moves forward at `speed`.
void feet_do_not_slide(const std::string& model, const char* clip_name, float speed) {
    auto m = load_model("characters/" + model + ".gltf");
    if (!m) return;
    const tinygltf::Animation* clip = m->clip(clip_name);
    // The fatal check returns from this helper only, so the calling test goes on to its next gait.
    ASSERT_NE(clip, nullptr);
    float len = m->clip_length(*clip);
    for (const char* foot : {"foot_l", "foot_r"}) {
        constexpr int N = 240;
        std::vector<glm::vec3> p;
        float low = 1e9f;
        // Samples run from 0 to just short of len, because a looping clip's end repeats its start.
        for (int i = 0; i < N; ++i) {
            p.push_back(joint_at(*m, *clip, foot, len * i / N));
            low = std::min(low, p.back().y);
        }
        // Down means within 6 mm of the lowest sample. The double modulo wraps negative indexes
        // too: -1 becomes 239, which the search below needs when start is 0.
        auto down = [&](int i) { return p[((i % N) + N) % N].y <= low + 0.006f; };
        // Walk the planted stretch from where it begins, which may be before
        // the clip's end and go on past its start.
        int start = 0;
        // Looks for a sample that is down while the one before it is up. A foot that never lifts
        // leaves start at N, which wraps to sample 0, and the whole cycle counts as planted.
        while (start < N && !(down(start) && !down(start - 1)))
            ++start;
        int planted = 0;
        float lo = 1e9f, hi = -1e9f;
        for (int k = 0; k < N && down(start + k); ++k) {
            ++planted;
            // Forward is +z, so a planted foot moves back in model space as fast as the body
            // advances, and the sum stays constant. At 0.993 per second, half a second adds
            // 0.4965, which a foot going from z = 0.25 to -0.2465 cancels. The sample index wraps
            // but the time does not, otherwise the travelled distance would jump back at the
            // clip's end.
            float ground = p[(start + k) % N].z + speed * len * (start + k) / N;
            lo = std::min(lo, ground);
            hi = std::max(hi, ground);
        }
        // N / 4 is 60, so a foot has to be down for at least 61 of the 240 samples.
        EXPECT_GT(planted, N / 4) << model << " " << clip_name << " " << foot
                                  << " is hardly ever planted";
        EXPECT_LT(hi - lo, 0.035f) << model << " " << clip_name << " " << foot << " slides";
        // The lowest point must also be at standing height, so a foot that floats or sinks fails
        // even if it doesn't slide. For ped_kid the expected height is 0.07 * 0.7 = 0.049.
        EXPECT_NEAR(low, ANKLE * (model == "ped_kid" ? 0.7f : 1.0f), 0.02f)
            << model << " " << clip_name << " " << foot;
    }
}

}  // namespace

// The speeds are written out here, so a change to the speed a clip is played at has to be repeated
// in this list. tired_walk is checked at 0.6 of the walking speed, 0.5958.
TEST(GeneratedMotion, GaitsMatchTheSpeedsTheyArePlayedAt) {
    feet_do_not_slide("courier_m", "walk", 0.993f);
    feet_do_not_slide("courier_f", "walk", 0.993f);
    feet_do_not_slide("courier_m", "run", 2.274f);
    feet_do_not_slide("courier_m", "carry", 0.993f);
    feet_do_not_slide("courier_m", "tired_walk", 0.6f * 0.993f);
    feet_do_not_slide("thief", "sneak", 2.2f);
    feet_do_not_slide("police", "walk", 1.2f);
    feet_do_not_slide("office", "walk", 1.1f);
    feet_do_not_slide("grandma", "walk", 1.1f);
}

TEST(GeneratedMotion, PedallingFollowsTheCrankOnceASecond) {
    auto rider = load_model("characters/courier_m.gltf");
    auto bike = load_model("vehicles/bicycle.gltf");
    if (!rider || !bike) return;
    const tinygltf::Animation* ride = rider->clip("ride_bike");
    ASSERT_NE(ride, nullptr);
    // One second per turn is what lets the loop below use t directly as the fraction of a crank
    // turn.
    EXPECT_FLOAT_EQ(rider->clip_length(*ride), 1.0f);
    // Rider and bicycle are compared in their own model spaces with no offset, so both must be
    // built around the same origin.
    glm::vec3 bb = bike->global(bike->node("CRANK"))[3];
    for (int i = 0; i < 20; ++i) {
        float t = i / 20.0f, a = 6.2831853f * t;
        // At t = 0 the pedal is straight below the crank's centre, at t = 0.25 it is level and
        // behind (-z), and at t = 0.5 it is on top.
        glm::vec3 pedal = bb + glm::vec3(fit::PEDAL_X, -fit::CRANK_LENGTH * std::cos(a),
                                         -fit::CRANK_LENGTH * std::sin(a));
        glm::vec3 ankle = joint_at(*rider, *ride, "foot_l", t);
        EXPECT_LT(glm::length(ankle - pedal), 0.11f) << "left foot off the pedal at t=" << t;
        // The distance check alone would accept an ankle under the pedal.
        EXPECT_GT(ankle.y, pedal.y) << "foot below its pedal at t=" << t;
        glm::vec3 hand = joint_at(*rider, *ride, "hand_l", t);
        EXPECT_LT(glm::length(hand - fit::GRIP_LEFT), 0.09f) << "left hand off the grip at t=" << t;
    }
    glm::vec3 hips = joint_at(*rider, *ride, "hips", 0.0f);
    // The seat is taken to be 0.12 below the hips joint, here and in the sitting check, so moving
    // that joint in the model affects both.
    EXPECT_NEAR(hips.y - 0.12f, fit::SADDLE_TOP.y, 0.01f) << "seat on the saddle";
}

TEST(GeneratedMotion, StandsOnTheDeckAndSitsAtSeatHeight) {
    auto m = load_model("characters/courier_m.gltf");
    if (!m) return;
    const tinygltf::Animation* scoot = m->clip("ride_scooter");
    const tinygltf::Animation* sit = m->clip("sit");
    ASSERT_TRUE(scoot && sit);
    for (const char* foot : {"foot_l", "foot_r"}) {
        float y = joint_at(*m, *scoot, foot, 0.5f).y;
        // The band is lopsided: the ankle may be 5 mm lower than standing height above the deck
        // but up to 20 mm higher.
        EXPECT_GT(y, fit::SCOOTER_DECK + ANKLE - 0.005f) << foot;
        EXPECT_LT(y, fit::SCOOTER_DECK + ANKLE + 0.02f) << foot;
        EXPECT_NEAR(joint_at(*m, *sit, foot, 1.0f).y, ANKLE, 0.01f)
            << foot << " rests on the floor when sitting";
    }
    EXPECT_NEAR(joint_at(*m, *sit, "hips", 1.0f).y - 0.12f, fit::SEAT_HEIGHT, 0.01f);
}

TEST(GeneratedMotion, StandingClipsKeepBothFeetOnTheGround) {
    auto m = load_model("characters/courier_m.gltf");
    if (!m) return;
    for (const char* name : {"idle", "carry_idle", "talk", "phone_check", "phone_call", "hand_over",
                             "pickup_bag", "ring_intercom", "knock_door", "eat_snack", "whistle",
                             "write_ticket", "cook_idle", "photo"}) {
        const tinygltf::Animation* clip = m->clip(name);
        ASSERT_NE(clip, nullptr) << name;
        float len = m->clip_length(*clip);
        // Eleven samples at tenths of the clip, with both its first and last moment included.
        for (int i = 0; i <= 10; ++i)
            for (const char* foot : {"foot_l", "foot_r"})
                EXPECT_NEAR(joint_at(*m, *clip, foot, len * i / 10).y, ANKLE, 0.012f)
                    << name << " " << foot;
    }
}

TEST(GeneratedMotion, FallSequenceJoinsUpAndEndsStanding) {
    auto m = load_model("characters/courier_m.gltf");
    if (!m) return;
    const tinygltf::Animation *fall = m->clip("fall_tumble"), *lying = m->clip("lying"),
                              *up = m->clip("get_up"), *idle = m->clip("idle");
    ASSERT_TRUE(fall && lying && up && idle);
    // The seams are compared by hips position only: the end of the fall with the start of lying,
    // that with the start of getting up, and the end of getting up with the start of idle.
    glm::vec3 end_of_fall = joint_at(*m, *fall, "hips", m->clip_length(*fall));
    EXPECT_LT(glm::length(end_of_fall - joint_at(*m, *lying, "hips", 0)), 0.01f);
    EXPECT_LT(glm::length(joint_at(*m, *lying, "hips", 0) - joint_at(*m, *up, "hips", 0)), 0.01f);
    EXPECT_LT(end_of_fall.y, 0.25f) << "lying on the ground";
    EXPECT_LT(glm::length(joint_at(*m, *up, "hips", m->clip_length(*up)) -
                          joint_at(*m, *idle, "hips", 0)),
              0.02f);
    // It tumbles: the body turns over at some point.
    bool upside_down = false;
    // Steps of 0.05 cover 0 to 1.3 seconds. If the clip is shorter, sample() holds its last key,
    // so the later steps repeat the final pose.
    for (int i = 0; i <= 26; ++i) {
        auto pose = m->sample(*fall, i * 0.05f);
        // Cutting the matrix down to 3x3 drops the translation, so only the turning affects the
        // axis.
        glm::vec3 up_axis = glm::mat3(m->global(m->node("spine"), &pose)) * glm::vec3(0, 1, 0);
        glm::vec3 front = glm::mat3(m->global(m->node("spine"), &pose)) * glm::vec3(0, 0, 1);
        // Either sign of turning over is enough: the spine's y axis more than 120 degrees from
        // upright, since cos 120 is -0.5, or its z axis within about 45 degrees of straight up.
        upside_down |= up_axis.y < -0.5f || front.y > 0.7f;
    }
    EXPECT_TRUE(upside_down);
}
