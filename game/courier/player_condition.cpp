// The condition meters over time and the hints every part shows through
// the courier.
#include <cmath>

#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/condition.h"
#include "game/courier/player.h"
#include "game/ui/key_names.h"
#include "game/ui/text_format.h"

namespace game {

namespace {

constexpr float HINT_SECONDS = 3.5f;
// Faster than this on the sidewalk is what the police fine.
constexpr float SIDEWALK_SPEED = 3.0f;

}  // namespace

void Player::_stats(float delta) {
    const Game& g = Game::get();
    const DayNight* day = daynight_.get();
    ConditionInputs in;
    in.mode = mode;
    in.speed = speed;
    if (day) {
        in.heat = day->heat;
        in.snow = day->snow;
        in.rain = day->rain;
    }
    in.warm_gloves = g.has_gear("warm_gloves");
    in.raincoat = g.has_gear("raincoat");
    Meters m{stamina, hunger, phone};
    for (const ConditionHint& h : advance_condition(m, in, delta)) {
        std::string text(h.text);
        if (!h.key.empty()) text = text_format(text.c_str(), key_name(h.key).c_str());
        hint(std::string(h.id), text, h.cooldown);
    }
    stamina = m.stamina;
    hunger = m.hunger;
    phone = m.phone;
    on_sidewalk = riding() && surface == 's' && std::abs(speed) > SIDEWALK_SPEED;
}

void Player::hint(const std::string& id, const std::string& text, double cooldown) {
    if (!hints.take(id, cooldown)) return;
    toast.emit(text, HINT_SECONDS);
    hint_due.emit(id, text);
}

}  // namespace game
