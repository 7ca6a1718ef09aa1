/*
 * Gathers contacts in two stages. The broadphase first lists every accepted shape whose box comes
 * near the probe's, and each of those then gets an exact test. Triangle meshes go to
 * mesh_contacts, while other shapes go through Bullet's pair test, whose callback turns manifold
 * points into Contact records. Results are added to the caller's vector, which is not cleared
 * here, and one shape may contribute several contacts.
 */
#include "engine/physics/contact_query.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/query_support.h"
#include "engine/physics/triangle_mesh_probe.h"

namespace eng {
namespace {

struct Candidates : btBroadphaseAabbCallback {
    Candidates(const QueryFilter& f, const btCollisionObject* p) : filter(f), probe(p) {}
    bool process(const btBroadphaseProxy* proxy) override {
        BodyShape* shape = physics_detail::accept(proxy, filter);
        // A probe that is itself in the world must not report contact with itself.
        if (shape && &shape->bt_object() != probe) found.push_back(shape);
        return true;
    }
    const QueryFilter& filter;
    const btCollisionObject* probe;
    std::vector<BodyShape*> found;
};

struct PairContacts : btCollisionWorld::ContactResultCallback {
    PairContacts(btCollisionObject& p, BodyShape& o, float t, std::vector<Contact>& dst)
        : probe(p), other(o), threshold(t), out(dst) {
        // Bullet's own default is zero, which would leave out shapes that are near but not
        // touching.
        m_closestDistanceThreshold = t;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        bool probe_is_a = w0->getCollisionObject() == &probe;
        Contact c;
        c.shape = &other;
        // Bullet's normal points from B toward A. With the probe as A that already runs from the
        // hit shape to the probe; with the probe as B it must be flipped, and the point on the hit
        // shape is then the one on A.
        c.normal = probe_is_a ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        c.point = probe_is_a ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA();
        c.distance = cp.getDistance();
        if (c.distance < threshold) out.push_back(c);
        return 0.0f;
    }

    btCollisionObject& probe;
    BodyShape& other;
    float threshold;
    std::vector<Contact>& out;
};

}  // namespace

void collect_contacts(btCollisionWorld& world, btCollisionObject& probe, const QueryFilter& filter,
                      float threshold, std::vector<Contact>& out) {
    btVector3 lo, hi;
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), lo, hi);
    btVector3 grow(threshold, threshold, threshold);
    Candidates candidates(filter, &probe);
    // The box grows by the threshold on each side: a probe spanning 0 to 1 with threshold 0.1
    // searches -0.1 to 1.1, so a shape starting at 1.05 is still tested.
    world.getBroadphase()->aabbTest(lo - grow, hi + grow, candidates);
    const auto& convex = *static_cast<const btConvexShape*>(probe.getCollisionShape());
    for (BodyShape* other : candidates.found) {
        if (other->shape()->kind() == ShapeKind::TriangleMesh) {
            mesh_contacts(*other, convex, probe.getWorldTransform(), threshold, out);
            continue;
        }
        PairContacts cb(probe, *other, threshold, out);
        world.contactPairTest(&probe, &other->bt_object(), cb);
    }
}

}  // namespace eng
