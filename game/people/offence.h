#pragma once
// What the police fine: riding on the sidewalk, running a red light, and a
// scooter at night without its headlight. One offence at a time, the first
// that applies.
#include <optional>
#include <string>

#include "game/courier/courier_mode.h"

namespace game {

// How the courier moves now, as an officer sees it.
struct Conduct {
    bool on_sidewalk = false;
    bool runs_red = false;
    bool dark = false;
    Mode mode = Mode::FOOT;
    bool headlight = false;  // the upgrade is owned
    float speed = 0.0f;      // m/s, signed along the heading while riding
};

struct Offence {
    std::string reason;
    int amount = 0;
};

inline constexpr int SIDEWALK_FINE = 10;
inline constexpr int RED_LIGHT_FINE = 18;
inline constexpr int NO_LIGHT_FINE = 10;
// Slower than this a dark scooter is let off.
inline constexpr float NO_LIGHT_SPEED = 3.0f;

std::optional<Offence> offence_of(const Conduct& c);

}  // namespace game
