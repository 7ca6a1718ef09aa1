// One car's driving on a straight lane, with nothing of the scene: keeping
// its distance, stopping short of closed crossings, braking, honking and
// hitting for the courier.
#include <gtest/gtest.h>

#include "game/traffic/car_driver.h"
#include "game/traffic/traffic_car.h"
#include "tests/game/traffic/traffic_scene.h"

namespace game::test {
namespace {

constexpr float TICK = 1.0f / 60.0f;

class Driving : public ::testing::Test {
  protected:
    Lane lane{straight(0.0f, 400.0f)};
    std::vector<float> others;
    std::vector<GroundRect> stops;
    std::optional<glm::vec2> courier;
    CarMotion car{.lane = 0, .s = 100.0f, .v = 7.0f, .vmax = 7.0f, .horn = 0.0f};
    int honks = 0, hits = 0;

    void tick() {
        DriveOutcome o = drive(car, Road{lane, others, stops, courier}, TICK);
        honks += o.honk;
        hits += o.hits_courier;
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / TICK + 0.5f); ++i)
            tick();
    }
    // The speed it settles at while whatever it reacts to stays as far
    // ahead: the car is put back on its spot after every tick.
    float settled_speed(float seconds = 4.0f) {
        const float s = car.s;
        for (int i = 0; i < static_cast<int>(seconds / TICK); ++i) {
            tick();
            car.s = s;
        }
        return car.v;
    }
};

