// What goes wrong on the way: hard braking, crashing into a wall, falling,
// swimming; and when the courier takes no input at all.
#include <algorithm>
#include <cmath>

#include "courier_scene.h"

namespace game::test {
namespace {

using Mishaps = CourierScene;

TEST_F(Mishaps, HardBrakingDamagesTheFoodOncePerCooldown) {
    build(Grid(), WEST, 90.0f, "ebike");
    hold("move_forward");
    run(3.0);
    ASSERT_NEAR(player->speed, 9.3f, 1e-3f);
    hold("brake");
    run(TICK);
    EXPECT_NEAR(rec.damage_by("brake"), 4.0f + 0.6f * 9.3f, 1e-3f);
    EXPECT_EQ(rec.count_sound("brake"), 1);
    EXPECT_NEAR(player->crash_cd, 1.2f, 1e-6f);
    // Braking on within the cooldown does nothing more.
    run(0.3);
    let_go("brake");
    run(0.8);
    hold("brake");
    run(TICK);
    EXPECT_EQ(rec.damage.size(), 1u);
    // Once the cooldown is over it counts again.
    let_go("brake");
    run(1.5);
    hold("brake");
    run(TICK);
    EXPECT_EQ(rec.damage.size(), 2u);
    EXPECT_EQ(rec.count_sound("brake"), 2);
}

TEST_F(Mishaps, BrakeUpgradeSparesTheFoodAndBrakesSofter) {
    struct Case {
        int brakes;
        float decel;
        size_t damages;
    };
    for (const Case c : {Case{0, 13.0f, 1}, Case{1, 11.0f, 0}}) {
        SCOPED_TRACE(c.brakes);
        TearDown();
        SetUp();
        Game::get().dict("upgrades")["brakes"] = c.brakes;
        build(Grid(), WEST, 90.0f, "ebike");
        hold("move_forward");
        run(3.0);
        let_go("move_forward");
        hold("brake");
        run(0.3);
        EXPECT_NEAR(player->speed, 9.3f - (1.4f + c.decel) * 0.3f, 1e-3f);
        EXPECT_EQ(rec.damage.size(), c.damages);
        EXPECT_EQ(rec.count_sound("brake"), 1);
    }
}

TEST_F(Mishaps, BrakesWorkWhileAScreenIsOpen) {
    build(Grid(), WEST, 90.0f, "bicycle");
    hold("move_forward");
    run(3.0);
    ui_free = false;
    hold("brake");
    run(0.2);
    EXPECT_NEAR(player->speed, 7.6f - (1.4f + 13.0f) * 0.2f, 1e-3f);
}

// A fresh scene: a bicycle ridden at `speed` toward a box on `layer`
// standing across the road 15 m ahead (x -80 ... -79).
void ride_at_wall(CourierScene& s, float speed, eng::LayerBits layer) {
    s.TearDown();
    s.SetUp();
    s.build(Grid(), {-95.0f, 0.0f, 0.0f}, 90.0f, "bicycle");
    s.add_box({-80.0f, 0.0f, -10.0f}, {-79.0f, 3.0f, 10.0f}, layer);
    s.hold("move_forward", speed / 7.6f);
}

struct WallCase {
    const char* what;
    float speed;
    eng::LayerBits layer;
    bool falls;
};

TEST_F(Mishaps, AWallHitCrashesAndAHardOneKnocksTheRiderDown) {
    const WallCase cases[] = {{"a wall at 5 m/s", 5.0f, 1, false},
                              {"a wall at 7 m/s", 7.0f, 1, true},
                              {"a car at 7 m/s", 7.0f, 4, true},
                              {"a prop at 5 m/s", 5.0f, 8, false}};
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.what);
        ride_at_wall(*this, c.speed, c.layer);
        for (int i = 0; i < 600 && rec.damage.empty(); ++i)
            run(TICK);
        ASSERT_EQ(rec.damage.size(), 1u);
        EXPECT_EQ(rec.damage[0].second, "crash");
        EXPECT_NEAR(rec.damage[0].first, 4.0f * c.speed, 0.05f);
        ASSERT_EQ(rec.sounds.front().first, "crash");
        EXPECT_NEAR(rec.sounds.front().second, c.speed / 8.0f, 0.01f);
        EXPECT_NEAR(player->crash_cd, 1.5f, 1e-6f);
        EXPECT_FLOAT_EQ(player->shake, 0.35f);
        EXPECT_LT(player->speed, 0.1f);
        EXPECT_LT(pos().x, -80.0f);
        EXPECT_EQ(rec.falls, c.falls ? 1 : 0);
        EXPECT_EQ(player->fallen > 0.0f, c.falls);
        // Either way the rider is told.
        ASSERT_EQ(rec.toasts.size(), 1u);
        if (c.falls) {
            EXPECT_EQ(rec.toasts[0].first,
                      "Бах! Курьер слетел с транспорта — еда в сумке пострадала.");
        } else {
            EXPECT_EQ(rec.toasts[0].first, "Бум! Аккуратнее — еда в сумке!");
            EXPECT_EQ(rec.toasts[0].second, 1.6f);
        }
    }
}

