/*
 * Tells whether a body sits inside something by testing a smaller copy of its shape, raised by
 * 0.08, against the world. The first enabled shape decides; its small copy is built on the first
 * request and kept under the shape's address for later calls. A body outside a world, or without
 * an enabled shape, counts as free.
 */
#include "game/courier/shrunk_probe.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/body_shape.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

namespace game {

namespace {

constexpr float CAPSULE_RADIUS_IN = 0.06f;
constexpr float CAPSULE_HEIGHT_IN = 0.12f;
constexpr float BOX_IN = 0.12f;
// Off the floor it stands on.
constexpr float LIFT = 0.08f;

}  // namespace

const eng::Shape* ShrunkProbe::_shrunk(const eng::BodyShape& shape) {
    auto it = shrunk_.find(&shape);
    if (it != shrunk_.end()) return it->second.get();
    const eng::Shape& s = *shape.shape();
    eng::ShapePtr small;
    // The lower limits keep a small shape from turning negative: a box side of 0.1 would become
    // -0.02 and is held at 0.01. A kind other than these two leaves a null copy, which is kept as
    // well and makes overlapping answer false.
    if (s.kind() == eng::ShapeKind::Capsule)
        small = eng::Shape::capsule(std::max(0.01f, s.radius() - CAPSULE_RADIUS_IN),
                                    std::max(0.02f, s.height() - CAPSULE_HEIGHT_IN));
    else if (s.kind() == eng::ShapeKind::Box)
        small = eng::Shape::box(glm::max(s.box_size() - glm::vec3(BOX_IN), glm::vec3(0.01f)));
    return shrunk_.emplace(&shape, small).first->second.get();
}

bool ShrunkProbe::overlapping(const eng::PhysicsBody& body) {
    const eng::PhysicsWorld* world = body.world();
    if (!world) return false;
    for (const auto& shape : body.shapes()) {
        if (!shape->is_enabled()) continue;
        const eng::Shape* small = _shrunk(*shape);
        if (!small) return false;
        // The lift is multiplied on the left, so it goes straight up in the world however the body
        // is turned.
        glm::mat4 at = glm::translate(glm::mat4(1.0f), {0.0f, LIFT, 0.0f}) * body.transform() *
                       shape->local_transform();
        return !world->overlap(*small, at, eng::QueryFilter(body.mask(), {&body}), 0.0f, 1).empty();
    }
    return false;
}

}  // namespace game
