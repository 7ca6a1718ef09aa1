#include "game/courier/hint_cooldowns.h"

namespace game {

namespace {

// Before any tip has shown, every id is long overdue.
constexpr double NEVER_SHOWN = -1000.0;

}  // namespace

bool HintCooldowns::take(const std::string& id, double cooldown) {
    double now = clock ? clock() : played_;
    auto it = next_.try_emplace(id, NEVER_SHOWN).first;
    if (now < it->second) return false;
    it->second = now + cooldown;
    return true;
}

}  // namespace game
