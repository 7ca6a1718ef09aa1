#include "engine/physics/sweep_query.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/bt_convert.h"
#include "engine/physics/query_support.h"

namespace eng {
namespace {

// Below this, a contact normal counts as square to the motion: the motion
// slides along it rather than into it.
constexpr float GRAZE = 1e-4f;

struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    ClosestSweep(const QueryFilter& f, const btVector3& m) : filter(f), motion(m) {
        motion_dir = m.normalized();
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return physics_detail::accept(proxy, filter) != nullptr;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normal_in_world) override {
        const BodyShape* shape = BodyShape::from(r.m_hitCollisionObject);
        btVector3 normal = r.m_hitNormalLocal;
        if (!normal_in_world) normal = shape->world_transform().getBasis() * normal;
        if (normal.fuzzyZero()) return m_closestHitFraction;
        normal.normalize();
        if (normal.dot(motion_dir) > -GRAZE) return m_closestHitFraction;
        int tri = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (!physics_detail::blocks_from(*shape, tri, motion)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit = SweepHit{physics_detail::target_of(shape)};
        hit.point = to_glm(r.m_hitPointLocal);
        hit.normal = to_glm(normal);
        hit.fraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    const QueryFilter& filter;
    btVector3 motion;
    btVector3 motion_dir;
    SweepHit hit;
};

}  // namespace

std::optional<SweepHit> sweep_convex(const btCollisionWorld& world, const btConvexShape& convex,
                                     const btTransform& from, const btVector3& motion,
                                     const QueryFilter& filter) {
    if (motion.length2() < 1e-14f) return std::nullopt;
    ClosestSweep cb(filter, motion);
    btTransform to = from;
    to.setOrigin(from.getOrigin() + motion);
    world.convexSweepTest(&convex, from, to, cb);
    if (!cb.hasHit()) return std::nullopt;
    return cb.hit;
}

}  // namespace eng
