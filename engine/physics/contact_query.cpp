#include "engine/physics/contact_query.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/query_support.h"

namespace eng {
namespace {

struct Candidates : btBroadphaseAabbCallback {
    Candidates(const QueryFilter& f, const btCollisionObject* p) : filter(f), probe(p) {}
    bool process(const btBroadphaseProxy* proxy) override {
        BodyShape* shape = physics_detail::accept(proxy, filter);
        if (shape && &shape->bt_object() != probe) found.push_back(shape);
        return true;
    }
    const QueryFilter& filter;
    const btCollisionObject* probe;
    std::vector<BodyShape*> found;
};

// Bullet's triangle contacts may point either way through a thin triangle;
// a body is always pushed back to the side its centre is on, by how far
// its deepest point lies behind the plane.
bool orient_triangle_contact(const btCollisionObject& probe, Contact& c, int triangle) {
    const BodyShape& other = *c.shape;
    btVector3 face = other.face_normal_world(triangle);
    if (face.fuzzyZero()) return true;
    btVector3 v0 = other.vertex_world(triangle);
    const btTransform& xf = probe.getWorldTransform();
    if (face.dot(xf.getOrigin() - v0) < 0.0f) {
        if (!other.shape()->backface_collision()) return false;
        face = -face;
    }
    if (c.normal.dot(face) >= 0.0f) return true;
    const auto* convex = static_cast<const btConvexShape*>(probe.getCollisionShape());
    btVector3 deepest = xf * convex->localGetSupportingVertex(xf.getBasis().transpose() * -face);
    c.normal = face;
    c.distance = face.dot(deepest - v0);
    return true;
}

struct PairContacts : btCollisionWorld::ContactResultCallback {
    PairContacts(btCollisionObject& p, BodyShape& o, float t, std::vector<Contact>& dst)
        : probe(p), other(o), threshold(t), out(dst) {
        m_closestDistanceThreshold = t;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper*, int, int i1) override {
        bool probe_is_a = w0->getCollisionObject() == &probe;
        Contact c;
        c.shape = &other;
        c.normal = probe_is_a ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        c.point = probe_is_a ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA();
        c.distance = cp.getDistance();
        if (other.shape()->kind() == ShapeKind::TriangleMesh) {
            int tri = probe_is_a ? i1 : i0;
            if (tri >= 0 && !orient_triangle_contact(probe, c, tri)) return 0.0f;
        }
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
    world.getBroadphase()->aabbTest(lo - grow, hi + grow, candidates);
    for (BodyShape* other : candidates.found) {
        PairContacts cb(probe, *other, threshold, out);
        world.contactPairTest(&probe, &other->bt_object(), cb);
    }
}

}  // namespace eng
