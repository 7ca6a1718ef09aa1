#pragma once
// The light of one crossing: a fixed green, yellow, red cycle run from the
// traffic clock, shifted by the crossing's own offset so that neighbouring
// crossings do not all change at once. The colour is the one cars see;
// the courier crossing the road sees the opposite.
#include <array>
#include <string>
#include <string_view>

#include "game/core/layout_data.h"

namespace game {

enum class LightState { Green, Yellow, Red };

// "green", "yellow" or "red".
std::string_view light_name(LightState s);

class CrossingLight {
  public:
    // Cars keep this far clear of a crossing that is not green.
    static constexpr float STOP_MARGIN = 1.0f;

    explicit CrossingLight(const Crossing& c)
        : id(c.id), rect(c.rect), cycle(c.cycle), offset(c.offset) {}

    // A cycle that never runs (no time at all, or a negative part) cannot
    // be timed; such a crossing is left out of the district.
    bool valid() const;
    float total() const { return cycle[0] + cycle[1] + cycle[2]; }
    // The state at traffic time `t` seconds.
    LightState state(double t) const;
    // The rectangle cars stop short of.
    GroundRect stop_rect() const;

    std::string id;
    GroundRect rect;
    std::array<float, 3> cycle{};  // green, yellow, red seconds
    float offset = 0.0f;
};

}  // namespace game
