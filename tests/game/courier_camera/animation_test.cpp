// The clip and rate for what the courier does, footsteps, the pedal and
// motor loops, and the fall from tumble to getting up.
#include <cstdlib>

#include "engine/model/animation_player.h"
#include "game/models/chars.h"
#include "rig_scene.h"

namespace game::test {
namespace {

using CourierAnim = RigScene;

// Holds actions or changes the courier's state, steps the scene, then reads back the clip and rate
// the animator chose and the sounds it asked for. build_rig routes the animator's sound callbacks
// into a log: one-shots pile up in shots, while loops keeps just the latest volume and pitch under
// each name. The rate of a moving clip is speed divided by a stride length, so the expected value
// is worked out from the speed really reached. Only the last test needs generated assets.
TEST_F(CourierAnim, OnFootTheClipFollowsSpeedLoadAndPhone) {
    struct Case {
        const char* name;
        bool walk, sprint, carrying, phone;
        float stamina;
        std::string clip;
        float stride;  // hs / rate; 0: rate 1
    };
    const Case cases[] = {
        {"idle", false, false, false, false, 100, "idle", 0},
        {"carry idle", false, false, true, false, 100, "carry_idle", 0},
        {"phone", false, false, true, true, 100, "phone_check", 0},
        {"walk", true, false, false, false, 100, "walk", 0.993f},
        {"carry", true, false, true, false, 100, "carry", 0.993f},
        {"tired", true, false, false, false, 11, "tired_walk", 0.993f * 0.6f},
        {"run", true, true, false, false, 100, "run", 2.274f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        build_rig();
        player->carrying = c.carrying;
        player->stamina = c.stamina;
        // phone_open lives in the fixture object, which TearDown and SetUp do not replace, so each
        // case writes it, false included.
        phone_open = c.phone;
        if (c.walk) hold("move_forward");
        if (c.sprint) hold("sprint");
        run(1.5);
        player->stamina = c.stamina;  // running tires; keep the case's
        // The animator needs a tick after the stamina is put back, or the clip checked below would
        // still come from the drained value.
        run(1.0 / 60.0);
        EXPECT_EQ(rig->animator().clip(), c.clip);
        // The standing clips have no stride to divide by, so 0 selects the fixed rate instead.
        if (c.stride == 0.0f)
            EXPECT_FLOAT_EQ(rig->animator().rate(), 1.0f);
        else
            EXPECT_NEAR(rig->animator().rate(), ground_speed() / c.stride, 1e-3f);
        // operator[] adds a zero entry for a loop never set, so a loop set to silence and one
        // never started both pass.
        EXPECT_EQ(sounds.loops["pedal_loop"].first, 0.0f);
        EXPECT_EQ(sounds.loops["motor_loop"].first, 0.0f);
    }
}

TEST_F(CourierAnim, WalkingAtThreeMetresASecondPlaysWalkAtAboutThree) {
    build_rig();
    hold("move_forward");
    run(2.0);
    ASSERT_NEAR(ground_speed(), 3.0f, 0.01f);
    EXPECT_EQ(rig->animator().clip(), "walk");
    // 3.0 m/s over the walk stride of 0.993 gives 3.021.
    EXPECT_NEAR(rig->animator().rate(), 3.02f, 0.01f);
}

TEST_F(CourierAnim, FootstepsEveryEightyCentimetres) {
    build_rig();
    run(1.0);
    EXPECT_EQ(sounds.count("step"), 0);
    hold("move_forward");
    run(0.5);  // up to speed
    // Steps made while speeding up are left out, so the count matches the distance measured from
    // here.
    int before = sounds.count("step");
    glm::vec3 from = pos();
    run(4.0);
    float walked = glm::distance(pos(), from);
    int steps = sounds.count("step") - before;
    EXPECT_GE(steps, static_cast<int>(walked / 0.85f));
    // For 12.1 m walked the bounds are 14 and 16 steps. The extra one allows for distance already
    // built up towards a step when counting began.
    EXPECT_LE(steps, static_cast<int>(walked / 0.8f) + 1);
    for (const auto& [name, volume, pitch] : sounds.shots) {
        EXPECT_FLOAT_EQ(volume, 0.25f);
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
    }
}

TEST_F(CourierAnim, RidingPicksTheModesClipAndSounds) {
    struct Case {
        std::string kind;
        double battery;
        std::string clip;
        float motor_volume, motor_pitch;
    };
    const Case cases[] = {
        {"bicycle", 100, "ride_bike_idle", 0.0f, 1.1f},
        {"scooter", 100, "ride_scooter", 0.12f, 0.7f},
        {"scooter", 0, "ride_scooter", 0.0f, 0.7f},
        {"moped", 100, "ride_bike_idle", 0.12f, 0.7f},
        {"ecar", 100, "sit", 0.072f, 0.55f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + " " + std::to_string(c.battery));
        TearDown();
        SetUp();
        // The rig holds a pointer to battery, so the charge must be in place before the first tick
        // reads it.
        battery = c.battery;
        build_rig(c.kind);
        run(0.2);
        EXPECT_EQ(rig->animator().clip(), c.clip);
        EXPECT_FLOAT_EQ(rig->animator().rate(), 1.0f);
        EXPECT_NEAR(sounds.loops["motor_loop"].first, c.motor_volume, 1e-4f);
        // Pitch is checked even when the volume is 0: the silent bicycle still expects 1.1, which
        // an entry never written could not give.
        EXPECT_NEAR(sounds.loops["motor_loop"].second, c.motor_pitch, 1e-4f);
        EXPECT_EQ(sounds.loops["pedal_loop"].first, 0.0f);
    }
}

TEST_F(CourierAnim, PedallingSetsTheCrankRateAndPedalLoop) {
    build_rig("bicycle");
    hold("move_forward");
    run(3.0);
    float s = std::abs(player->speed);
    // Speed is signed, hence the abs above. Stopping here on a slow start keeps the checks below
    // from failing for the wrong reason.
    ASSERT_GT(s, 3.0f);
    EXPECT_EQ(rig->animator().clip(), "ride_bike");
    EXPECT_NEAR(rig->animator().rate(), s / 3.6f, 1e-3f);
    // Volume grows with speed up to 7 m/s and then stays at 0.45. At 3.5 m/s it is 0.225, with a
    // pitch of 0.975 and a crank rate of 0.972.
    EXPECT_NEAR(sounds.loops["pedal_loop"].first, std::min(1.0f, s / 7.0f) * 0.45f, 1e-3f);
    EXPECT_NEAR(sounds.loops["pedal_loop"].second, 0.8f + 0.05f * s, 1e-3f);
    EXPECT_EQ(sounds.loops["motor_loop"].first, 0.0f);
}

TEST_F(CourierAnim, AFallTumblesLiesGetsUpAndStands) {
    build_rig();
    player->fall();
    run(1.0 / 60.0);
    EXPECT_EQ(rig->animator().clip(), "fall_tumble");
    run(0.5);
    EXPECT_EQ(rig->animator().clip(), "lying");  // no model: the tumble is over at once
    // fallen holds the seconds left on the ground, so this stops with about 0.9 s to go: with 2.0
    // s left it runs 1.1 s.
    run(player->fallen - 0.9);
    EXPECT_EQ(rig->animator().clip(), "get_up");
    // Longer than the 0.9 s that remained, so the fall is over and the standing clip is back.
    run(1.0);
    EXPECT_EQ(rig->animator().clip(), "idle");
}

TEST_F(CourierAnim, WhileBusyTheActionClipKeepsPlaying) {
    build_rig();
    // Set before any tick runs, so the rig has no chance to replace hand_over with a clip of its
    // own.
    player->busy = 1.0f;
    rig->animator().play("hand_over");
    hold("move_forward");
    run(0.5);
    EXPECT_EQ(rig->animator().clip(), "hand_over");
    // 1.5 s in all outlasts the busy second. The key is still held, so walking takes over without
    // a new press.
    run(1.0);
    EXPECT_EQ(rig->animator().clip(), "walk");
}

// With the generated courier model: the clips land on its animation
// player at the chosen rate, and the tumble plays out before lying.
TEST_F(CourierAnim, TheModelPlaysTheClipsAtTheirRates) {
    const char* generated = std::getenv("HOP_DATA_DIR");
    if (!generated) GTEST_SKIP() << "no generated assets";
    eng::set_data_dir(generated);
    // Must come before build_rig, or a courier model cached by an earlier test without these
    // assets could be used again.
    Chars::clear_cache();
    build_rig();
    eng::AnimationPlayer* ap = Chars::anim_player(*player->model());
    ASSERT_NE(ap, nullptr) << "run scripts/generate.sh build";
    hold("move_forward");
    run(1.0);
    EXPECT_EQ(ap->assigned(), "walk");
    EXPECT_FLOAT_EQ(ap->speed_scale, rig->animator().rate());
    let_go("move_forward");
    run(0.5);
    EXPECT_EQ(ap->assigned(), "idle");

    player->fall();
    run(1.0 / 60.0);
    EXPECT_EQ(ap->assigned(), "fall_tumble");
    float tumble = ap->length("fall_tumble");
    // The next check falls about 0.117 s after the fall, so a shorter tumble could end before it.
    ASSERT_GT(tumble, 0.2f);
    run(0.1);
    EXPECT_EQ(ap->assigned(), "fall_tumble");
    // A whole clip length on top of the time already played carries it past the end.
    run(tumble);
    EXPECT_EQ(ap->assigned(), "lying");
    // Later tests expect to load their own models, not the ones cached from the generated
    // directory.
    Chars::clear_cache();
}

}  // namespace
}  // namespace game::test
