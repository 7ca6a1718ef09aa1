// Keeping the courier out of houses and freeing it when it is wedged: a
// check five times a second, not every tick.
#include <cstdio>

#include "engine/core/log.h"
#include "engine/physics/physics_body.h"
#include "game/courier/inside_building.h"
#include "game/courier/player.h"
#include "game/ui/key_names.h"
#include "game/ui/text_format.h"

namespace game {

namespace {

// Put back this far above the last outside position, to land on the floor.
constexpr float PUT_BACK_UP = 0.15f;

}  // namespace

void Player::_guard_inside(float delta, bool wants_move) {
    guard_cd_ -= delta;
    // Whole ticks rarely add up to the period exactly.
    if (guard_cd_ > 1e-4f) return;
    guard_cd_ += StuckWatch::EVERY;

    glm::vec3 at = global_position();
    if (_inside_at(at)) {
        set_global_position(last_out + glm::vec3(0.0f, PUT_BACK_UP, 0.0f));
        character().set_velocity(glm::vec3(0.0f));
        speed = 0.0f;
        hint("inside",
             text_format("В дома заходить нельзя — только через подъезд (%s у двери).",
                         key_name("interact").c_str()),
             10.0);
    } else if (character().is_on_floor()) {
        last_out = at;
    }

    stuck_.check(global_position(), wants_move && busy <= 0.0f);
    if (stuck_.rescue_due(riding(), [this] { return _overlapping(); })) {
        stuck_.reset();
        _rescue_stuck();
    }
}

void Player::_rescue_stuck() {
    if (riding())
        dismount_wanted.emit();
    else
        set_global_position(free_spot(global_position()));
    character().set_velocity(glm::vec3(0.0f));
    speed = 0.0f;
    glm::vec3 p = global_position();
    char line[96];
    std::snprintf(line, sizeof line, "unstuck -> (%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    eng::log_info(line);
}

bool Player::_inside_at(glm::vec3 p) const {
    const Level* level = level_.get();
    const eng::PhysicsWorld* world = body().world();
    return level && world && inside_building(*world, *level, p);
}

bool Player::_overlapping() {
    return probe_.overlapping(body());
}

}  // namespace game
