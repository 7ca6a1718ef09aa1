#pragma once
// The level's traffic-light models, each tied to the crossing nearest to
// it, showing that crossing's colour: the lit lamp glows, the other two
// stay dark. A light in a district without crossings stays dark.
#include <array>
#include <vector>

#include "game/level/level.h"
#include "game/level/node_ref.h"
#include "game/traffic/crossing_light.h"

namespace game {

class CrossingLamps {
  public:
    static constexpr float LIT_ENERGY = 3.0f;

    CrossingLamps() = default;
    // Ties each light to the crossing whose rectangle centre is nearest on
    // the ground (found once: lights and crossings never move).
    CrossingLamps(const std::vector<TrafficLightRecord>& lights,
                  const std::vector<CrossingLight>& crossings);

    // Lights every tied lamp for the crossings' states at time `t`.
    void update(const std::vector<CrossingLight>& crossings, double t);

    size_t size() const { return lights_.size(); }
    // The crossing index a light shows, -1 for none.
    int crossing_of(size_t light) const { return lights_[light].crossing; }

  private:
    struct Tied {
        // Indexed by LightState: green, yellow, red.
        std::array<NodeRef<eng::MeshInstance3D>, 3> lamps;
        int crossing = -1;
        int shown = -1;  // the state lit now, -1 before the first update
    };
    std::vector<Tied> lights_;
};

}  // namespace game
