/*
 * Advances the game clock and turns the hour and the weather into light, particles, lamps and
 * sound. setup() ties the node to the level and render world and creates the sun and particles;
 * process() then moves the clock, emits its signals, eases rain and snow toward their targets and
 * derives the heat. Lighting and lamps are refreshed on slower timers of their own, while
 * particles and rain sound follow each frame. The public weather fields are the shared state:
 * apply(), is_dark() and the particles all read them.
 */
#include "game/city/day_night.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/particles3d.h"
#include "engine/scene/render_world.h"
#include "engine/scene/weather_particles.h"
#include "game/audio/sfx.h"
#include "game/city/light_blend.h"
#include "game/core/game.h"
#include "game/level/level.h"

namespace game {

namespace {

constexpr double LIGHT_EVERY = 0.2;  // seconds between lighting updates
constexpr double LAMPS_EVERY = 0.5;
// From 0 to 1 rain takes about 6.7 s (1 / 0.15) and snow 12.5 s.
constexpr float RAIN_RATE = 0.15f;  // strength per second toward the target
constexpr float SNOW_RATE = 0.08f;
constexpr float RAIN_HEIGHT = 14.0f;
constexpr float SNOW_HEIGHT = 12.0f;
constexpr float RAIN_SHOWS = 0.15f;
constexpr float SNOW_SHOWS = 0.08f;
constexpr float RAIN_LOOP_VOLUME = 0.6f;
constexpr double SNOW_DAY_MIN = 0.45, SNOW_DAY_MAX = 0.9;

// Stops at the target instead of stepping past it, so a long frame cannot make the value swing.
float approach(float v, float target, float step) {
    return v < target ? std::min(v + step, target) : std::max(v - step, target);
}

// Sets only what stays fixed through the day. SSAO and glow start off because apply_quality()
// decides them; the colours and fog density come from apply().
void build_environment(eng::Environment& env) {
    env.background = eng::Environment::Background::Sky;
    env.sky.sun_angle_max = 25.0f;
    env.sky.curve = 0.12f;
    env.sky.energy = 1.1f;
    env.tonemap = eng::ToneMapping::Filmic;
    env.exposure = 1.12f;
    env.white = 5.0f;
    env.ssao = {.enabled = false, .radius = 1.4f, .intensity = 1.6f, .detail = 0.6f};
    env.fog_enabled = true;
    env.glow = {.enabled = false,
                .intensity = 0.6f,
                .bloom = 0.08f,
                .threshold = 1.3f,
                .blend = eng::GlowBlend::SoftLight};
    env.adjustments_enabled = true;
    env.saturation = 1.25f;
    env.contrast = 1.1f;
    env.brightness = 1.03f;
}

}  // namespace

DayNight::DayNight() : eng::Node3D("DayNight") {
    set_process(true);
}

DayNight::~DayNight() = default;

void DayNight::set_follow(eng::Node3D* node) {
    follow_ = NodeRef<eng::Node3D>(node);
}

void DayNight::setup(Level* level, const std::map<std::string, LightKey>& keys) {
    level_ = NodeRef<Level>(level);
    presets = keys;
    world_ = find_service<eng::RenderWorld>();
    if (!world_) eng::log_warn("day/night: no render world above it; the sky stays unset");
    if (world_) build_environment(world_->environment);
    // The sun and both particle nodes are made together, once, so a repeated setup() adds no
    // second set.
    if (!sun_) {
        sun_ = add<eng::DirectionalLight3D>("Sun");
        sun_->shadow_bias = 0.04f;
        sun_->shadow_normal_bias = 1.5f;
        rain_fx_ = eng::add_rain(*this);
        snow_fx_ = eng::add_snow(*this);
        rain_fx_->set_emitting(false);
        snow_fx_->set_emitting(false);
    }
    // Reported here because apply() returns silently in this case.
    if (!current_lighting(presets, {}))
        eng::log_warn(
            "day/night: the district gives no time-of-day lighting; the sky stays as it is");
    apply_quality();
    apply();
}

void DayNight::apply_quality() {
    const Game& game = Game::get();
    // Level 0 has neither shadows nor glow, 1 allows both, and 2 adds SSAO except on web and
    // mobile. Shadows also need their own setting.
    int q = std::clamp(game.settings.quality, 0, 2);
    bool low = game.platform().web || game.platform().mobile;
    if (sun_) sun_->shadow_enabled = q >= 1 && game.settings.shadows;
    if (world_) {
        world_->environment.ssao.enabled = q == 2 && !low;
        world_->environment.glow.enabled = q >= 1;
    }
    if (Level* level = level_.get()) level->apply_quality(q);
}

void DayNight::set_snow_day(bool on) {
    if (on) {
        snow_cover = 1.0f;
        snow_target = static_cast<float>(eng::global_rng().randf_range(SNOW_DAY_MIN, SNOW_DAY_MAX));
        // Set along with the target, so the day opens with snow already falling instead of
        // building up; rain is cleared the same way.
        snow = snow_target;
        rain = rain_target = 0.0f;
    } else {
        snow_cover = snow = snow_target = 0.0f;
    }
    if (Level* level = level_.get()) level->set_snow(snow_cover);
    // Comes after the fields are set, since the lighting is mixed from them; waiting for the timer
    // would show the old light for a moment.
    apply();
}

bool DayNight::is_dark() const {
    // Snow days draw a strength of 0.45 to 0.9, so only the heaviest, above 0.85, count as dark at
    // noon.
    return hour >= 19.5 || hour < 6.5 || rain > 0.6f || snow > 0.85f;
}

bool DayNight::is_night() const {
    return hour >= 21.0 || hour < 6.0;
}

std::string DayNight::clock_text() const {
    int h = static_cast<int>(std::floor(hour));
    // Rounds down, so a minute shows once it is reached: 8.26 leaves 0.26 * 60 = 15.6 and reads
    // 08:15.
    int m = static_cast<int>(std::floor((hour - h) * 60.0));
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", h, std::clamp(m, 0, 59));
    return buf;
}

void DayNight::apply() {
    auto light = current_lighting(presets, {hour, rain, snow, snow_cover});
    // Without lighting keys the sun, sky and water keep what they had.
    if (!light) return;
    if (sun_) {
        sun_->color = light->sun_color;
        sun_->energy = light->sun_energy * 1.15f;
        sun_->shadow_strength = light->shadow;
        sun_->set_rotation_euler({light->sun_pitch, light->sun_yaw, 0.0f});
    }
    if (world_) {
        eng::Environment& env = world_->environment;
        env.sky.top_color = light->sky_top;
        env.sky.horizon_color = light->sky_horizon;
        env.sky.ground_horizon_color = light->sky_horizon;
        env.sky.ground_bottom_color = light->sky_horizon * 0.6f;
        env.ambient_color = light->ambient;
        env.ambient_energy = light->ambient_energy * 1.25f;
        env.fog_color = light->fog_color;
        env.fog_density = light->fog_density * 0.6f;
    }
    if (Level* level = level_.get()) {
        level->set_emission(light->emission);
        if (level->water_mat) {
            glm::vec3 sea(eng::color_from_hex("#2a8cb0"));
            // 40% sky and 60% sea colour, so the water changes with the hour yet stays blue-green.
            level->water_mat->set_param("deep", glm::mix(light->sky_top, sea, 0.6f));
        }
    }
}

void DayNight::process(double delta) {
    if (running) {
        // At speed 1 a real second adds 1/60 hour, one game minute.
        hour += delta * speed / SEC_PER_HOUR;
        ++frames_run;
        // A frame's step of 1/60 s is not exact in binary: summed over a
        // shift it falls short of 23:00 by a hair, which would put the end
        // one frame late. Far below a frame, the tolerance only absorbs that.
        constexpr double ROUNDING_H = 1e-7;
        if (hour >= END_H - ROUNDING_H) {
            hour = END_H;
            running = false;
            // Guards the signal separately from running, so setting running again cannot announce
            // the end twice.
            if (!over_announced_) {
                over_announced_ = true;
                shift_over.emit();
            }
        }
    }
    int whole = static_cast<int>(std::floor(hour));
    // Starts at -1, so the first frame announces too. A jump over several hours emits only the one
    // landed on. On the closing frame shift_over goes out before this.
    if (whole != announced_hour_) {
        announced_hour_ = whole;
        hour_changed.emit(whole);
    }
    float dt = static_cast<float>(delta);
    rain = approach(rain, rain_target, RAIN_RATE * dt);
    snow = approach(snow, snow_target, SNOW_RATE * dt);
    // Peaks at 13:30 and reaches zero at 11:00 and 16:00. At 12:15 it is 1 - 1.25 / 2.5 = 0.5,
    // which half-strength rain cuts to 0.25; full snow cover removes it.
    heat = static_cast<float>(std::clamp(1.0 - std::abs(hour - 13.5) / 2.5, 0.0, 1.0)) *
           (1.0f - rain) * (1.0f - snow_cover);

    since_light_ += delta;
    if (since_light_ >= LIGHT_EVERY) {
        // Starting from zero drops any excess, so a long frame causes one update, not a burst.
        since_light_ = 0.0;
        apply();
    }
    follow_weather();
    since_lamps_ += delta;
    if (since_lamps_ >= LAMPS_EVERY) {
        since_lamps_ = 0.0;
        switch_lamps();
    }
    // Sent each frame even when dry: a level near zero is what makes Sfx stop the loop.
    Sfx::get().set_loop("rain_loop", rain * RAIN_LOOP_VOLUME);
}

void DayNight::follow_weather() {
    // Null until setup() has run; snow_fx_ is created with it, so one test covers both.
    if (!rain_fx_) return;
    // With nobody to follow, the emitters stay where they last were.
    if (eng::Node3D* f = follow_.get()) {
        glm::vec3 at = f->global_position();
        rain_fx_->set_global_position(at + glm::vec3(0.0f, RAIN_HEIGHT, 0.0f));
        snow_fx_->set_global_position(at + glm::vec3(0.0f, SNOW_HEIGHT, 0.0f));
    }
    if (rain_fx_->emitting() != (rain > RAIN_SHOWS)) rain_fx_->set_emitting(rain > RAIN_SHOWS);
    if (snow_fx_->emitting() != (snow > SNOW_SHOWS)) snow_fx_->set_emitting(snow > SNOW_SHOWS);
    rain_fx_->set_amount_ratio(std::clamp(rain, 0.0f, 1.0f));
    snow_fx_->set_amount_ratio(std::clamp(snow, 0.0f, 1.0f));
}

void DayNight::switch_lamps() {
    Level* level = level_.get();
    eng::Node3D* f = follow_.get();
    // Lamps are chosen around the followed node, so without one they keep their state.
    if (level && f) level->set_lamps(is_dark(), f->global_position());
}

}  // namespace game
