/*
 * Works out the light for one moment in layers: the two time-of-day keys round the hour, then
 * rain, then snow, each mixed onto the result so far with blend. The order matters, since the snow
 * layer takes its sun direction from the layers beneath it.
 */
#include "game/city/light_blend.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/color.h"

namespace game {

namespace {

struct TimeKey {
    double hour;
    const char* name;
};
constexpr std::array<TimeKey, 4> TIME_KEYS = {
    {{8.0, "morning"}, {13.0, "noon"}, {19.0, "evening"}, {22.5, "night"}}};

// Snow evenings darken like ordinary ones from this hour, over two hours.
constexpr double SNOW_DUSK_H = 18.5;

glm::vec3 hex(const char* h) {
    return glm::vec3(eng::color_from_hex(h));
}

// The key at slot i of the day, or the nearest given one before or after.
const LightKey* time_key(const std::map<std::string, LightKey>& keys, size_t i) {
    // Looks outward from slot i, earlier side first: with noon missing and both neighbours given,
    // morning wins. When d exceeds i, i - d wraps to a huge size_t, which the bound check drops.
    for (size_t d = 0; d < TIME_KEYS.size(); ++d)
        for (size_t j : {i - d, i + d})
            if (j < TIME_KEYS.size())
                if (auto it = keys.find(TIME_KEYS[j].name); it != keys.end()) return &it->second;
    return nullptr;
}

LightKey time_of_day(const std::map<std::string, LightKey>& keys, double hour) {
    // Nothing is mixed across midnight: morning holds up to 8:00 and night from 22:30. The lookups
    // are dereferenced unchecked, so at least one time key must exist.
    if (hour <= TIME_KEYS.front().hour) return *time_key(keys, 0);
    if (hour >= TIME_KEYS.back().hour) return *time_key(keys, TIME_KEYS.size() - 1);
    size_t i = 0;
    // The hour is below the last key here, so i + 1 stays inside the array.
    while (hour > TIME_KEYS[i + 1].hour)
        ++i;
    double t = (hour - TIME_KEYS[i].hour) / (TIME_KEYS[i + 1].hour - TIME_KEYS[i].hour);
    // Smoothstep, level at both ends, so the light does not change pace abruptly at a key. At
    // 14:30 t is 0.25 and eased about 0.156.
    float eased = static_cast<float>(t * t * (3.0 - 2.0 * t));
    return blend(*time_key(keys, i), *time_key(keys, i + 1), eased);
}

}  // namespace

LightKey blend(const LightKey& a, const LightKey& b, float t) {
    LightKey k;
    k.sun_color = glm::mix(a.sun_color, b.sun_color, t);
    k.sky_top = glm::mix(a.sky_top, b.sky_top, t);
    k.sky_horizon = glm::mix(a.sky_horizon, b.sky_horizon, t);
    k.ambient = glm::mix(a.ambient, b.ambient, t);
    k.fog_color = glm::mix(a.fog_color, b.fog_color, t);
    k.sun_energy = glm::mix(a.sun_energy, b.sun_energy, t);
    k.sun_pitch = glm::mix(a.sun_pitch, b.sun_pitch, t);
    k.sun_yaw = glm::mix(a.sun_yaw, b.sun_yaw, t);
    k.ambient_energy = glm::mix(a.ambient_energy, b.ambient_energy, t);
    k.fog_density = glm::mix(a.fog_density, b.fog_density, t);
    k.emission = glm::mix(a.emission, b.emission, t);
    k.shadow = glm::mix(a.shadow, b.shadow, t);
    return k;
}

const LightKey& snow_key() {
    static const LightKey k = [] {
        LightKey s;
        s.sun_color = hex("#f6f1ea");
        s.sun_energy = 0.85f;
        s.sun_pitch = glm::radians(-42.0f);
        s.sun_yaw = glm::radians(30.0f);
        s.sky_top = hex("#8fa9c6");
        s.sky_horizon = hex("#dfe6ee");
        s.ambient = hex("#c9d3e2");
        s.ambient_energy = 0.62f;
        s.fog_color = hex("#dde4ec");
        s.fog_density = 0.0022f;
        s.emission = 0.6f;
        return s;
    }();
    return k;
}

std::optional<LightKey> current_lighting(const std::map<std::string, LightKey>& keys,
                                         const Weather& w) {
    // The search from slot 0 reaches all four slots, so null means that none is given; time_of_day
    // depends on this test.
    if (!time_key(keys, 0)) return std::nullopt;
    LightKey p = time_of_day(keys, w.hour);
    if (w.rain > 0.01f) {
        auto rain = keys.find("rain");
        if (rain != keys.end()) {
            float day_emission = p.emission;
            p = blend(p, rain->second, w.rain * 0.85f);
            // Rain may raise the emission but not pull it below what the hour already gave.
            p.emission = std::max(day_emission, rain->second.emission * w.rain);
        }
    }
    if (w.snow_cover > 0.01f) {
        // The snow key's share runs from 40 to 60 percent as w.snow goes from 0 to 1.
        LightKey s = blend(p, snow_key(), 0.4f + 0.2f * w.snow);
        s.sun_pitch = p.sun_pitch;
        s.sun_yaw = p.sun_yaw;
        s.emission = std::max(p.emission, 0.5f * w.snow);
        float dusk = static_cast<float>(std::clamp((w.hour - SNOW_DUSK_H) / 2.0, 0.0, 1.0));
        if (w.hour > SNOW_DUSK_H) {
            // Fades back to the light without snow: at 19:30 dusk is 0.5 and p gets 45 percent,
            // from 20:30 on 90 percent.
            s = blend(s, p, 0.9f * dusk);
            s.fog_density = p.fog_density;
        }
        p = s;
    }
    return p;
}

}  // namespace game
