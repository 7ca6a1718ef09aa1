#pragma once
// The district's lighting keys mixed for a moment of the day: the four
// time-of-day keys eased into each other, the rain key laid over them by
// the rain's strength, and the built-in snow key over that on snow days.
#include <map>
#include <optional>
#include <string>

#include "game/core/layout_data.h"

namespace game {

// The mix of key a toward key b by t (0 gives a, 1 gives b): every colour
// per channel and every number in a straight line.
LightKey blend(const LightKey& a, const LightKey& b, float t);

// The key of a snowy day; its sun direction is never used (the time of day
// keeps its own).
const LightKey& snow_key();

// What a lighting moment depends on.
struct Weather {
    double hour = 8.0;
    float rain = 0.0f;
    float snow = 0.0f;
    float snow_cover = 0.0f;
};

// The lighting now, or nothing when the district gives no time-of-day key
// at all. A missing time-of-day key is stood in for by its nearest given
// neighbour in the day; a missing rain key leaves rain without effect.
std::optional<LightKey> current_lighting(const std::map<std::string, LightKey>& keys,
                                         const Weather& w);

}  // namespace game
