#pragma once
// The courier's top speed before the ground has its say: walking or
// running, a bicycle pedalled by a tired or hungry rider, a motor vehicle
// on a low or empty battery, a flat tyre, snow on the road.
#include "game/courier/courier_mode.h"

namespace game {

struct SpeedInputs {
    Mode mode = Mode::FOOT;
    float vmax = 0.0f;        // the vehicle's top speed, m/s
    bool electric = false;    // the vehicle has a battery
    float battery = 100.0f;   // its charge, percent
    int motor = 0;            // "motor" upgrade level
    float stamina = 100.0f;   // 0 ... 100
    float hunger = 0.0f;      // 0 ... 100
    bool sprint = false;      // the sprint action is held
    bool flat = false;        // a flat tyre
    float snow_cover = 0.0f;  // 1 when snow lies on the ground
};

inline constexpr float WALK = 3.0f;
inline constexpr float RUN = 5.6f;
// The bicycle's top speed; an electric bicycle with a flat battery is
// pedalled like a heavy bicycle at 0.85 of it.
inline constexpr float BIKE_MAX = 7.6f;
// What an electric scooter, moped or car crawls at with no charge left.
inline constexpr float EMPTY_CRAWL = 1.2f;

float top_speed(const SpeedInputs& in);

}  // namespace game
