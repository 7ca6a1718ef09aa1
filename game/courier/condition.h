#pragma once
// The courier's condition over time: hunger creeps up (faster in the
// midday heat), stamina comes back while resting or coasting, cold and
// rain wear it down without the right gear, and the phone drains. Each
// low meter has a tip. Pure rules; the courier feeds them every tick.
#include <string_view>
#include <vector>

#include "game/courier/courier_mode.h"

namespace game {

struct Meters {
    double stamina = 100.0;  // 0 ... 100
    double hunger = 10.0;    // 0 ... 100, 100 = starving
    double phone = 100.0;    // phone battery 0 ... 100
};

struct ConditionInputs {
    Mode mode = Mode::FOOT;
    float speed = 0.0f;  // the courier's speed, signed when riding
    float heat = 0.0f;   // the clock's midday heat 0 ... 1
    float snow = 0.0f;   // falling snow 0 ... 1
    float rain = 0.0f;   // 0 ... 1
    bool warm_gloves = false;
    bool raincoat = false;
};

// A tip the meters want shown.
struct ConditionHint {
    std::string_view id;
    std::string_view text;  // a format naming the key of `key` with %s when it has one
    double cooldown;
    std::string_view key = {};  // the input action the tip points to
};

// Advances the meters by `delta` seconds; returns the tips now due (each
// still subject to its cooldown).
std::vector<ConditionHint> advance_condition(Meters& m, const ConditionInputs& in, float delta);

}  // namespace game
