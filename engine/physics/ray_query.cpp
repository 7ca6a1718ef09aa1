// Ray queries of PhysicsWorld.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/bt_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/query_support.h"

namespace eng {
namespace {

using physics_detail::accept;

// Keeps the nearest accepted hit. The fraction returned for each result tells Bullet how much of
// the ray is still worth testing, so an accepted hit shortens the ray.
struct ClosestRay : btCollisionWorld::RayResultCallback {
    ClosestRay(const QueryFilter& f, const btVector3& a, const btVector3& b)
        : filter(f), from(a), to(b) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept(proxy, filter) != nullptr;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
        const BodyShape* shape = BodyShape::from(r.m_collisionObject);
        btVector3 normal = r.m_hitNormalLocal;
        if (shape->shape()->kind() == ShapeKind::TriangleMesh) {
            int tri = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            // Returning the current fraction leaves the ray's length alone, so a back face does
            // not hide what lies behind it.
            if (!physics_detail::blocks_from(*shape, tri, to - from)) return m_closestHitFraction;
            if (!normal_in_world) {
                // Normals scale inversely to the surface. With scale (2, 1, 1), a local normal
                // along (1, 1, 0) becomes (0.5, 1, 0) before rotation, still square to the
                // stretched triangle. The lower bound avoids dividing by zero.
                glm::vec3 n = to_glm(normal) / glm::max(shape->world_scale(), glm::vec3(1e-6f));
                normal = shape->world_transform().getBasis() * to_bt(n);
            }
        } else if (shape->contains(to_glm(from))) {
            return m_closestHitFraction;  // leaving a shape is not hitting it
        }
        m_closestHitFraction = r.m_hitFraction;
        // hasHit() tests this pointer, so it has to be set along with the fraction.
        m_collisionObject = r.m_collisionObject;
        hit = RayHit{physics_detail::target_of(shape)};
        hit.point = to_glm(from.lerp(to, r.m_hitFraction));
        // A near-zero normal is reported as zero, since normalizing it would divide by almost
        // nothing.
        hit.normal = normal.fuzzyZero() ? glm::vec3(0.0f) : to_glm(normal.normalized());
        hit.fraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    const QueryFilter& filter;
    btVector3 from, to;
    RayHit hit;
};

}  // namespace

std::optional<RayHit> PhysicsWorld::ray(const glm::vec3& from, const glm::vec3& to,
                                        const QueryFilter& filter, bool hit_from_inside) const {
    if (hit_from_inside) {
        // One containing body is enough, and it is the first found. The hit keeps its default zero
        // normal and zero fraction; when nothing contains `from`, the ordinary ray test follows.
        std::vector<PointHit> inside = point(from, filter, 1);
        if (!inside.empty()) {
            RayHit hit{inside.front()};
            hit.point = from;
            return hit;
        }
    }
    ClosestRay cb(filter, to_bt(from), to_bt(to));
    world_->rayTest(cb.from, cb.to, cb);
    if (!cb.hasHit()) return std::nullopt;
    return cb.hit;
}

}  // namespace eng