TEST_F(Mishaps, SlowBumpsAndCameraProxiesAreNoCrash) {
    struct Case {
        const char* what;
        float speed;
        eng::LayerBits layer;
        bool stops;
    };
    const Case cases[] = {{"a wall at 4 m/s", 4.0f, 1, true}, {"a camera proxy", 7.0f, 16, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ride_at_wall(*this, c.speed, c.layer);
        run(5.0);
        EXPECT_TRUE(rec.damage.empty());
        EXPECT_EQ(pos().x < -80.0f, c.stops);
    }
}

TEST_F(Mishaps, AFallHoldsTheCourierDownLongerWithoutAHelmet) {
    struct Case {
        const char* helmet;
        float lasts;
    };
    for (const Case c : {Case{"", 4.1f}, Case{"helmet_bike", 2.85f}}) {
        SCOPED_TRACE(c.helmet);
        TearDown();
        SetUp();
        Game::get().state["helmet"] = c.helmet;
        build(Grid(), WEST, 90.0f);
        player->fall();
        player->fall();  // ignored while down
        EXPECT_FLOAT_EQ(player->fallen, c.lasts);
        EXPECT_FLOAT_EQ(player->busy, c.lasts);
        EXPECT_EQ(rec.falls, 1);
        EXPECT_EQ(Game::get().get_int({"stats", "falls"}), 1);
        EXPECT_EQ(rec.count_sound("crash"), 1);
        EXPECT_EQ(rec.count_sound("fall"), 1);

        hold("move_forward");
        run(c.lasts - 0.1f);
        EXPECT_NEAR(pos().x, WEST.x, 1e-3f);
        EXPECT_GT(player->fallen, 0.0f);
        run(0.4);
        EXPECT_EQ(player->fallen, 0.0f);
        EXPECT_EQ(player->busy, 0.0f);
        EXPECT_GT(pos().x, WEST.x + 0.1f);
    }
}

TEST_F(Mishaps, FallingIntoTheWaterComesBackOnTheLastSafeGround) {
    // Road, then a strip that is no safe ground, then the edge of the world.
    Grid grid;
    grid.paint(-60.0f, -100.0f, -40.0f, 100.0f, 'q');
    build(grid, {-66.0f, 0.0f, 0.0f}, 90.0f, "", -200.0f, -50.0f);
    hold("move_forward");
    glm::vec3 safe{0.0f};
    for (int i = 0; i < 600 && rec.toasts.empty(); ++i) {
        safe = player->last_safe;
        run(TICK);
    }
    ASSERT_EQ(rec.toasts.size(), 1u);
    EXPECT_EQ(rec.toasts[0].first, "Ой! Курьер выбрался на берег. Еда немного промокла.");
    EXPECT_EQ(rec.toasts[0].second, 3.0f);
    EXPECT_EQ(rec.damage_by("water"), 15.0f);
    // The last safe spot is on the road, just short of the strip.
    EXPECT_GT(safe.x, -62.0f);
    EXPECT_LT(safe.x, -60.0f);
    EXPECT_EQ(level->surface_at(safe), 'a');
    EXPECT_EQ(pos(), safe + glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(player->character().velocity(), glm::vec3(0.0f));
    let_go("move_forward");
    run(1.0);
    EXPECT_NEAR(pos().y, safe.y, 0.05f);
}

TEST_F(Mishaps, NothingMovesBeforeTheWorldHasStarted) {
    started = false;
    build(Grid(), WEST, 90.0f, "bicycle");
    hold("move_forward");
    run(1.0);
    EXPECT_EQ(pos(), WEST + glm::vec3(0.0f, 0.2f, 0.0f));
    EXPECT_EQ(player->speed, 0.0f);
    started = true;
    run(1.0);
    EXPECT_GT(pos().x, WEST.x + 1.0f);
}

TEST_F(Mishaps, NoMovementInputWhileAScreenIsOpenOrTheCourierIsBusy) {
    build(Grid(), WEST, 90.0f);
    hold("move_forward");
    ui_free = false;
    run(0.5);
    player->busy = 0.5f;
    ui_free = true;
    run(0.45);
    EXPECT_NEAR(pos().x, WEST.x, 1e-3f);
    run(0.5);
    EXPECT_GT(pos().x, WEST.x + 0.5f);
}

TEST_F(Mishaps, AutopilotRidesThroughItsPointsInOrder) {
    build(Grid(), WEST, 90.0f, "bicycle");
    player->autopilot = {{-70.0f, 0.0f, 0.0f}, {-60.0f, 0.0f, 15.0f}, {-75.0f, 0.0f, 25.0f}};
    for (int i = 0; i < 900 && !player->autopilot.empty(); ++i)
        run(TICK);
    EXPECT_TRUE(player->autopilot.empty());
    EXPECT_LT(glm::distance(pos(), glm::vec3(-75.0f, pos().y, 25.0f)), 2.2f);
    // Without points it lets the vehicle roll out.
    float v = player->speed;
    run(0.5);
    EXPECT_NEAR(player->speed, v - 1.4f * 0.5f, 1e-3f);
}

TEST_F(Mishaps, AutopilotTakesACarRoundAKerbCornerWithoutABanStop) {
    // A road four cells wide east, then four cells wide north, sidewalk all
    // round, and the route of a grid search hugging the inside kerb: aimed
    // at the points at its top speed, the car's nose runs onto the
    // sidewalk at the corner.
    Grid grid;
    grid.fill('s')
        .paint(-100.0f, -4.0f, -50.0f, 4.0f, 'a')
        .paint(-58.0f, -4.0f, -50.0f, 80.0f, 'a');
    build(grid, {-89.0f, 0.0f, 3.0f}, 90.0f, "ecar");
    int stops = 0;
    player->ban_stop.connect([&](char) { ++stops; });
    player->autopilot = {{-57.0f, 0.0f, 3.0f}, {-57.0f, 0.0f, 70.0f}};
    float fastest = 0.0f;
    for (int i = 0; i < 1800 && !player->autopilot.empty(); ++i) {
        run(TICK);
        fastest = std::max(fastest, player->speed);
    }
    EXPECT_TRUE(player->autopilot.empty());
    EXPECT_EQ(stops, 0);
    EXPECT_GT(fastest, 8.0f);  // it did not crawl the whole way
    // It ends at the last point, not a braking distance past it.
    EXPECT_LT(std::abs(pos().z - 70.0f), 3.0f);
}

TEST_F(Mishaps, AutopilotBacksACarAwayFromTheKerbItFaces) {
    // The car stands with its nose at the kerb and the way on behind it:
    // turning forward would run the nose over the sidewalk.
    Grid grid;
    grid.fill('s').paint(-100.0f, -8.0f, 100.0f, 8.0f, 'a');
    build(grid, {-60.0f, 0.0f, 5.9f}, 0.0f, "ecar");
    int stops = 0;
    player->ban_stop.connect([&](char) { ++stops; });
    player->autopilot = {{-60.0f, 0.0f, 5.9f}, {-90.0f, 0.0f, -3.0f}};
    bool reversed = false;
    for (int i = 0; i < 1800 && !player->autopilot.empty(); ++i) {
        run(TICK);
        reversed = reversed || player->speed < -0.5f;
    }
    EXPECT_TRUE(reversed);
    EXPECT_TRUE(player->autopilot.empty());
    EXPECT_EQ(stops, 0);
}

TEST_F(Mishaps, AutopilotTurnsACarAngledAtTheKerbTowardTheWayOn) {
    // Nose 20 degrees into the kerb, the way on behind: straight ahead
    // keeps the nose clear, but only runs the car on along the kerb.
    Grid grid;
    grid.fill('s').paint(-100.0f, -8.0f, 100.0f, 8.0f, 'a');
    build(grid, {-60.0f, 0.0f, 5.5f}, -69.0f, "ecar");
    int stops = 0;
    player->ban_stop.connect([&](char) { ++stops; });
    player->autopilot = {{-30.0f, 0.0f, 5.0f}};
    float westmost = pos().x;
    for (int i = 0; i < 1800 && !player->autopilot.empty(); ++i) {
        run(TICK);
        westmost = std::min(westmost, pos().x);
    }
    EXPECT_TRUE(player->autopilot.empty());
    EXPECT_GT(westmost, -66.0f);
    EXPECT_EQ(stops, 0);
}

}  // namespace
}  // namespace game::test