TEST_F(Driving, KeepsItsDistanceToTheCarAhead) {
    struct Case {
        float gap;
        float speed;
    };
    const Case cases[] = {{30.0f, 7.0f}, {10.25f, 3.3f}, {10.0f, 3.0f}, {9.0f, 1.8f},
                          {7.5f, 0.0f},  {5.0f, 0.0f},   {0.5f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        car.v = 7.0f;
        others = {car.s + c.gap};
        EXPECT_NEAR(settled_speed(), c.speed, 1e-3f);
    }
    // A car behind does not matter, nor one on the far side of a wrap.
    others = {car.s - 4.0f};
    EXPECT_NEAR(settled_speed(), 7.0f, 1e-3f);
}

TEST_F(Driving, SeesTheCarAheadAcrossTheLaneEnd) {
    car.s = 396.0f;
    others = {4.5f};  // 8.5 m ahead, round the wrap
    EXPECT_NEAR(settled_speed(), 1.2f, 1e-3f);
}

TEST_F(Driving, StopsShortOfAClosedCrossingAndClearsOneItIsOn) {
    // The crossing spans x 150 ... 154; cars keep a metre more.
    stops = {CrossingLight(crossing("c", 150.0f, 154.0f, {1, 1, 1})).stop_rect()};
    run(20.0f);
    EXPECT_EQ(car.v, 0.0f);
    const float front_gap = 149.0f - car.s;  // centre to the grown rectangle
    EXPECT_GT(front_gap, 2.0f);
    EXPECT_LE(front_gap, 3.0f);

    // Already inside when the light changed: keep going at full speed.
    car.s = 149.5f;
    car.v = 7.0f;
    run(0.5f);
    EXPECT_NEAR(car.v, 7.0f, 1e-4f);
    EXPECT_GT(car.s, 152.0f);
}

TEST_F(Driving, BrakesHonksAndHitsForTheCourier) {
    struct Case {
        const char* what;
        float ahead, side, speed;
        bool hit, honk;
        float target;  // the speed it brakes to (the car stays in place)
    };
    const Case cases[] = {
        {"standing 2 m ahead of a car at 4 m/s", 2.0f, 0.0f, 4.0f, true, true, 0.0f},
        {"the same car at 2 m/s only stops", 2.0f, 0.0f, 2.0f, false, true, 0.0f},
        {"beside the bumper", 1.0f, 1.0f, 5.0f, true, true, 0.0f},
        {"in the car's front half: hit, but nothing to brake for", -0.5f, 0.0f, 5.0f, true, false,
         7.0f},
        {"behind the car's middle", -1.5f, 0.0f, 5.0f, false, false, 7.0f},
        {"wide of the bumper: brake only", 2.0f, 1.5f, 5.0f, false, true, 0.0f},
        {"beside the lane", 5.0f, 2.0f, 7.0f, false, false, 7.0f},
        {"8 m ahead: slow, no horn yet", 8.0f, 0.0f, 7.0f, false, false, 6.72f},
        {"5 m ahead: horn", 5.0f, 0.5f, 7.0f, false, true, 2.52f},
        {"beyond 11 m", 11.5f, 0.0f, 7.0f, false, false, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        car = {.lane = 0, .s = 100.0f, .v = c.speed, .vmax = 7.0f, .horn = 0.0f};
        courier = glm::vec2(100.0f + c.ahead, c.side);
        honks = hits = 0;
        tick();
        EXPECT_EQ(hits > 0, c.hit);
        EXPECT_EQ(honks > 0, c.honk);
        car.s = 100.0f;
        EXPECT_NEAR(settled_speed(), c.target, 1e-3f);
    }
}

TEST_F(Driving, ABusJudgesTheCourierFromItsLongerNose) {
    // A courier at the nose of a 10 m bus is 5 m ahead of its centre: the
    // bus stops there and hits there as a car does 2.1 m ahead, rather
    // than creeping on and shoving the courier along the lane.
    struct Case {
        const char* what;
        float ahead, speed;
        bool hit;
        float target;
    };
    const float bus_half = TrafficCar::BUS_BOX.z / 2.0f;
    const float extra = bus_half - CAR_HALF_LENGTH;
    const Case cases[] = {
        {"at the bumper, slow: stops", bus_half + 0.2f, 2.0f, false, 0.0f},
        {"at the bumper, fast: hit", bus_half + 0.2f, 4.0f, true, 0.0f},
        {"8 m ahead of the nose's car spot", 8.0f + extra, 7.0f, false, 6.72f},
        {"beyond 11 m of it", 11.5f + extra, 7.0f, false, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        car = {.lane = 0,
               .s = 100.0f,
               .v = c.speed,
               .vmax = 7.0f,
               .horn = 0.0f,
               .half_length = bus_half};
        courier = glm::vec2(100.0f + c.ahead, 0.0f);
        hits = 0;
        tick();
        EXPECT_EQ(hits > 0, c.hit);
        car.s = 100.0f;
        EXPECT_NEAR(settled_speed(), c.target, 1e-3f);
    }
}

TEST_F(Driving, ACourierInACarIsGivenRoomForItsBonnet) {
    // At rest 4 m ahead a rider leaves the car 0.8 m to creep; a courier
    // whose car's bonnet reaches 0.9 m nearer is already as close as a
    // rider at 3.1 m, and the car stands.
    courier = glm::vec2(104.0f, 0.0f);
    EXPECT_NEAR(settled_speed(), 0.8f * 1.4f, 1e-3f);
    Road road{lane, others, stops, courier, 0.9f};
    for (int i = 0; i < 240; ++i) {
        drive(car, road, TICK);
        car.s = 100.0f;
    }
    EXPECT_EQ(car.v, 0.0f);
}

TEST_F(Driving, HonksEverySixSecondsWhileTheCourierBlocksTheLane) {
    courier = glm::vec2(105.0f, 0.0f);
    settled_speed(13.0f);
    EXPECT_EQ(honks, 3);  // at 0, 6 and 12 s

    // The countdown only runs while the courier is in the way.
    honks = 0;
    car.horn = 6.0f;
    courier = glm::vec2(105.0f, 5.0f);
    settled_speed(10.0f);
    courier = glm::vec2(105.0f, 0.0f);
    tick();
    EXPECT_EQ(honks, 0);
}

TEST_F(Driving, SpeedsUpGentlyAndBrakesHard) {
    car.v = 0.0f;
    run(1.0f);
    EXPECT_NEAR(car.v, 2.5f, 1e-3f);
    others = {car.s + 7.0f};
    car.v = 7.0f;
    tick();
    EXPECT_NEAR(car.v, 7.0f - 6.0f * TICK, 1e-4f);
}

}  // namespace
}  // namespace game::test
