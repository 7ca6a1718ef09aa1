// The courier moving through a painted grid with injected input: top
// speeds and acceleration in every mode, reversing and steering, banned
// ground, grip, and what riding costs in stamina, battery and shaken food.
#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>

#include "courier_scene.h"

namespace game::test {
namespace {

using Riding = CourierScene;

// Drives the courier over painted ground by holding input actions for whole physics ticks, then
// compares the player's own numbers and the recorder's sums with figures worked out by hand. The
// table tests share one fixture, so each row begins with TearDown and SetUp, which drop held keys,
// upgrades and records. What SetUp resets, such as the battery, must be set after it, and what
// build creates, such as the weather clock, only after build. A first run brings the courier to a
// steady speed where a test measures a rate.
struct TopCase {
    const char* what;
    const char* kind;  // "" on foot
    char code;
    std::function<void(CourierScene&)> prepare;
    float want;
    float snow_cover = 0.0f;
};

// Only notes the wish to sprint. The test presses the key after build, so the settling ticks
// inside build run without input, and SetUp clears the flag for the next row.
void sprint(CourierScene& s) {
    s.hold_sprint = true;
}

// The wanted speeds are the vehicle's top speed times the factors in force: 7.6 * 0.92 = 6.992 for
// a bicycle on cobbles, 12.2 * 0.8 = 9.76 for a moped on the sidewalk, 9.6 * 1.24 = 11.904 for a
// scooter with motor level 2.
TEST_F(Riding, SettlesAtTheTopSpeedOfModeGroundAndCondition) {
    auto none = [](CourierScene&) {};
    auto empty = [](CourierScene& s) { s.battery = 0.0; };
    auto flat = [](CourierScene& s) { s.flat = true; };
    auto motor2 = [](CourierScene& s) {
        Game::get().dict("upgrades")["motor"] = 2;
        // Half a charge is well clear of the 12 % below which a scooter slows down, so only the
        // motor level shows in the result.
        s.battery = 50.0;
    };
    const TopCase cases[] = {
        {"walking", "", 'a', none, 3.0f},
        {"running", "", 'a', sprint, 5.6f},
        {"walking on grass", "", 'g', none, 2.55f},
        {"bicycle", "bicycle", 'a', none, 7.6f},
        {"bicycle on cobbles", "bicycle", 'c', none, 6.992f},
        {"bicycle sprinting", "bicycle", 'a', sprint, 8.512f},
        {"moped on the sidewalk", "moped", 's', none, 9.76f},
        {"electric car", "ecar", 'a', none, 13.5f},
        {"electric bicycle with a flat battery", "ebike", 'a', empty, 6.46f},
        {"scooter with motor level 2", "scooter", 'a', motor2, 11.904f},
        {"scooter with a flat battery", "scooter", 'a', empty, 1.2f},
        {"bicycle with a flat tyre", "bicycle", 'a', flat, 3.42f},
        {"electric car with a flat tyre", "ecar", 'a', flat, 13.5f},
        {"bicycle on a snow day", "bicycle", 'a', none, 6.46f, 1.0f},
        {"walking on a snow day", "", 'a', none, 2.7f, 1.0f},
        {"moped on a snow day", "moped", 'a', none, 12.2f, 1.0f},
    };
    for (const TopCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Has to come after SetUp, which would undo the battery, the tyre and the upgrades set
        // here.
        c.prepare(*this);
        build(Grid().fill(c.code), WEST, 90.0f, c.kind);
        // The clock node exists only once build has run. Its processing is switched off there, so
        // the value stays as set.
        day->snow_cover = c.snow_cover;
        hold("move_forward");
        if (hold_sprint) hold("sprint");
        // Long enough for the slowest climb to the top: the electric car needs 13.5 / 5.2 = 2.6 s
        // and covers about 50 m, still well inside the grid.
        run(5.0);
        EXPECT_NEAR(player->speed, c.want, 2e-3f);
        // The player's own speed must agree with what the physics body really does, or the courier
        // could count as moving while it is held back.
        EXPECT_NEAR(ground_speed(), c.want, 2e-3f);
        EXPECT_NEAR(pos().z, 0.0f, 1e-3f);
        EXPECT_GT(pos().x, WEST.x);
    }
}

TEST_F(Riding, GathersSpeedAtTheVehiclesAcceleration) {
    struct Case {
        const char* kind;
        double battery;
        float accel;
    };
    const Case cases[] = {{"bicycle", 100, 4.2f}, {"ebike", 100, 5.4f}, {"scooter", 100, 6.0f},
                          {"moped", 100, 6.5f},   {"ecar", 100, 5.2f},  {"ebike", 0, 3.6f},
                          {"moped", 0, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.battery > 0 ? "" : ", empty"));
        TearDown();
        SetUp();
        battery = c.battery;
        build(Grid(), WEST, 90.0f, c.kind);
        hold("move_forward");
        // Half a second ends below top speed, so the gain is still linear: 5.2 * 0.5 = 2.6 m/s for
        // the electric car, 0.5 m/s for the moped with an empty battery.
        run(0.5);
        EXPECT_NEAR(player->speed, c.accel * 0.5f, 1e-3f);
    }
}

TEST_F(Riding, WalkingSpeedsUpAndStopsQuicklyAndFacesWhereItGoes) {
    build(Grid(), WEST, 90.0f);
    // The camera looks along -z: forward walks there, right walks +x.
    player->view_yaw = 0.0f;
    hold("move_forward");
    run(0.1);
    // Walking gathers 18 m/s each second, so 0.1 s gives 1.8 m/s, still short of the 3.0 m/s
    // walking pace.
    EXPECT_NEAR(player->speed, 1.8f, 1e-3f);
    run(1.0);
    EXPECT_NEAR(player->character().velocity().z, -3.0f, 1e-3f);
    // Heading is measured from +z toward +x, so -z is half a turn and may come out as plus or
    // minus pi; the sign is dropped.
    EXPECT_NEAR(std::abs(player->heading), glm::pi<float>(), 1e-2f);
    let_go("move_forward");
    hold("move_right");
    run(1.0);
    EXPECT_NEAR(player->character().velocity().x, 3.0f, 1e-3f);
    EXPECT_NEAR(player->heading, glm::half_pi<float>(), 1e-2f);
    let_go("move_right");
    // Legs stop at 22 m/s each second, which takes 0.136 s from 3 m/s. The extra 0.02 s allows for
    // run rounding to whole ticks.
    run(3.0f / 22.0f + 0.02);
    EXPECT_EQ(player->speed, 0.0f);
}

TEST_F(Riding, SprintingOnFootCostsStaminaAndNeedsSomeLeft) {
    build(Grid(), WEST, 90.0f);
    hold("move_forward");
    hold("sprint");
    run(2.0);
    // Drained from the moment the run passes walking pace + 0.2 m/s, while
    // moving legs win back 2.5 a second.
    EXPECT_NEAR(100.0f - player->stamina, (9.0f - 2.5f) * (2.0f - 3.2f / 18.0f), 0.2f);
    // Exactly 5 is already too little to run. Sprint is still held, yet the limit falls to a tired
    // walk, 3.0 * 0.75 = 2.25 m/s.
    player->stamina = 5.0f;
    EXPECT_NEAR(player->max_speed(), 3.0f * 0.75f, 1e-3f);
}

TEST_F(Riding, ReversesSlowlyAndSteersTheOtherWayBackwards) {
    build(Grid(), WEST, 90.0f, "bicycle");
    hold("move_back");
    run(1.0);
    EXPECT_NEAR(player->speed, -1.6f, 1e-4f);
    EXPECT_LT(pos().x, WEST.x);
    float h = player->heading;
    hold("move_right");
    run(0.5);
    // Facing +x, a right turn forwards lowers the heading toward +z; rolling backwards, the same
    // key must raise it.
    EXPECT_GT(player->heading, h + 0.1f);

    let_go("move_back");
    hold("move_forward");
    run(1.0);
    ASSERT_GT(player->speed, 1.0f);
    // Taken afresh because the right key is still down and the heading kept changing while the
    // bicycle went from reverse to forward.
    h = player->heading;
    run(0.3);
    EXPECT_LT(player->heading, h - 0.1f);
}

TEST_F(Riding, ReverseInputBrakesFirst) {
    build(Grid(), WEST, 90.0f, "bicycle");
    hold("move_forward");
    run(3.0);
    let_go("move_forward");
    hold("move_back");
    run(0.5);
    // At 9 m/s lost each second, 7.6 falls to 3.1 m/s. Stopping would take 0.84 s, so the bicycle
    // is still rolling forward here.
    EXPECT_NEAR(player->speed, 7.6f - 9.0f * 0.5f, 1e-3f);
}

struct BanCase {
    const char* kind;
    char code;
    const char* hint;
};

TEST_F(Riding, StopsShortOfBannedGroundWithTheRightHint) {
    const BanCase cases[] = {{"ecar", 's', "ban_s"},
                             {"scooter", 't', "stairs"},
                             {"moped", 'g', "ban_p"},
                             {"moped", 'p', "ban_p"},
                             {"ecar", 't', "stairs"}};
    for (const BanCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " toward " + c.code);
        TearDown();
        SetUp();
        // Cells are painted by their centres, the first at x = -69, so the banned ground begins
        // exactly at -70, 20 m ahead of the start.
        build(Grid().paint(-70.0f, -100.0f, 100.0f, 100.0f, c.code), WEST, 90.0f, c.kind);
        hold("move_forward");
        for (int i = 0; i < 360; ++i) {
            run(TICK);
            // Checked every tick, since a vehicle that crossed the edge and was pushed back would
            // pass a check made only at the end.
            ASSERT_NE(player->surface, c.code) << "after " << i << " ticks";
        }
        EXPECT_LT(std::abs(player->speed), 0.1f);
        // Stopping far too early would be wrong as well: the vehicle must end within 4 m of the
        // edge.
        EXPECT_GT(pos().x, -74.0f);
        ASSERT_FALSE(rec.hints.empty());
        EXPECT_EQ(rec.hints.front().first, c.hint);
    }
}

