#include "game/courier/hint_cooldowns.h"

#include <chrono>

namespace game {

namespace {

// Before any tip has shown, every id is long overdue.
constexpr double NEVER_SHOWN = -1000.0;

const std::chrono::steady_clock::time_point RUN_START = std::chrono::steady_clock::now();

}  // namespace

double HintCooldowns::run_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - RUN_START).count();
}

bool HintCooldowns::take(const std::string& id, double cooldown) {
    double now = clock ? clock() : run_seconds();
    auto it = next_.try_emplace(id, NEVER_SHOWN).first;
    if (now < it->second) return false;
    it->second = now + cooldown;
    return true;
}

}  // namespace game
