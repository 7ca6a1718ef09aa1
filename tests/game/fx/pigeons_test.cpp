// Pigeons: a flock about its spot, each bird pecking until the courier
// comes close, then away and up for four seconds, and back home once the
// courier has gone.
#include <glm/geometric.hpp>

#include "engine/core/json.h"
#include "game/core/field_reader.h"
#include "tests/game/fx/fx_scene.h"

namespace game::test {
namespace {

using Pigeons = FxScene;

// The four spots give 5 + 7 + 0 + 0 = 12 birds. A count of 0 is a valid empty flock and passes
// quietly; a negative one also gives no birds but is logged.
TEST_F(Pigeons, AFlockIsItsCountOfBirdsAboutTheSpotAndFiveWithoutOne) {
    eng::Json file = eng::Json::parse(R"({"fx": [
        {"kind": "pigeons", "pos": [10, 0.5, -4]},
        {"kind": "pigeons", "pos": [0, 0, 0], "count": 7},
        {"kind": "pigeons", "pos": [0, 0, 0], "count": 0},
        {"kind": "pigeons", "pos": [0, 0, 0], "count": -3}]})");
    DataFaults faults;
    Population pop = parse_population(Field(file, "test_population.json", faults));
    make(pop.fx);
    ASSERT_EQ(fx->pigeons().size(), 12u);
    // Flocks are made in the order of the file, so the first five birds belong to the spot at (10,
    // 0.5, -4). They scatter up to 2 m along x and z but keep the spot's height.
    for (int i = 0; i < 5; ++i) {
        glm::vec3 p = fx->pigeons()[i]->position();
        EXPECT_LE(std::abs(p.x - 10.0f), 2.0f);
        EXPECT_LE(std::abs(p.z + 4.0f), 2.0f);
        EXPECT_FLOAT_EQ(p.y, 0.5f);
        EXPECT_EQ(p, fx->pigeons()[i]->home());
        EXPECT_LE(fx->pigeons()[i]->timer(), 2.0f);
    }
    EXPECT_EQ(log.size(), 1u);  // the negative count
}

TEST_F(Pigeons, AnAbsurdFlockIsCutDownWithALogLine) {
    make({spot("pigeons", {0, 0, 0}, 1.0f, 100000)});
    EXPECT_EQ(fx->pigeons().size(), static_cast<size_t>(Fx::MAX_FLOCK));
    ASSERT_EQ(log.size(), 1u);
    // The log line quotes the count that was asked for, not the one it was cut to, so the bad
    // entry can be found in the data.
    EXPECT_NE(log[0].find("100000"), std::string::npos);
}

// The one bird goes through its whole cycle: Peck, Fly, Return and Peck again. Each stage starts
// from where the last one left the bird, so the order of the steps matters.
TEST_F(Pigeons, FlyAwayAndUpForFourSecondsThenComeHomeWhenTheCourierHasGone) {
    make({spot("pigeons", {0, 0, 0}, 1.0f, 1)});
    Pigeon& bird = *fx->pigeons()[0];
    const glm::vec3 home = bird.home();
    put_courier(home + glm::vec3(3.0f, 0.0f, 0.0f));
    start_and_run(FRAME);
    ASSERT_EQ(bird.state(), Pigeon::State::Fly);
    // The courier stands 3 m off along +x, so the bird leaves along -x at 4 m/s while climbing at
    // 3.5 m/s.
    EXPECT_NEAR(glm::distance(bird.velocity(), glm::vec3(-4.0f, 3.5f, 0.0f)), 0.0f, 1e-5f);
    // Facing its flight: forward is (sin yaw, 0, cos yaw).
    run(0.5);
    EXPECT_NEAR(std::sin(bird.yaw()), -1.0f, 1e-4f);
    EXPECT_NEAR(std::cos(bird.yaw()), 0.0f, 1e-3f);

    // The half second run above is already 30 frames of flight. The limit of 600 frames, 10 s,
    // ends the loop if the bird never stops flying.
    int frames = 30;  // since the bird took off
    while (bird.state() == Pigeon::State::Fly && frames < 600) {
        run(FRAME);
        ++frames;
    }
    ASSERT_EQ(bird.state(), Pigeon::State::Return);
    EXPECT_NEAR(frames * FRAME, 4.0, 1.5 * FRAME);
    const glm::vec3 up_there = bird.position();
    // Four seconds at (-4, 3.5, 0) is (-16, 14, 0). The bird covers about 0.09 m a frame, so 0.15
    // m matches the frame and a half allowed above.
    EXPECT_NEAR(glm::distance(up_there, home + glm::vec3(-16.0f, 14.0f, 0.0f)), 0.0f, 0.15f);

    // The courier comes within 3.5 m of the bird in the air: it hangs there.
    put_courier(up_there + glm::vec3(0.0f, -3.0f, 1.0f));
    // The offset (0, -3, 1) puts the courier about 3.16 m away, inside the 3.5 m.
    run(2.0);
    EXPECT_EQ(bird.state(), Pigeon::State::Return);
    EXPECT_EQ(bird.position(), up_there);

    // The courier gone: straight home at 4 m/s, landing exactly on it.
    put_courier(home + glm::vec3(30.0f, 0.0f, 30.0f));
    const float far = glm::distance(up_there, home);
    run(1.0);
    EXPECT_NEAR(glm::distance(bird.position(), home), far - 4.0f, 0.01f);
    const glm::vec3 along = glm::normalize(bird.position() - home);
    EXPECT_NEAR(glm::dot(along, glm::normalize(up_there - home)), 1.0f, 1e-5f);
    // About 21.3 m separate the bird from home, so some 17.3 m remain after the first second. The
    // extra 0.1 s covers the last partial step, which must end on home itself, as the position is
    // compared for equality.
    run((far - 4.0f) / 4.0f + 0.1);
    EXPECT_EQ(bird.state(), Pigeon::State::Peck);
    EXPECT_EQ(bird.position(), home);
}

