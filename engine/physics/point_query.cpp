// Point queries of PhysicsWorld.
#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/bt_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/query_support.h"

namespace eng {
namespace {

// Collects bodies around a point from broadphase candidates, letting each shape's exact
// containment test decide.
struct ContainingBodies : btBroadphaseAabbCallback {
    ContainingBodies(const QueryFilter& f, const glm::vec3& point, size_t max)
        : filter(f), p(point), max_results(max) {}

    bool process(const btBroadphaseProxy* proxy) override {
        // Checked on every call, so the limit holds even if the walk carries on after false; a
        // limit of zero gives no hits.
        if (hits.size() >= max_results) return false;
        const BodyShape* shape = physics_detail::accept(proxy, filter);
        if (!shape || !shape->contains(p)) return true;
        // A body already listed is not added again, so the shape reported is its first one found
        // to contain the point.
        for (const auto& h : hits)
            if (h.body == &shape->body()) return true;
        hits.push_back(physics_detail::target_of(shape));
        return true;
    }

    const QueryFilter& filter;
    glm::vec3 p;
    size_t max_results;
    std::vector<PointHit> hits;
};

}  // namespace

std::vector<PointHit> PhysicsWorld::point(const glm::vec3& p, const QueryFilter& filter,
                                          size_t max_results) const {
    ContainingBodies cb(filter, p, max_results);
    // A tiny box stands in for the point in the broadphase; it only selects candidates.
    const btVector3 eps(1e-4f, 1e-4f, 1e-4f);
    world_->getBroadphase()->aabbTest(to_bt(p) - eps, to_bt(p) + eps, cb);
    // A member of a local is not moved implicitly, so without std::move the vector would be
    // copied.
    return std::move(cb.hits);
}

}  // namespace eng
