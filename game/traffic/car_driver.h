#pragma once
// How a traffic car drives, one physics tick at a time, with nothing of the
// scene in it: it keeps its distance to the car ahead on its lane, stops
// short of crossings whose light is not green, brakes and honks for the
// courier in its way, and says when it runs the courier over.
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "game/core/district_types.h"
#include "game/traffic/lane.h"

namespace game {

// The distance a car keeps behind the car ahead on its lane, metres.
inline constexpr float CAR_GAP = 7.5f;
// Half a car's length: how far its nose stands ahead of its centre.
inline constexpr float CAR_HALF_LENGTH = 2.1f;

struct CarMotion {
    size_t lane = 0;
    float s = 0.0f;     // arc length along the lane, m
    float v = 0.0f;     // speed, m/s
    float vmax = 7.0f;  // cruising speed, m/s
    float horn = 0.0f;  // seconds until it may honk again
    // A bus is longer: the courier is judged from its nose, which stands
    // this far ahead of its centre.
    float half_length = CAR_HALF_LENGTH;
};

// What a car sees this tick.
struct Road {
    const Lane& lane;
    // Arc lengths of the other cars on the same lane.
    const std::vector<float>& others;
    // Crossings cars must not enter now, already grown by the stop margin.
    const std::vector<GroundRect>& stops;
    std::optional<glm::vec2> courier;
    // How far the courier's vehicle reaches out past a rider's.
    float courier_reach = 0.0f;
};

struct DriveOutcome {
    bool honk = false;
    // The car is fast and the courier right at its bumper.
    bool hits_courier = false;
};

// One tick: the speed the car wants, the speed change towards it, the move
// along the lane. The horn countdown runs only while the courier blocks
// the lane.
DriveOutcome drive(CarMotion& car, const Road& road, float delta);

}  // namespace game
