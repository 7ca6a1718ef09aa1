#pragma once
// How many cars the district wants at an hour, and where a new one may
// appear: never close behind or ahead of another car on its lane and never
// where the courier could watch it pop up.
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "game/core/population_data.h"
#include "game/traffic/lane.h"

namespace game {

struct CarUpkeep {
    static constexpr double EVERY = 5.0;     // seconds between changes of one car
    static constexpr int DEFAULT_COUNT = 3;  // before any hour's entry
    static constexpr double NO_CLOCK_HOUR = 8.0;
    static constexpr int TRIES = 10;               // spots tried per added car
    static constexpr float SPACING = 15.0f;        // to any car on the lane, along it
    static constexpr float ADD_BEYOND = 40.0f;     // from the courier
    static constexpr float REMOVE_BEYOND = 60.0f;  // from the courier
};

// The count of the last entry (in file order) whose hour is not after
// `hour`; without a clock the shift's start counts.
int wanted_cars(const std::vector<HourCount>& by_hour, std::optional<double> hour);

// An arc length on `lane` for a new car, drawn up to TRIES times; none when
// every try was too near a car (`lane_cars`, their arc lengths) or the
// courier.
std::optional<float> free_spot(const Lane& lane, const std::vector<float>& lane_cars,
                               std::optional<glm::vec2> courier, eng::Rng& rng);

}  // namespace game
