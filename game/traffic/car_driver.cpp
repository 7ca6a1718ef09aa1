#include "game/traffic/car_driver.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

namespace game {

namespace {

constexpr float FOLLOW_RANGE = CAR_GAP + 3.0f;  // cars farther ahead do not matter
constexpr float FOLLOW_GAIN = 1.2f;             // m/s per metre of gap beyond CAR_GAP
constexpr std::array<float, 3> LOOKS = {3.0f, 6.0f, 9.0f};
constexpr float STOP_SHORT = 3.0f;  // the car stops this far before a closed crossing
constexpr float LIGHT_GAIN = 1.0f;
constexpr float SEE_AHEAD = 11.0f;    // courier in the lane nearer than this
constexpr float LANE_HALF = 1.8f;     // counts as in the lane sideways
constexpr float COURIER_STOP = 3.2f;  // stop this far short of the courier
constexpr float COURIER_GAIN = 1.4f;
constexpr float HONK_WITHIN = 7.0f;
constexpr float HORN_EVERY = 6.0f;
constexpr float HIT_BEHIND = -1.0f, HIT_AHEAD = 2.6f, HIT_SIDE = 1.1f;
constexpr float HIT_SPEED = 3.0f;  // slower than this only nudges
constexpr float BRAKE = 6.0f, ACCEL = 2.5f;

// The courier's offset from the car: along its direction and sideways.
struct Offset {
    float ahead = 0.0f, side = 0.0f;
};

Offset offset_of(glm::vec2 courier, const LanePoint& at) {
    const glm::vec2 o = courier - ground(at.pos);
    const glm::vec2 d = ground(at.dir);
    const float f = glm::dot(o, d);
    return {f, glm::length(o - d * f)};
}

// How far ahead the courier is, measured as for a car: a bus's longer nose
// would otherwise shove a courier it only meant to stop for.
float nose_ahead(const Offset& o, const CarMotion& car) {
    return o.ahead - (car.half_length - CAR_HALF_LENGTH);
}

float target_speed(CarMotion& car, const Road& road, float delta, bool& honk) {
    honk = false;
    float target = car.vmax;
    for (float other : road.others) {
        const float ds = road.lane.ahead(car.s, other);
        if (ds < FOLLOW_RANGE)
            target = std::min(target, std::max(0.0f, (ds - CAR_GAP) * FOLLOW_GAIN));
    }
    const LanePoint here = road.lane.at(car.s);
    for (const GroundRect& stop : road.stops) {
        // Already on it: clear it rather than stop in the middle.
        if (stop.contains(here.pos)) continue;
        for (float k : LOOKS) {
            if (!stop.contains(road.lane.at(car.s + k).pos)) continue;
            target = std::min(target, std::max(0.0f, (k - STOP_SHORT) * LIGHT_GAIN));
            break;
        }
    }
    if (road.courier) {
        const Offset o = offset_of(*road.courier, here);
        const float to_nose = nose_ahead(o, car) - road.courier_reach;
        if (o.ahead > 0.0f && to_nose < SEE_AHEAD && o.side < LANE_HALF) {
            target = std::min(target, std::max(0.0f, (to_nose - COURIER_STOP) * COURIER_GAIN));
            car.horn -= delta;
            if (to_nose < HONK_WITHIN && car.horn <= 0.0f) {
                car.horn = HORN_EVERY;
                honk = true;
            }
        }
    }
    return target;
}

}  // namespace

DriveOutcome drive(CarMotion& car, const Road& road, float delta) {
    DriveOutcome out;
    const float target = target_speed(car, road, delta, out.honk);
    if (road.courier) {
        const Offset o = offset_of(*road.courier, road.lane.at(car.s));
        out.hits_courier = o.ahead > HIT_BEHIND && nose_ahead(o, car) < HIT_AHEAD &&
                           o.side < HIT_SIDE && car.v > HIT_SPEED;
    }
    if (target < car.v)
        car.v = std::max(target, car.v - BRAKE * delta);
    else
        car.v = std::min(target, car.v + ACCEL * delta);
    car.s = road.lane.wrap(car.s + car.v * delta);
    return out;
}

}  // namespace game
