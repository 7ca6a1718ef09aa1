/*
 * Answers two questions for whoever adds and removes cars: how many there should be, and where a
 * new one fits. Neither function changes the traffic itself.
 */
#include "game/traffic/car_upkeep.h"

#include <glm/geometric.hpp>

namespace game {

int wanted_cars(const std::vector<HourCount>& by_hour, std::optional<double> hour) {
    const double h = hour.value_or(CarUpkeep::NO_CLOCK_HOUR);
    int n = CarUpkeep::DEFAULT_COUNT;
    // Later matches overwrite earlier ones, so entries should run by rising hour. With 6:00 giving
    // 5 and 22:00 giving 2, hour 7 yields 5 and hour 3 keeps the default 3.
    for (const HourCount& e : by_hour)
        if (e.hour <= h) n = e.count;
    return n;
}

std::optional<float> free_spot(const Lane& lane, const std::vector<float>& lane_cars,
                               std::optional<glm::vec2> courier, eng::Rng& rng) {
    for (int i = 0; i < CarUpkeep::TRIES; ++i) {
        const float s = static_cast<float>(rng.randf() * lane.len());
        bool free = true;
        for (float other : lane_cars)
            if (lane.apart(s, other) < CarUpkeep::SPACING) free = false;
        if (courier && glm::distance(ground(lane.at(s).pos), *courier) < CarUpkeep::ADD_BEYOND)
            free = false;
        if (free) return s;
    }
    return std::nullopt;
}

}  // namespace game
