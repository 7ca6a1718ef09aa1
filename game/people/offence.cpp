/*
 * Turns a snapshot of the courier's conduct into at most one fine, testing the offences in a fixed
 * order of precedence.
 */
#include "game/people/offence.h"

#include <cmath>

namespace game {

std::optional<Offence> offence_of(const Conduct& c) {
    if (c.on_sidewalk) return Offence{"езда по тротуару", SIDEWALK_FINE};
    if (c.runs_red) return Offence{"проезд на красный", RED_LIGHT_FINE};
    // Speed is signed, so abs makes rolling backwards count too; exactly 3 m/s is still let off.
    if (c.dark && c.mode == Mode::SCOOTER && !c.headlight && std::abs(c.speed) > NO_LIGHT_SPEED)
        return Offence{"езда ночью без фары", NO_LIGHT_FINE};
    return std::nullopt;
}

}  // namespace game
