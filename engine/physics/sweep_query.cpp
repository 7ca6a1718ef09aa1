/*
 * Finds the first thing a moving convex shape hits by combining two searches. Bullet's own sweep
 * handles the convex targets, then the triangle meshes whose bounds touch the path are swept one
 * by one, with the convex result as the distance to beat. Both searches use the same filter, and
 * is_convex splits the targets so that none is tested twice.
 */
#include "engine/physics/sweep_query.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/bt_convert.h"
#include "engine/physics/query_support.h"
#include "engine/physics/triangle_mesh_probe.h"

namespace eng {
namespace {

struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    ClosestSweep(const QueryFilter& f, const btVector3& m)
        : filter(f), motion_dir(m.normalized()) {}

    // Triangle meshes are swept separately (mesh_sweep).
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const BodyShape* shape = physics_detail::accept(proxy, filter);
        return shape && shape->shape()->is_convex();
    }

    // Returning the current closest fraction rejects a hit and leaves Bullet's search as it was;
    // returning the hit's fraction shortens the search to it.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normal_in_world) override {
        const BodyShape* shape = BodyShape::from(r.m_hitCollisionObject);
        btVector3 normal = r.m_hitNormalLocal;
        if (!normal_in_world) normal = shape->world_transform().getBasis() * normal;
        if (normal.fuzzyZero()) return m_closestHitFraction;
        normal.normalize();
        // A hit counts only if its normal opposes the motion by at least GRAZE. Head-on contact
        // gives -1 and is kept, sliding along a wall gives 0 and is dropped.
        if (normal.dot(motion_dir) > -physics_detail::GRAZE) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit = SweepHit{physics_detail::target_of(shape)};
        hit.point = to_glm(r.m_hitPointLocal);
        hit.normal = to_glm(normal);
        hit.fraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    const QueryFilter& filter;
    btVector3 motion_dir;
    SweepHit hit;
};

struct MeshesOnTheWay : btBroadphaseAabbCallback {
    explicit MeshesOnTheWay(const QueryFilter& f) : filter(f) {}
    bool process(const btBroadphaseProxy* proxy) override {
        const BodyShape* shape = physics_detail::accept(proxy, filter);
        // Only collects; returning true keeps the broadphase going through the remaining
        // candidates.
        if (shape && !shape->shape()->is_convex()) found.push_back(shape);
        return true;
    }
    const QueryFilter& filter;
    std::vector<const BodyShape*> found;
};

}  // namespace

std::optional<SweepHit> sweep_convex(btCollisionWorld& world, const btConvexShape& convex,
                                     const btTransform& from, const btVector3& motion,
                                     const QueryFilter& filter) {
    // ClosestSweep normalizes the motion, which needs a length above zero.
    if (motion.length2() < 1e-14f) return std::nullopt;
    ClosestSweep cb(filter, motion);
    btTransform to = from;
    to.setOrigin(from.getOrigin() + motion);
    world.convexSweepTest(&convex, from, to, cb);

    btVector3 lo, hi, lo_to, hi_to;
    convex.getAabb(from, lo, hi);
    convex.getAabb(to, lo_to, hi_to);
    // The sweep does not rotate the shape, so the union of its start and end boxes covers the
    // whole path.
    lo.setMin(lo_to);
    hi.setMax(hi_to);
    MeshesOnTheWay meshes(filter);
    world.getBroadphase()->aabbTest(lo, hi, meshes);
    TriangleSweepHit best;
    // A mesh must beat the convex hit: after one at 0.4, a triangle at 0.6 is ignored and one at
    // 0.3 replaces it.
    best.fraction = cb.m_closestHitFraction;
    const BodyShape* best_mesh = nullptr;
    for (const BodyShape* mesh : meshes.found) {
        float before = best.fraction;
        mesh_sweep(*mesh, convex, from, motion, best);
        // The sweep result does not name its mesh, so a drop in the fraction shows which one
        // produced it.
        if (best.fraction < before) best_mesh = mesh;
    }
    if (best_mesh) {
        SweepHit hit{physics_detail::target_of(best_mesh)};
        hit.point = to_glm(best.point);
        hit.normal = to_glm(best.normal);
        hit.fraction = best.fraction;
        return hit;
    }
    if (!cb.hasHit()) return std::nullopt;
    return cb.hit;
}

}  // namespace eng
