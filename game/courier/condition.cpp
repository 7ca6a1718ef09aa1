/*
 * Moves the hunger, stamina and phone meters on by one tick and collects the tips they call for.
 * Nothing is remembered between calls: the meters belong to the caller, and a tip is returned
 * again on each tick its condition holds. Recovery is applied before the weather drains, and the
 * low-meter checks come last, so they see this tick's values.
 */
#include "game/courier/condition.h"

#include <algorithm>
#include <cmath>

#include "game/courier/hint_cooldowns.h"

namespace game {

namespace {

// Points per second: at this rate hunger climbs from 10 to 80 in about 764 seconds.
constexpr double HUNGER_RATE = 0.55 / 6.0;
constexpr double HOT_HUNGER_RATE = 0.8 / 6.0;
constexpr double REST = 6.0;    // standing (nearly) still
constexpr double EASE = 2.5;    // walking, or riding something with a motor
constexpr float MOVING = 0.5f;  // below this the courier counts as resting
constexpr double COLD_DRAIN = 0.35;
constexpr double RAIN_DRAIN = 0.4;
constexpr double PHONE_DRAIN = 0.028;

constexpr ConditionHint COLD{
    "cold", "Брр, холодно! Тёплые перчатки и шапка — в мастерской (вкладка «Экипировка»).", 60.0};
constexpr ConditionHint TIRED{"tired", "Курьер выдохся! Перекус, кофе или скамейка (%s).",
                              HintCooldowns::DEFAULT_COOLDOWN, "interact"};
constexpr ConditionHint HUNGRY{"hungry",
                               "Желудок урчит. Купи перекус в ларьке или используй из сумки (%s).",
                               HintCooldowns::DEFAULT_COOLDOWN, "use_item"};
constexpr ConditionHint PHONE{"phone", "Телефон садится! Павербанк (%s) или зарядка в кафе.",
                              HintCooldowns::DEFAULT_COOLDOWN, "use_item"};

}  // namespace

std::vector<ConditionHint> advance_condition(Meters& m, const ConditionInputs& in, float delta) {
    std::vector<ConditionHint> due;
    const double dt = delta;
    m.hunger = std::min(100.0, m.hunger + (in.heat > 0.3f ? HOT_HUNGER_RATE : HUNGER_RATE) * dt);

    // Reversing gives a negative speed, which without abs would count as resting.
    float pace = std::abs(in.speed);
    // Pedalling a moving bicycle is work; everything else lets the legs rest.
    if (!(in.mode == Mode::BIKE && pace >= MOVING))
        m.stamina = std::min(100.0, m.stamina + (pace < MOVING ? REST : EASE) * dt);

    // The car keeps the weather out.
    bool exposed = in.mode != Mode::CAR;
    if (exposed && in.snow > 0.3f && !in.warm_gloves) {
        // Walking in snow still recovers 2.5 - 0.35 = 2.15 a second, while a moving cyclist, who
        // gets no recovery, loses 0.35.
        m.stamina -= COLD_DRAIN * dt;
        due.push_back(COLD);
    }
    if (exposed && in.rain > 0.5f && !in.raincoat) m.stamina -= RAIN_DRAIN * dt;
    // Floored once, after both drains, which may have taken stamina below zero.
    m.stamina = std::max(0.0, m.stamina);
    m.phone = std::max(0.0, m.phone - PHONE_DRAIN * dt);

    if (m.stamina < 12.0) due.push_back(TIRED);
    if (m.hunger > 80.0) due.push_back(HUNGRY);
    if (m.phone < 15.0) due.push_back(PHONE);
    return due;
}

}  // namespace game