TEST_F(Riding, MayDriveOffBannedGroundItStandsOn) {
    // The sidewalk reaches to x = -86, so the car starts with 4 m of banned ground still in front
    // of it.
    build(Grid().paint(-100.0f, -100.0f, -86.0f, 100.0f, 's'), WEST, 90.0f, "ecar");
    ASSERT_EQ(player->surface, 's');
    hold("move_forward");
    run(3.0);
    EXPECT_GT(player->speed, 10.0f);
    EXPECT_EQ(player->surface, 'a');
    EXPECT_TRUE(rec.hints.empty());
}

TEST_F(Riding, BicyclesCrawlUpStairsInsteadOfStopping) {
    build(Grid().fill('t'), WEST, 90.0f, "bicycle");
    hold("move_forward");
    run(2.0);
    EXPECT_NEAR(player->speed, 7.6f * 0.45f, 1e-3f);
    // Three times the pedalling effort on stairs, less the rest taken
    // before the bicycle rolls at 0.5 m/s.
    EXPECT_NEAR(100.0f - player->stamina, 2.2f * 3.0f * 2.0f - 6.0f * 0.5f / 4.2f, 0.05f);
    // A bicycle gets no stairs hint, unlike the scooter and the car, because stairs only slow it,
    // to 7.6 * 0.45 = 3.42 m/s.
    EXPECT_TRUE(rec.hints.empty());
}

