#pragma once
// A rival courier of the competing service on its scooter: it rides a
// scooter route to a random restaurant's parking or a random door, waits
// there a little and picks the next, slowing right down beside the courier.
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "game/core/population_data.h"

namespace eng {
class Node3D;
}  // namespace eng

namespace game {

class Nav;
class StreetGround;
class VehicleModel;

// Where rivals ride to.
struct RivalGoals {
    std::vector<glm::vec3> parkings;  // restaurants' parking points
    std::vector<glm::vec3> doors;
};

class RivalRider {
  public:
    static constexpr float REACH = 0.6f;
    static constexpr float NEAR_COURIER = 3.0f;  // m: rides at a crawl
    static constexpr float CRAWL = 0.3f;         // share of its speed then
    static constexpr float TURN_RATE = 6.0f;

    // The group of rider and scooter at its start, under `parent`, hidden
    // until the rivals are active.
    RivalRider(const Rival& entry, eng::Node3D& parent, eng::Rng& rng);

    // One frame while the rivals are active. Without a route finder it
    // never leaves its start.
    void ride(float delta, const StreetGround& ground, Nav* nav, const RivalGoals& goals,
              std::optional<glm::vec3> courier, eng::Rng& rng);

    Rival data;
    eng::Node3D* node = nullptr;  // the group
    std::vector<glm::vec3> path;
    size_t i = 0;
    float wait = 0.0f;
    VehicleModel* veh = nullptr;
    float heading = 0.0f;

  private:
    void pick_goal(Nav* nav, const RivalGoals& goals, eng::Rng& rng);
};

}  // namespace game
