#pragma once
// Internal helpers shared by the queries and the character body: turning
// Bullet proxies back into our shapes under a filter, and the one-sided
// triangle rule.
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/body_shape.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_query.h"

namespace eng::physics_detail {

// Below this, a contact normal counts as square to the motion: the motion
// slides along it rather than into it.
constexpr float GRAZE = 1e-4f;

// The shape behind a proxy when the filter lets it through, else nullptr.
inline BodyShape* accept(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    if ((static_cast<LayerBits>(proxy->m_collisionFilterGroup) & filter.mask) == 0) return nullptr;
    auto* shape = BodyShape::from(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return filter.excludes(&shape->body()) ? nullptr : shape;
}

inline HitTarget target_of(const BodyShape* shape) {
    return {&shape->body(), shape, shape->body().node()};
}

// A triangle of a one-sided mesh only stops what comes at its front face.
inline bool blocks_from(const BodyShape& shape, int triangle, const btVector3& direction) {
    if (triangle < 0 || shape.shape()->kind() != ShapeKind::TriangleMesh ||
        shape.shape()->backface_collision())
        return true;
    return shape.face_normal_world(triangle).dot(direction) < 0.0f;
}

}  // namespace eng::physics_detail