// How far the motion drifts from the heading through a hard turn.
float slip_through_turn(CourierScene& s) {
    // Expects a freshly built scene and leaves both keys down, so the caller must reset the scene
    // before using this again.
    s.hold("move_forward");
    s.run(3.0);
    s.hold("move_right");
    float worst = 0.0f;
    for (int i = 0; i < 40; ++i) {
        s.run(CourierScene::TICK);
        glm::vec3 v = s.player->character().velocity();
        float along = std::atan2(v.x, v.z);
        // The remainder wraps the difference into half a turn either way. Without it, directions
        // of 3.1 and -3.1 would count as 6.2 radians apart instead of about 0.08.
        worst = std::max(
            worst, std::abs(std::remainder(along - s.player->heading, 2.0f * glm::pi<float>())));
    }
    return worst;
}

TEST_F(Riding, LowGripLetsTheVehicleSlideThroughATurn) {
    build(Grid(), WEST, 90.0f, "bicycle");
    float dry = slip_through_turn(*this);
    TearDown();
    SetUp();
    build(Grid(), WEST, 90.0f, "bicycle");
    day->rain = 1.0f;
    day->snow_cover = 1.0f;
    // Confirms that the weather set by hand reaches the player before the ride depends on it.
    EXPECT_NEAR(player->surface_mult().grip, 0.35f, 1e-5f);
    float wet = slip_through_turn(*this);
    EXPECT_GT(wet, dry * 2.0f);
}

TEST_F(Riding, PedallingCostsStaminaAndTheMotorCostsBattery) {
    struct Case {
        const char* kind;
        bool sprint;
        float stamina_per_s;
        bool drains;
    };
    const Case cases[] = {{"bicycle", false, 2.2f, false},
                          {"bicycle", true, 3.96f, false},
                          {"ebike", false, 0.66f, true},
                          {"scooter", false, 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.sprint ? ", sprinting" : ""));
        TearDown();
        SetUp();
        build(Grid(), WEST, 90.0f, c.kind);
        hold("move_forward");
        if (c.sprint) hold("sprint");
        run(3.0);
        float x0 = pos().x, stamina0 = player->stamina;
        // Clears what the run-up used, so the sum covers the same two seconds as x0 and stamina0.
        // The ride is straight along +x, so the change in x is the distance.
        rec.drained = 0.0f;
        run(2.0);
        EXPECT_NEAR(stamina0 - player->stamina, c.stamina_per_s * 2.0f, 0.01f);
        // Every metre ridden goes to the battery.
        EXPECT_NEAR(rec.drained, c.drains ? pos().x - x0 : 0.0f, 0.01f);
    }
}

TEST_F(Riding, CobblesShakeTheFoodAndTheCamera) {
    build(Grid().fill('c'), WEST, 90.0f, "bicycle");
    hold("move_forward");
    run(3.0);
    float shaken = rec.shaken;
    run(1.0);
    // Food shaking grows with speed and adds up over time: 0.6 * 6.992 * 0.04 = 0.168 in one
    // second. The camera's shake is a level that does not build up, 0.6 * 0.02 = 0.012.
    EXPECT_NEAR(rec.shaken - shaken, 0.6f * 6.992f * 0.04f, 1e-3f);
    EXPECT_NEAR(player->shake, 0.6f * 0.02f, 1e-6f);
}

}  // namespace
}  // namespace game::test
