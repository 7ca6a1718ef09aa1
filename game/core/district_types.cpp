/*
 * Builds ground rectangles with their corners sorted and tests points against them; the tests rely
 * on min not exceeding max on either axis.
 */
#include "game/core/district_types.h"

#include <glm/common.hpp>

namespace game {

GroundRect GroundRect::from_corners(glm::vec3 a, glm::vec3 b) {
    return from_xz(a.x, a.z, b.x, b.z);
}

GroundRect GroundRect::from_xz(float x0, float z0, float x1, float z1) {
    return {glm::min(glm::vec2(x0, z0), glm::vec2(x1, z1)),
            glm::max(glm::vec2(x0, z0), glm::vec2(x1, z1))};
}

bool GroundRect::contains(glm::vec3 p) const {
    // The corners are 2D, so their y holds world z.
    return p.x >= min.x && p.x <= max.x && p.z >= min.y && p.z <= max.y;
}

bool GroundRect::contains_strict(glm::vec3 p) const {
    return p.x > min.x && p.x < max.x && p.z > min.y && p.z < max.y;
}

glm::vec3 GroundRect::center() const {
    glm::vec2 c = (min + max) * 0.5f;
    return {c.x, 0.0f, c.y};
}

}  // namespace game
