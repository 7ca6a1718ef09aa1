// The shift clock, the weather's strengths and what they switch in the
// scene: sky, sun, particles, lamps.
#include "game/city/day_night.h"

#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>
#include <vector>

#include "engine/scene/directional_light3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/omni_light3d.h"
#include "engine/scene/particles3d.h"
#include "game/level/level.h"
#include "tests/game/level_build/level_scene.h"

namespace game::test {
namespace {

// Checks the shift clock, weather and lighting by stepping a scene tree in frames of fixed length,
// or by writing the public fields and asking for the result at once. The fixture's make() adds the
// node, hands it four lighting keys and records its signals, so it has to come before run() in
// tests that count hours or shift ends. Expected numbers are worked out from these plain keys,
// mostly at 13:00, where the noon key holds.
LightKey plain_key(float energy, float fog) {
    LightKey k;
    k.sun_energy = energy;
    k.fog_density = fog;
    k.sky_top = glm::vec3(0.2f, 0.4f, 0.8f);
    k.sky_horizon = glm::vec3(0.5f);
    k.sun_pitch = glm::radians(-40.0f);
    return k;
}

// Noon alone has energy 2, so light taken from another key shows up as a wrong number. There is no
// rain key here; a test that needs one adds it to its own copy.
std::map<std::string, LightKey> keys() {
    return {{"morning", plain_key(1.0f, 0.01f)},
            {"noon", plain_key(2.0f, 0.02f)},
            {"evening", plain_key(1.0f, 0.01f)},
            {"night", plain_key(0.2f, 0.03f)}};
}

class DayNightTest : public LevelScene {
  protected:
    // The signals are connected after setup(), so the 8 that the clock test finds in `hours` is
    // announced later, once frames run.
    DayNight& make(Level* with_level = nullptr) {
        dn = tree.current_scene()->add<DayNight>();
        dn->setup(with_level, keys());
        dn->hour_changed.connect([this](int h) { hours.push_back(h); });
        dn->shift_over.connect([this] { ++overs; });
        return *dn;
    }
    // Repeated adding of 0.05 can end a hair below `seconds`; the 1e-9 slack keeps that from
    // running one frame too many. run(0.6) is thus 12 frames.
    void run(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += step)
            tree.frame(step);
    }
    // Null until make() runs or a test adds the node itself.
    DayNight* dn = nullptr;
    std::vector<int> hours;
    int overs = 0;
};

TEST_F(DayNightTest, AMinuteIsAnHourAndEveryHourIsAnnouncedFromTheFirst) {
    make();
    // One real second is a game minute, so this reaches half a minute past nine, clear of rounding
    // at the full hour.
    run(60.5);
    EXPECT_EQ(dn->clock_text(), "09:00");
    EXPECT_EQ(hours, (std::vector<int>{8, 9}));
    dn->speed = 2.0;
    // At double speed 30 s make a whole hour.
    run(30.0);
    EXPECT_EQ(dn->clock_text(), "10:00");
}

TEST_F(DayNightTest, TheShiftEndsOnceAtElevenAndTheClockStops) {
    make();
    dn->hour = 22.99;
    run(0.65);  // 0.6 s and a frame's rounding
    // Compared as an exact double: the last frame must land on the end hour, not overshoot it.
    EXPECT_DOUBLE_EQ(dn->hour, DayNight::END_H);
    EXPECT_FALSE(dn->running);
    run(2.0);
    EXPECT_EQ(overs, 1);
    EXPECT_DOUBLE_EQ(dn->hour, DayNight::END_H);
}

// Fifteen game hours at 60 frames a second are 54,000 frames: the shift
// ends on the last of them, not a frame later for the rounding of 1/60 s.
TEST_F(DayNightTest, AWholeShiftIsExactly54000FramesOfOneSixtieth) {
    make();
    for (int i = 0; i < 53999; ++i)
        tree.frame(1.0 / 60.0);
    // One frame short, the shift must still run, so allowance for rounding has to stay smaller
    // than a frame.
    EXPECT_TRUE(dn->running);
    EXPECT_EQ(overs, 0);
    tree.frame(1.0 / 60.0);
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(dn->clock_text(), "23:00");
}

TEST_F(DayNightTest, ClockTextAndDarkness) {
    make();
    struct Case {
        double hour;
        float rain, snow;
        const char* text;
        bool dark, night;
    };
    // The cases sit on the edges: rain of 0.6 is not yet dark but 0.61 is, and 19:30 is dark
    // without being night. 8.999 is 59.94 minutes past eight, cut to 08:59, not rounded up.
    for (Case c :
         {Case{8.999, 0, 0, "08:59", false, false}, Case{13.75, 0, 0, "13:45", false, false},
          Case{12.0, 0.61f, 0, "12:00", true, false}, Case{12.0, 0.6f, 0, "12:00", false, false},
          Case{12.0, 0, 0.86f, "12:00", true, false}, Case{19.5, 0, 0, "19:30", true, false},
          Case{21.0, 0, 0, "21:00", true, true}, Case{6.25, 0, 0, "06:15", true, false},
          Case{5.5, 0, 0, "05:30", true, true}}) {
        dn->hour = c.hour;
        dn->rain = c.rain;
        dn->snow = c.snow;
        EXPECT_EQ(dn->clock_text(), c.text);
        EXPECT_EQ(dn->is_dark(), c.dark) << c.hour << " rain " << c.rain << " snow " << c.snow;
        EXPECT_EQ(dn->is_night(), c.night) << c.hour;
    }
}

TEST_F(DayNightTest, LightingReachesTheSunAndTheSkyWithTheirFactors) {
    make();
    dn->hour = 13.0;
    // Applies the light without a frame, so the clock stays at 13:00.
    dn->apply();
    auto* sun = eng::find_typed<eng::DirectionalLight3D>(*dn, "Sun");
    ASSERT_TRUE(sun);
    EXPECT_NEAR(sun->energy, 2.0f * 1.15f, 1e-5f);
    EXPECT_NEAR(sun->direction().y, -std::sin(glm::radians(40.0f)), 1e-4f);
    const eng::Environment& env = render.environment;
    EXPECT_NEAR(env.fog_density, 0.02f * 0.6f, 1e-6f);
    EXPECT_NEAR(env.sky.ground_bottom_color.r, 0.3f, 1e-5f);
    EXPECT_TRUE(env.fog_enabled);
    EXPECT_EQ(env.tonemap, eng::ToneMapping::Filmic);
    EXPECT_FLOAT_EQ(sun->shadow_strength, 1.0f);
}

TEST_F(DayNightTest, RainDimsTheSunAndSoftensItsShadow) {
    auto wet = keys();
    wet["rain"] = plain_key(0.5f, 0.04f);
    wet["rain"].shadow = 0.4f;
    dn = tree.current_scene()->add<DayNight>();
    dn->setup(nullptr, wet);
    dn->hour = 13.0;
    dn->rain = 1.0f;
    dn->apply();
    auto* sun = eng::find_typed<eng::DirectionalLight3D>(*dn, "Sun");
    ASSERT_TRUE(sun);
    // Full rain goes 85 % of the way to its key.
    EXPECT_NEAR(sun->energy, (2.0f + (0.5f - 2.0f) * 0.85f) * 1.15f, 1e-5f);
    // 1 - 0.6 * 0.85 = 0.49, the way from full shadow to the rain key's 0.4.
    EXPECT_NEAR(sun->shadow_strength, 1.0f - 0.6f * 0.85f, 1e-5f);
    dn->rain = 0.0f;
    dn->apply();
    EXPECT_FLOAT_EQ(sun->shadow_strength, 1.0f);
}

TEST_F(DayNightTest, RainAndSnowRampTowardTheirTargetsAndDriveTheParticles) {
    make();
    auto* follow = tree.current_scene()->add<eng::Node3D>("Courier");
    follow->set_position({30, 0, -12});
    dn->set_follow(follow);
    auto* rain = eng::find_typed<eng::Particles3D>(*dn, "Rain");
    ASSERT_TRUE(rain);
    dn->hour = 12.0;
    // The weather keeps ramping while the clock stands still, so heat changes here through rain
    // alone.
    dn->running = false;
    run(1.0);
    EXPECT_FALSE(rain->emitting());
    EXPECT_NEAR(dn->heat, 0.4f, 1e-5f);
    dn->rain_target = 1.0f;
    run(2.0);
    // Rain climbs 0.15 a second, giving 0.3 after two.
    EXPECT_NEAR(dn->rain, 0.3f, 1e-3f);
    EXPECT_TRUE(rain->emitting());
    EXPECT_EQ(rain->global_position(), glm::vec3(30, 14, -12));
    EXPECT_NEAR(dn->heat, 0.4f * 0.7f, 1e-3f);
    dn->rain_target = 0.0f;
    run(3.0);
    EXPECT_FLOAT_EQ(dn->rain, 0.0f);
    EXPECT_FALSE(rain->emitting());
}

TEST_F(DayNightTest, ASnowDayStopsTheRainCoversTheCityAndHasNoHeat) {
    Level* level = &build(layout_with({place("house", "house", "house_a")}));
    make(level);
    dn->rain = dn->rain_target = 1.0f;
    dn->set_snow_day(true);
    EXPECT_FLOAT_EQ(dn->snow_cover, 1.0f);
    EXPECT_GE(dn->snow, 0.45f);
    EXPECT_LE(dn->snow, 0.9f);
    // Snow starts at its target, with no ramp.
    EXPECT_FLOAT_EQ(dn->snow, dn->snow_target);
    EXPECT_FLOAT_EQ(dn->rain, 0.0f);
    EXPECT_TRUE(level->snow_on());
    dn->hour = 13.5;
    // The rain event may still bring rain on a snow day.
    dn->rain_target = 1.0f;
    run(1.0);
    EXPECT_GT(dn->rain, 0.1f);
    EXPECT_FLOAT_EQ(dn->heat, 0.0f);
    dn->set_snow_day(false);
    EXPECT_FLOAT_EQ(dn->snow_cover + dn->snow + dn->snow_target, 0.0f);
    EXPECT_FALSE(level->snow_on());
}

TEST_F(DayNightTest, LampsNearTheCourierComeOnWhenItIsDark) {
    Level* level = &build(layout_with({place("lamp_post", "prop", "lamp_post", {10, 0, 0}),
                                       place("lamp_post", "prop", "lamp_post", {200, 0, 0})}));
    make(level);
    auto* courier = tree.current_scene()->add<eng::Node3D>("Courier");
    dn->set_follow(courier);
    // 0.6 s adds only 0.01 hour, so the clock stays below 19:30, when darkness begins.
    dn->hour = 19.4;
    run(0.6);
    EXPECT_FALSE(level->lamps[0].get()->is_visible());
    dn->hour = 19.6;
    run(0.6);
    EXPECT_TRUE(level->lamps[0].get()->is_visible());
    // This lamp is 200 units from the courier, the other 10.
    EXPECT_FALSE(level->lamps[1].get()->is_visible());
    // The courier gone, the lamps stay as they were.
    courier->queue_free();
    run(0.6);
    EXPECT_TRUE(level->lamps[0].get()->is_visible());
}

}  // namespace
}  // namespace game::test
