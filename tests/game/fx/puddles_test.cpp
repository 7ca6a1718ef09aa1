// Puddles: shown by the rain, splashed by a fast wheel once a second, with
// the tip about mudguards for a courier who has none.
#include "tests/game/fx/fx_scene.h"

namespace game::test {
namespace {

// Lays puddles from hand-made spots, sets the rain and the rider by hand, advances the scene and
// then reads what shows, what sounds and which tips were given. The usual order is make, rain,
// ride_at and then start_and_run, because before the start the effects stay idle even in full
// rain. A splash is counted from the recorded sounds and the tip from the recorded hints, so the
// two can be checked apart. MUD is compared with the whole tip, so any change of wording has to be
// made here too.
const std::string MUD = "Брызги из лужи! Крылья спасли бы куртку.";

using Puddles = FxScene;

TEST_F(Puddles, LieOnTheStreetOnlyWhileTheRainIsAboveThreeTenths) {
    make({spot("puddle", {0, 0, 0}, 1.5f), spot("puddle", {10, 0, 0}, 1.0f)});
    ASSERT_EQ(fx->puddles().size(), 2u);
    day->rain = 1.0f;
    ride_at({0, 0, 0});
    run(0.5);  // not started yet: nothing shows or splashes
    EXPECT_FALSE(fx->puddles()[0]->is_visible());
    EXPECT_EQ(splashes(), 0);

    struct Case {
        float rain;
        bool wet;
    };
    // The limit itself is dry: 0.3 gives nothing, 0.31 splashes. The 0.2 after full rain checks
    // that puddles already shown are hidden again. Both puddles must agree, though the rider is at
    // the first.
    for (Case c : {Case{0.0f, false}, Case{0.3f, false}, Case{0.31f, true}, Case{1.0f, true},
                   Case{0.2f, false}}) {
        SCOPED_TRACE("rain " + std::to_string(c.rain));
        day->rain = c.rain;
        EXPECT_EQ(splashes_at({0, 0, 0}), c.wet ? 1 : 0);
        for (const Puddle* p : fx->puddles())
            EXPECT_EQ(p->is_visible(), c.wet);
    }
}

TEST_F(Puddles, ASplashIsOnePerSecondWhicheverPuddleComesNext) {
    make({spot("puddle", {0, 0, 0}, 1.5f), spot("puddle", {3, 0, 0}, 1.5f)});
    day->rain = 1.0f;
    ride_at({0, 0, 0});
    start_and_run(FRAME);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0], std::make_pair(std::string("splash"), 0.7f));
    // Still the full second, since the splash fell in the one frame that was run.
    EXPECT_FLOAT_EQ(fx->splash_cooldown(), 1.0f);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0], std::make_pair(std::string("mud"), MUD));

    // Through the second puddle within the second: silent.
    run(0.4);
    // The cooldown is shared by the puddles: 0.4 + 0.5 = 0.9 s have passed by the next check, so
    // the second puddle stays silent too.
    ride_at({3, 0, 0});
    run(0.5);
    EXPECT_EQ(splashes(), 1);
    // Still in it as the cooldown ends: it splashes again, but the tip
    // waits out its own 20 s.
    run(0.2);
    EXPECT_EQ(splashes(), 2);
    EXPECT_EQ(hints.size(), 1u);
    // Jumps the clock the tip is timed by. The second splash is about 0.1 s old, so one more
    // second holds exactly one new splash, now with the tip.
    now = 20.0;
    run(1.0);
    EXPECT_EQ(splashes(), 3);
    EXPECT_EQ(hints.size(), 2u);
}

