/*
 * Adds 0.2 s for each check in which the courier tries but moves under 0.06, and otherwise starts
 * again from zero.
 */
#include "game/courier/stuck_watch.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace game {

void StuckWatch::check(glm::vec3 pos, bool trying) {
    float moved = glm::length(glm::vec2(pos.x - last_.x, pos.z - last_.z));
    last_ = pos;
    stuck_ = trying && moved < PROGRESS ? stuck_ + EVERY : 0.0f;
}

}  // namespace game
