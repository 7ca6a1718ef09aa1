/*
 * Casts rays through the physics world to find how far behind a pivot the camera fits before
 * something blocks it.
 */
#include "game/courier/camera_probe.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

#include "engine/physics/physics_world.h"

namespace game {

std::optional<glm::vec3> CameraProbe::ray(glm::vec3 a, glm::vec3 b, Sight sight) const {
    if (!world) return std::nullopt;
    eng::QueryFilter filter(sight == Sight::Pull ? CAM_MASK : OVER_MASK);
    if (courier) filter.exclude.push_back(courier);
    // The owner's pointer is read at each cast, so a vehicle that has gone is simply not excluded.
    if (sight == Sight::Pull && parked && *parked) filter.exclude.push_back(*parked);
    std::optional<eng::RayHit> hit = world->ray(a, b, filter, false);
    if (!hit) return std::nullopt;
    return hit->point;
}

float CameraProbe::free_length(glm::vec3 pivot, const glm::mat3& basis, float len,
                               Sight sight) const {
    const glm::vec3 right = basis[0], up = basis[1], back = basis[2];
    const std::array<glm::vec3, 5> offsets = {glm::vec3(0.0f), 0.3f * right, -0.3f * right,
                                              0.25f * up, -0.2f * up};
    float best = len;
    for (const glm::vec3& off : offsets) {
        // Each ray overshoots by 0.3 and a hit gives 0.3 back: a wall 2.0 behind allows 1.7.
        std::optional<glm::vec3> hit =
            ray(pivot + 0.3f * off, pivot + off + back * (len + 0.3f), sight);
        if (hit) best = std::min(best, glm::dot(*hit - pivot, back) - 0.3f);
    }
    // The inner max keeps the bounds in order when len is below MIN_DIST.
    return std::clamp(best, MIN_DIST, std::max(MIN_DIST, len));
}

}  // namespace game
