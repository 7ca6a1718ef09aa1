/*
 * Works out a crossing's colour from the clock alone, with no stored phase, so the same time gives
 * the same answer.
 */
#include "game/traffic/crossing_light.h"

#include <cmath>

namespace game {

std::string_view light_name(LightState s) {
    switch (s) {
        case LightState::Green:
            return "green";
        case LightState::Yellow:
            return "yellow";
        case LightState::Red:
            return "red";
    }
    return "red";
}

bool CrossingLight::valid() const {
    // Written as a negated >= so that NaN fails too.
    for (float part : cycle)
        if (!(part >= 0.0f) || !std::isfinite(part)) return false;
    return total() > 0.0f && std::isfinite(offset);
}

LightState CrossingLight::state(double t) const {
    const double len = total();
    if (!(len > 0.0)) return LightState::Red;
    // With a cycle of 20, 3, 17 and offset 5, t = 38 gives 43 mod 40 = 3, green. fmod keeps the
    // sign, so -5 is lifted to 35, red.
    double x = std::fmod(t + offset, len);
    if (x < 0.0) x += len;
    if (x < cycle[0]) return LightState::Green;
    if (x < cycle[0] + cycle[1]) return LightState::Yellow;
    return LightState::Red;
}

GroundRect CrossingLight::stop_rect() const {
    GroundRect r = rect;
    r.min -= glm::vec2(STOP_MARGIN);
    r.max += glm::vec2(STOP_MARGIN);
    return r;
}

}  // namespace game