// With the courier straight above there is no level direction away from it, and normalising a zero
// vector would give no usable velocity. The bird falls back on its own facing, read here before
// the frame that sends it off.
TEST_F(Pigeons, ACourierLandingRightOnTheBirdSendsItOffTheWayItFaces) {
    make({spot("pigeons", {0, 0, 0}, 1.0f, 1)});
    Pigeon& bird = *fx->pigeons()[0];
    put_courier(bird.home() + glm::vec3(0.0f, 0.5f, 0.0f));
    const float yaw = bird.yaw();
    start_and_run(FRAME);
    ASSERT_EQ(bird.state(), Pigeon::State::Fly);
    const glm::vec3 v = bird.velocity();
    EXPECT_NEAR(v.x, 4.0f * std::sin(yaw), 1e-4f);
    EXPECT_NEAR(v.z, 4.0f * std::cos(yaw), 1e-4f);
    EXPECT_FLOAT_EQ(v.y, 3.5f);
}

TEST_F(Pigeons, PeckAQuarterOfTheTimeAndTurnBetweenPausesOfOneToThreeSeconds) {
    make({spot("pigeons", {0, 0, 0}, 1.0f, 1)});
    Pigeon& bird = *fx->pigeons()[0];
    started = true;
    int down = 0, frames = 0, turns = 0;
    float yaw = bird.yaw(), timer = bird.timer();
    // The courier is still parked a kilometre away by SetUp, so the bird is left to peck for the
    // full 30 s.
    while (frames < 60 * 30) {
        run(FRAME);
        ++frames;
        down += bird.head_down();
        // The timer only counts down within a pause, so a rise means a new pause was picked in
        // this frame. That is the one moment at which the yaw may change, by at most 1.5 radians.
        if (bird.timer() > timer) {
            ++turns;
            EXPECT_GE(bird.timer(), 1.0f);
            EXPECT_LE(bird.timer(), 3.0f);
            EXPECT_LE(std::abs(bird.yaw() - yaw), 1.5f);
            EXPECT_NE(bird.yaw(), yaw);
        } else {
            EXPECT_EQ(bird.yaw(), yaw);
        }
        yaw = bird.yaw();
        timer = bird.timer();
        ASSERT_EQ(bird.state(), Pigeon::State::Peck);
        ASSERT_EQ(bird.position(), bird.home());
    }
    // A 0.15 s dip every 0.6 s, and the last one before each turn always
    // whole: a little over a quarter.
    const double share = static_cast<double>(down) / frames;
    EXPECT_GT(share, 0.22);
    EXPECT_LT(share, 0.33);
    // The first pause is at most 2 s and later ones at most 3 s, so turns come no later than 2, 5
    // ... 29 s: ten of them. At the other extreme, a turn at once and then one every second makes
    // 31.
    EXPECT_GE(turns, 10);
    EXPECT_LE(turns, 31);
}

// Birds stand within 2 m of the spot on each axis, so at most about 2.8 m from the courier. All
// three are thus inside the 3.5 m and must take off in the first frame after the start.
TEST_F(Pigeons, StayPutUntilTheSceneHasStarted) {
    make({spot("pigeons", {0, 0, 0}, 1.0f, 3)});
    put_courier({0, 0, 0});
    run(1.0);
    for (const Pigeon* bird : fx->pigeons()) {
        EXPECT_EQ(bird->state(), Pigeon::State::Peck);
        EXPECT_EQ(bird->position(), bird->home());
    }
    start_and_run(FRAME);
    for (const Pigeon* bird : fx->pigeons())
        EXPECT_EQ(bird->state(), Pigeon::State::Fly);
}

}  // namespace
}  // namespace game::test
