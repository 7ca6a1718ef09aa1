// Crashes into what the courier rides into, and falls.
#include <algorithm>

#include "game/core/game.h"
#include "game/courier/player.h"

namespace game {

namespace {

// Hits harder than this knock the rider off.
constexpr float FALL_IMPACT = 6.5f;
// Getting up takes this long on top of the time spent down.
constexpr float GET_UP = 1.6f;

}  // namespace

void Player::_crash(float impact) {
    shake = 0.35f;
    food_damaged.emit(impact * 4.0f, "crash");
    sound.emit("crash", std::clamp(impact / 8.0f, 0.3f, 1.0f));
    if (impact > FALL_IMPACT) {
        fall(FALL_SECONDS);
        toast.emit("Бах! Курьер слетел с транспорта — еда в сумке пострадала.", 2.5f);
    } else
        toast.emit("Бум! Аккуратнее — еда в сумке!", 1.6f);
}

void Player::fall(float seconds) {
    if (fallen > 0.0f) return;
    Game& g = Game::get();
    if (!g.get_str({"helmet"}).empty()) seconds *= 0.5f;
    fallen = busy = seconds + GET_UP;
    speed = 0.0f;
    sound.emit("crash", 1.0f);
    sound.emit("fall", 1.0f);
    eng::Json& stats = g.dict("stats");
    stats["falls"] = int_at(stats, {"falls"}) + 1;
    fell.emit();
}

}  // namespace game
