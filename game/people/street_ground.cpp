/*
 * Measures distance, heading and steps on the x/z plane, ignoring height, and reads surface and
 * height from the level. Movers call step_towards first and on_ground after it, since the step
 * keeps the old height.
 */
#include "game/people/street_ground.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "game/level/level.h"

namespace game {

float ground_dist(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(b.x - a.x, b.z - a.z));
}

float heading_to(glm::vec3 from, glm::vec3 to) {
    // x comes first because heading 0 faces +z; a target straight along +x gives pi/2.
    return std::atan2(to.x - from.x, to.z - from.z);
}

StreetGround::StreetGround(const Level* level) : level_(level) {}

char StreetGround::code(glm::vec3 p) const {
    const Level* level = level_.get();
    return level ? level->surface_at(p) : '#';
}

bool StreetGround::walkable(glm::vec3 from, glm::vec3 to) const {
    // A 4 m line gives floor(2.67) + 1 = 3 samples, at 0, 1.33 and 2.67 m. The end point itself is
    // not tested.
    const int n = static_cast<int>(std::floor(ground_dist(from, to) / LINE_STEP)) + 1;
    for (int k = 0; k < n; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(n);
        if (!passable(code(from + (to - from) * f))) return false;
    }
    return true;
}

glm::vec3 StreetGround::on_ground(glm::vec3 p) const {
    if (const Level* level = level_.get()) p.y = level->ground_height(p);
    return p;
}

glm::vec3 step_towards(glm::vec3 from, glm::vec3 to, float step) {
    const float d = ground_dist(from, to);
    if (d <= step || d <= 0.0f) return {to.x, from.y, to.z};
    const float f = step / d;
    return {from.x + (to.x - from.x) * f, from.y, from.z + (to.z - from.z) * f};
}

}  // namespace game
