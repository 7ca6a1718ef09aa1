// Hints with their per-id cooldowns, and the meters as the courier lives
// them: sprinting until tired, the cold tip once a minute.
#include "tests/game/courier_condition/condition_scene.h"

namespace game::test {
namespace {

TEST(HintCooldowns, EachIdWaitsOutItsOwnCooldown) {
    double now = 0.0;
    HintCooldowns hints;
    hints.clock = [&] { return now; };
    struct Step {
        double at;
        const char* id;
        double cooldown;
        bool shows;
    };
    const Step steps[] = {
        {0.0, "tired", 25.0, true},    // the first of an id always shows
        {10.0, "tired", 25.0, false},  // within its cooldown
        {10.0, "phone", 25.0, true},   // another id at once
        {24.9, "tired", 25.0, false}, {25.0, "tired", 5.0, true},  // its time has come; now 5 s
        {29.0, "tired", 25.0, false}, {30.0, "tired", 25.0, true}, {30.0, "phone", 25.0, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.id) + " at " + std::to_string(s.at));
        now = s.at;
        EXPECT_EQ(hints.take(s.id, s.cooldown), s.shows);
    }
}

// Without a clock the cooldowns count the seconds of play they are told of,
// never the wall clock, so a fixed-seed run shows the same tips at any speed.
TEST(HintCooldowns, CountPlayedSecondsByDefault) {
    HintCooldowns hints;
    EXPECT_TRUE(hints.take("x", 10.0));
    hints.advance(9.9);
    EXPECT_FALSE(hints.take("x", 10.0));
    hints.advance(0.1);
    EXPECT_TRUE(hints.take("x", 10.0));
}

using Condition = ConditionScene;

TEST_F(Condition, AHintIsAToastOfThreeAndAHalfSeconds) {
    build(Grid(), {0, 0, 0}, 90.0f);
    player->hint("no_gps", "Нет маршрута.");
    player->hint("no_gps", "Нет маршрута.");
    ASSERT_EQ(rec.toasts.size(), 1u);
    EXPECT_EQ(rec.toasts[0], std::make_pair(std::string("Нет маршрута."), 3.5f));
    ASSERT_EQ(rec.hints.size(), 1u);
    EXPECT_EQ(rec.hints[0].first, "no_gps");
    now = 25.0;
    player->hint("no_gps", "Нет маршрута.");
    EXPECT_EQ(rec.toasts.size(), 2u);
}

TEST_F(Condition, SprintingTiresTheWalkerUntilRunningStops) {
    build(Grid(), {0, 0, 0}, 90.0f);
    player->view_yaw = player->heading + glm::pi<float>();
    hold("move_forward");
    hold("sprint");
    run(1.0);
    float s0 = player->stamina;
    run(4.0);
    // 9 spent, 2.5 back while moving.
    EXPECT_NEAR(s0 - player->stamina, 6.5f * 4.0f, 0.05f);

    const std::string tired = "Курьер выдохся! Перекус, кофе или скамейка (E).";
    while (player->stamina >= 12.0f && rec.toasts.empty())
        run(TICK);
    run(TICK);
    EXPECT_EQ(count_toast(tired), 1);
    // Below 15 the legs give 0.75 of a run, at 5 and below a walk.
    run(0.5);
    EXPECT_NEAR(ground_speed(), 5.6f * 0.75f, 0.05f);
    while (player->stamina > 5.0)
        run(TICK);
    EXPECT_NEAR(player->max_speed(), 3.0f * 0.75f, 1e-4f);
    // Walking gives back what the next stride spends: the courier hovers
    // at the edge, mostly walking, never spent.
    float travelled = 0.0f;
    for (int i = 0; i < 180; ++i) {
        run(TICK);
        travelled += ground_speed() * static_cast<float>(TICK);
        EXPECT_GT(player->stamina, 4.5);
        EXPECT_LT(player->stamina, 5.3);
    }
    EXPECT_LT(travelled / 3.0f, 3.0f);
    EXPECT_EQ(count_toast(tired), 1);
}

TEST_F(Condition, ColdTipOnceAMinuteInSnowfallWithoutGloves) {
    build(Grid(), {0, 0, 0}, 90.0f);
    const std::string cold =
        "Брр, холодно! Тёплые перчатки и шапка — в мастерской (вкладка «Экипировка»).";
    day->snow = 0.5f;
    for (int second = 0; second < 130; ++second) {
        now = second;
        run(1.0);
    }
    EXPECT_EQ(count_toast(cold), 3);  // at 0, 60 and 120 s

    TearDown();
    SetUp();
    Game::get().dict("gear")["warm_gloves"] = true;
    build(Grid(), {0, 0, 0}, 90.0f);
    day->snow = 0.5f;
    run(2.0);
    EXPECT_EQ(count_toast(cold), 0);
    EXPECT_EQ(player->stamina, 100.0f);
}

struct SidewalkCase {
    const char* what;
    const char* kind;
    char ground;
    float speed;
    bool on_sidewalk;
};

TEST_F(Condition, SidewalkRidingIsMarkedAboveAWalkingPace) {
    const SidewalkCase cases[] = {
        {"fast on the sidewalk", "bicycle", 's', 5.0f, true},
        {"slow on the sidewalk", "bicycle", 's', 2.5f, false},
        {"fast on the road", "bicycle", 'a', 5.0f, false},
        {"running on the sidewalk", "", 's', 5.0f, false},
    };
    for (const SidewalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        build(Grid().fill(c.ground), {0, 0, 0}, 90.0f, c.kind);
        player->speed = c.speed;
        run(TICK);
        EXPECT_EQ(player->on_sidewalk, c.on_sidewalk);
    }
}

}  // namespace
}  // namespace game::test
