/*
 * Takes a base speed for the way of moving and multiplies the penalties and bonuses onto it,
 * returning early on foot, on a bicycle and for a motor vehicle without charge.
 */
#include "game/courier/top_speed.h"

namespace game {

float top_speed(const SpeedInputs& in) {
    float condition = 1.0f;
    // The two penalties stack: a tired and hungry walker gets 0.75 × 0.8 = 0.6, so 3 m/s becomes
    // 1.8.
    if (in.stamina < 15.0f) condition *= 0.75f;
    if (in.hunger > 80.0f) condition *= 0.8f;
    if (in.mode == Mode::FOOT) return (in.sprint && in.stamina > 5.0f ? RUN : WALK) * condition;

    bool empty = in.electric && in.battery <= 0.0f;
    float flat = in.flat && in.mode != Mode::CAR ? 0.45f : 1.0f;
    float snow =
        in.mode == Mode::BIKE || in.mode == Mode::SCOOTER ? 1.0f - 0.15f * in.snow_cover : 1.0f;
    if (in.mode == Mode::BIKE) {
        float v = in.vmax;
        if (in.electric)
            v = empty ? 0.85f * BIKE_MAX : v * (1.0f + 0.08f * static_cast<float>(in.motor));
        float push = in.sprint && in.stamina > 10.0f ? 1.12f : 1.0f;
        return v * condition * push * flat * snow;
    }
    // Motors do not tire: the rider's condition does not slow them.
    if (empty) return EMPTY_CRAWL;
    float s = in.vmax * (1.0f + 0.12f * static_cast<float>(in.motor));
    if (in.electric && in.battery < 12.0f) s *= 0.55f;
    return s * flat * snow;
}

}  // namespace game
