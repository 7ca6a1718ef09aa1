// Mixing the district's lighting keys for an hour and the weather.
#include "game/city/light_blend.h"

#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

namespace game {
namespace {

LightKey key(float v) {
    LightKey k;
    k.sun_color = k.sky_top = k.sky_horizon = k.ambient = k.fog_color = glm::vec3(v);
    k.sun_energy = k.ambient_energy = v;
    k.fog_density = v / 100.0f;
    k.emission = v;
    k.sun_pitch = glm::radians(-60.0f * v);
    k.sun_yaw = glm::radians(90.0f * v);
    return k;
}

std::map<std::string, LightKey> day_keys() {
    return {{"morning", key(0.2f)},
            {"noon", key(0.6f)},
            {"evening", key(0.4f)},
            {"night", key(0.0f)},
            {"rain", key(1.0f)}};
}

float energy_at(const std::map<std::string, LightKey>& keys, Weather w) {
    return current_lighting(keys, w)->sun_energy;
}

TEST(LightBlend, TheDayEasesFromKeyToKeyAndHoldsBeforeAndAfter) {
    struct Case {
        double hour;
        float energy;
    };
    // 10:30 is half way from morning to noon, where the easing is still one
    // half; 9:15 is a quarter, eased to 0.15625.
    for (Case c :
         {Case{6.0, 0.2f}, Case{8.0, 0.2f}, Case{9.25, 0.2f + 0.4f * 0.15625f}, Case{10.5, 0.4f},
          Case{13.0, 0.6f}, Case{16.0, 0.5f}, Case{22.5, 0.0f}, Case{23.0, 0.0f}})
        EXPECT_NEAR(energy_at(day_keys(), {.hour = c.hour}), c.energy, 1e-5f) << c.hour;
    LightKey mid = *current_lighting(day_keys(), {.hour = 10.5});
    EXPECT_NEAR(mid.fog_color.g, 0.4f, 1e-5f);
    EXPECT_NEAR(mid.sun_yaw, glm::radians(36.0f), 1e-5f);
}

TEST(LightBlend, RainLeansTowardItsKeyAndKeepsTheBrighterGlow) {
    auto keys = day_keys();
    keys["rain"].emission = 0.5f;
    keys["noon"].emission = 0.1f;
    LightKey wet = *current_lighting(keys, {.hour = 13.0, .rain = 0.6f});
    EXPECT_NEAR(wet.sun_energy, 0.6f + (1.0f - 0.6f) * 0.51f, 1e-5f);
    EXPECT_NEAR(wet.emission, 0.3f, 1e-5f);
    keys["noon"].emission = 0.45f;
    EXPECT_NEAR(current_lighting(keys, {.hour = 13.0, .rain = 0.6f})->emission, 0.45f, 1e-5f);
    // Without a rain key the rain changes no light.
    keys.erase("rain");
    EXPECT_NEAR(energy_at(keys, {.hour = 13.0, .rain = 1.0f}), 0.6f, 1e-6f);
}

TEST(LightBlend, SnowDaysLeanTowardTheSnowKeyByTheSnowfallButKeepTheSun) {
    const LightKey& s = snow_key();
    LightKey noon = *current_lighting(day_keys(), {.hour = 13.0});
    struct Case {
        float snow, share;
    };
    for (Case c : {Case{0.45f, 0.49f}, Case{0.9f, 0.58f}}) {
        LightKey k =
            *current_lighting(day_keys(), {.hour = 13.0, .snow = c.snow, .snow_cover = 1.0f});
        EXPECT_NEAR(k.fog_color.r, noon.fog_color.r + (s.fog_color.r - noon.fog_color.r) * c.share,
                    1e-5f);
        EXPECT_NEAR(k.sun_pitch, noon.sun_pitch, 1e-6f);
        EXPECT_NEAR(k.sun_yaw, noon.sun_yaw, 1e-6f);
        EXPECT_NEAR(k.emission, std::max(noon.emission, 0.5f * c.snow), 1e-6f);
    }
    // Snow evenings darken like ordinary ones and keep their own fog.
    LightKey late = *current_lighting(day_keys(), {.hour = 22.0, .snow = 0.5f, .snow_cover = 1.0f});
    LightKey plain = *current_lighting(day_keys(), {.hour = 22.0});
    EXPECT_FLOAT_EQ(late.fog_density, plain.fog_density);
    // Half way to the snow key (snowfall 0.5), then nine tenths of the way back.
    EXPECT_NEAR(late.sun_energy, plain.sun_energy + 0.1f * 0.5f * (s.sun_energy - plain.sun_energy),
                1e-5f);
}

TEST(LightBlend, MissingKeysAreStoodInForByTheirNeighboursOrGiveNothing) {
    auto keys = day_keys();
    keys.erase("noon");
    EXPECT_NEAR(energy_at(keys, {.hour = 13.0}), 0.2f, 1e-6f);  // morning, the nearer before
    keys.erase("morning");
    EXPECT_NEAR(energy_at(keys, {.hour = 8.0}), 0.4f, 1e-6f);  // evening, the nearest left
    EXPECT_FALSE(current_lighting({{"rain", key(1.0f)}}, {.hour = 12.0}));
    EXPECT_FALSE(current_lighting({}, {.hour = 12.0}));
}

}  // namespace
}  // namespace game
