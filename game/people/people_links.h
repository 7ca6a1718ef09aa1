#pragma once
// What the play scene lends People in setup. The scene owns all of it and
// keeps it current while People runs; a missing link reads as noted.
#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace game {

class DayNight;
class Level;
class Nav;
class Player;
class Traffic;
class VehicleModel;

// The scene's parked vehicle as the thief sees it. `model` is null whenever
// nothing stands parked (ridden, stolen, towed away).
struct ParkedSight {
    const VehicleModel* model = nullptr;
    std::string kind;
    glm::vec3 pos{0.0f};  // where its body stands
    bool locked = false;
};

struct PeopleLinks {
    const Level* level = nullptr;           // none: nobody strays from where they stand
    Nav* nav = nullptr;                     // none: rivals stand, the thief goes straight
    const Player* player = nullptr;         // none: no courier to meet, fine or rob
    const Traffic* traffic = nullptr;       // none (until set_traffic): nobody runs a red light
    const DayNight* daynight = nullptr;     // none: 08:00, dry and light
    const bool* started = nullptr;          // none: never started, nothing runs
    const ParkedSight* parked = nullptr;  // none: nothing can be stolen
    // The competing service is on the streets; none: the rivals stay home.
    std::function<bool()> rivals_active;
};

}  // namespace game
