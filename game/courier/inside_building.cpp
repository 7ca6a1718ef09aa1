#include "game/courier/inside_building.h"

#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "game/level/level.h"

namespace game {

namespace {

// High enough to clear kerbs and the ground's own solids.
constexpr float PROBE_UP = 0.9f;
constexpr size_t MAX_HITS = 4;

}  // namespace

bool inside_building(const eng::PhysicsWorld& world, const Level& level, glm::vec3 p) {
    p.y += PROBE_UP;
    for (const eng::PointHit& hit : world.point(p, Level::WORLD_LAYER, MAX_HITS))
        if (hit.body && hit.body->kind() == eng::BodyKind::Static && hit.node &&
            level.is_ancestor_of(hit.node))
            return true;
    return false;
}

}  // namespace game
