/*
 * Picks speed, grip and shake from the mode's own row of surface codes, then takes rain and snow
 * off the grip. A code without a case gets the mode's default, and grip is clamped so bad weather
 * never removes it all.
 */
#include "game/courier/ground_grip.h"

#include <algorithm>

namespace game {

GroundGrip ground_grip(Mode mode, char code, float rain, float snow, bool tires) {
    GroundGrip g;
    switch (mode) {
        case Mode::FOOT:
            // On foot only speed changes; grip stays 1 and shake 0.
            g.speed = (code == 'g' ? 0.85f : 1.0f) * (1.0f - 0.1f * snow);
            break;
        case Mode::BIKE:
            g.speed = code == 'c'   ? 0.92f
                      : code == 'g' ? 0.7f
                      : code == 't' ? 0.45f
                      : code == 's' ? 0.95f
                                    : 1.0f;
            // Full rain on snow gives 0.9 - 0.2 - 0.35 = 0.35, or 0.5 with wide tyres.
            g.grip = std::clamp(0.9f - 0.2f * rain - snow * (tires ? 0.2f : 0.35f), 0.3f, 1.0f);
            g.shake = code == 'c' ? 0.6f : code == 't' ? 1.2f : 0.1f;
            break;
        case Mode::MOPED:
            g.speed = code == 'c' ? 0.88f : code == 's' ? 0.8f : 1.0f;
            g.grip = std::clamp(0.92f - 0.25f * rain - snow * (tires ? 0.25f : 0.45f), 0.3f, 1.0f);
            g.shake = code == 'c' ? 0.35f : 0.08f;
            break;
        case Mode::CAR:
            g.speed = code == 'c' ? 0.92f : 1.0f;
            g.grip = std::clamp(0.95f - 0.1f * rain - 0.3f * snow, 0.4f, 1.0f);
            g.shake = 0.05f;
            break;
        case Mode::SCOOTER:
            // Small wheels: cobbles and grass are hard going, wide tyres
            // take the worst off the cobbles.
            g.speed = code == 'c' ? 0.72f : code == 'g' ? 0.5f : code == 's' ? 0.95f : 1.0f;
            if (tires && code == 'c') g.speed = std::max(g.speed, 0.85f);
            // Rain on cobbles gives 0.85 - 0.4 - 0.35 = 0.1, raised to 0.25; wide tyres make it
            // 0.4. On dry smooth ground they would reach 1.15, cut to 1.
            g.grip = std::clamp(0.85f - (code == 'c' ? 0.4f : 0.0f) - 0.35f * rain - 0.4f * snow +
                                    (tires ? 0.3f : 0.0f),
                                0.25f, 1.0f);
            g.shake = code == 'c' ? 1.0f : 0.15f;
            break;
    }
    return g;
}

}  // namespace game