TEST_F(Puddles, OnlyARiderFasterThanThreeMetresASecondWithinReachSplashes) {
    // A wide puddle: the reach is the same 1.2 m from the centre for all.
    make({spot("puddle", {0, 0, 0}, 3.0f)});
    day->rain = 1.0f;
    struct Case {
        const char* what;
        glm::vec3 at;
        Mode mode;
        float speed;
        bool splash;
    };
    // Speed counts by its size, so -3.5 splashes, while exactly 3.0 does not. The car stands about
    // 0.71 m from the centre, within reach.
    const Case cases[] = {
        {"walking fast through the middle", {0, 0, 0}, Mode::FOOT, 5.6f, false},
        {"riding at 3 m/s", {0, 0, 0}, Mode::BIKE, 3.0f, false},
        {"riding at 3.1 m/s", {0, 0, 0}, Mode::BIKE, 3.1f, true},
        {"backing the moped out fast", {0, 0, 0}, Mode::MOPED, -3.5f, true},
        {"in the car", {0.5f, 0, 0.5f}, Mode::CAR, 8.0f, true},
        {"1.19 m from the centre", {1.19f, 0, 0}, Mode::BIKE, 4.0f, true},
        {"1.21 m from the centre, still on the water", {0, 0, 1.21f}, Mode::BIKE, 4.0f, false},
        {"a step above the centre", {0, 0.4f, 0}, Mode::SCOOTER, 4.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(splashes_at(c.at, c.mode, c.speed), c.splash ? 1 : 0);
    }
}

TEST_F(Puddles, MudguardsKeepTheSoundButSpareTheTip) {
    Game::get().dict("upgrades")["mudguards"] = 1;
    make({spot("puddle", {0, 0, 0}, 1.0f)});
    day->rain = 0.8f;
    ride_at({0.3f, 0, 0});
    // Half a second is shorter than the cooldown, so one splash is the most that can come.
    start_and_run(0.5);
    EXPECT_EQ(splashes(), 1);
    EXPECT_TRUE(hints.empty());
}

TEST_F(Puddles, WithoutCourierOrClockNothingShowsOrSplashes) {
    // Without a courier the puddle still shows in the rain; it is the splash that needs a rider.
    make({spot("puddle", {0, 0, 0}, 1.0f)}, false);
    day->rain = 1.0f;
    start_and_run(0.5);
    EXPECT_TRUE(fx->puddles()[0]->is_visible());
    EXPECT_EQ(splashes(), 0);

    Fx* dry = tree.current_scene()->add<Fx>();
    std::vector<FxSpot> one = {spot("puddle", {0, 0, 0}, 1.0f)};
    // This one has a courier and has started, but is given no day to read the rain from, so its
    // puddle stays hidden.
    dry->setup({.spots = &one, .player = player, .started = &started});
    ride_at({0, 0, 0});
    run(0.5);
    EXPECT_FALSE(dry->puddles()[0]->is_visible());
}

TEST_F(Puddles, AreFlatBluishOvalsThatCastNoShadow) {
    make({spot("puddle", {2, 0.5f, 3}, 2.0f), spot("puddle", {8, 0, 3}, 2.0f)});
    for (const Puddle* p : fx->puddles()) {
        EXPECT_FALSE(p->cast_shadow());
        EXPECT_NEAR(p->position().y - p->centre().y, 0.015f, 1e-6f);
        // The oval comes from squeezing the node along z. The mesh box below is measured before
        // that, so a spot of size 2 is 4 m across: the size is a radius.
        EXPECT_GE(p->scale().z, 0.5f);
        EXPECT_LE(p->scale().z, 0.9f);
        eng::Aabb box = p->mesh()->aabb();
        EXPECT_NEAR(box.size().x, 4.0f, 0.05f);
        EXPECT_NEAR(box.size().y, 0.01f, 1e-4f);
        auto* m = dynamic_cast<const eng::StandardMaterial*>(p->active_material(0).get());
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->is_blended());
        EXPECT_FLOAT_EQ(m->albedo.a, 0.6f);
    }
    // Each lies its own way.
    EXPECT_NE(fx->puddles()[0]->rotation_euler().y, fx->puddles()[1]->rotation_euler().y);
}

}  // namespace
}  // namespace game::test
