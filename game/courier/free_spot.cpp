/*
 * Tries points on growing rings round `from` and returns the first that passes every test. The
 * footprint test needs only arithmetic and comes first; ground height, the indoor test and the
 * shape overlap follow. A missing level or world skips the tests that need it.
 */
#include "game/courier/free_spot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/physics_world.h"
#include "game/courier/inside_building.h"
#include "game/level/level.h"

namespace game {

namespace {

constexpr int RING_DIRECTIONS = 16;
constexpr float RING_STEPS[] = {0.0f, 0.35f, 0.8f, 1.4f, 2.2f};
// Kept between the courier and the parked vehicle.
constexpr float FOOTPRINT_GAP = 0.32f;
constexpr float MAX_STEP = 0.7f;
// The standing shape is tested this far above where it would stand, so a
// kerb or a slope under it does not count as an obstacle.
constexpr float PROBE_LIFT = 0.12f;
constexpr float PROBE_MARGIN = 0.03f;
constexpr float DROP_FROM = 0.05f;

bool on_footprint(glm::vec3 offset, float yaw, glm::vec2 footprint) {
    glm::vec3 lateral(std::cos(yaw), 0.0f, -std::sin(yaw));
    glm::vec3 forward(std::sin(yaw), 0.0f, std::cos(yaw));
    return std::abs(glm::dot(offset, lateral)) < footprint.x / 2.0f + FOOTPRINT_GAP &&
           std::abs(glm::dot(offset, forward)) < footprint.y / 2.0f + FOOTPRINT_GAP;
}

bool blocked(const SpotSearch& s, glm::vec3 p) {
    if (!s.world || !s.standing) return false;
    glm::mat4 at =
        glm::translate(glm::mat4(1.0f), p + glm::vec3(0.0f, s.standing_centre + PROBE_LIFT, 0.0f));
    // One hit is enough to reject the spot, so the query stops at one.
    return !s.world->overlap(*s.standing, at, eng::QueryFilter(s.mask, {s.self}), PROBE_MARGIN, 1)
                .empty();
}

}  // namespace

glm::vec3 find_free_spot(const SpotSearch& s, glm::vec3 from,
                         const std::vector<glm::vec3>& preferred, float yaw, glm::vec2 footprint,
                         float reach) {
    // Preferred directions should be horizontal and of unit length, since the ring distance
    // multiplies them.
    std::vector<glm::vec3> dirs = preferred;
    for (int k = 0; k < RING_DIRECTIONS; ++k) {
        float a = 2.0f * glm::pi<float>() * static_cast<float>(k) / RING_DIRECTIONS;
        dirs.emplace_back(std::cos(a), 0.0f, std::sin(a));
    }
    // Without a footprint the rings are 0.6, 0.95, 1.4, 2.0 and 2.8 m; a width of 1.8 starts them
    // at 1.3, just outside the sideways gap.
    float base = std::max(footprint.x / 2.0f + 0.4f, 0.6f);
    for (float step : RING_STEPS) {
        const float dist = std::min(base + step, reach);
        for (const glm::vec3& dir : dirs) {
            glm::vec3 p = from + dir * dist;
            if (on_footprint(p - from, yaw, footprint)) continue;
            if (s.level) {
                float ground = s.level->ground_height(p);
                if (std::abs(ground - from.y) > MAX_STEP) continue;
                p.y = ground;
                if (s.world && inside_building(*s.world, *s.level, p)) continue;
            }
            if (blocked(s, p)) continue;
            return p + glm::vec3(0.0f, DROP_FROM, 0.0f);
        }
        // Further rings would be cut to this same distance. With a reach of 1.0 the third ring
        // shrinks from 1.4 to 1.0 and is the last.
        if (dist >= reach) break;
    }
    return from;
}

}  // namespace game
