// Shape overlap and sweep queries of PhysicsWorld.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/core/log.h"
#include "engine/physics/bt_convert.h"
#include "engine/physics/contact_query.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/query_support.h"
#include "engine/physics/sweep_query.h"

namespace eng {
namespace {

// A query shape placed for one call: Bullet wants rigid transforms, so a
// scaled placement gets a scaled copy of the shape.
struct PlacedProbe {
    // The rigid transform goes to the object and the scale comes out separately. A scale within
    // 1e-5 of one on every axis uses the shared shape directly; (2, 1, 1) builds a scaled copy.
    PlacedProbe(const Shape& shape, const glm::mat4& transform) {
        glm::vec3 scale;
        object.setWorldTransform(to_bt_rigid(transform, &scale));
        bool unit = glm::all(glm::lessThan(glm::abs(scale - 1.0f), glm::vec3(1e-5f)));
        if (!unit) own = shape.make_instance(scale, 0.0f);
        object.setCollisionShape(own ? own.get() : shape.bt());
    }
    // The cast is unchecked and relies on usable_probe having refused meshes beforehand.
    const btConvexShape* convex() const {
        return static_cast<const btConvexShape*>(object.getCollisionShape());
    }
    // The object keeps only a raw pointer to its shape, so the copy is held here for as long as
    // the probe exists. Declared first, it is destroyed after the object.
    std::unique_ptr<btCollisionShape> own;
    btCollisionObject object;
};

bool usable_probe(const Shape& shape, const char* what) {
    if (!shape.is_convex()) {
        log_warn(std::string(what) + ": the query shape must be convex, not a triangle mesh");
        return false;
    }
    return shape.is_valid();
}

}  // namespace

// Folds the contacts into one hit per shape, keeping the nearest. A body with two touching shapes
// therefore appears twice. Hits stay in the order their shapes were first met, so when max_results
// cuts the list, the shapes left out are the later ones, not necessarily the farther ones.
std::vector<ShapeHit> PhysicsWorld::overlap(const Shape& shape, const glm::mat4& transform,
                                            const QueryFilter& filter, float margin,
                                            size_t max_results) const {
    std::vector<ShapeHit> hits;
    if (!usable_probe(shape, "overlap query")) return hits;
    PlacedProbe probe(shape, transform);
    std::vector<Contact> contacts;
    collect_contacts(*world_, probe.object, filter, margin, contacts);
    for (const Contact& c : contacts) {
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const ShapeHit& h) { return h.shape == c.shape; });
        if (same == hits.end()) {
            // Skips rather than stops, because later contacts may still bring a nearer point for a
            // shape already listed.
            if (hits.size() >= max_results) continue;
            same = hits.insert(hits.end(), ShapeHit{physics_detail::target_of(c.shape)});
            // Starts the new hit farther away than its own contact so the comparison below fills
            // it in: a contact at -0.02 starts at 0.98, and -0.02 is less.
            same->distance = c.distance + 1.0f;
        }
        if (c.distance < same->distance) {
            same->point = to_glm(c.point);
            same->normal = to_glm(c.normal);
            same->distance = c.distance;
        }
    }
    return hits;
}

std::optional<SweepHit> PhysicsWorld::sweep(const Shape& shape, const glm::mat4& from,
                                            const glm::vec3& motion,
                                            const QueryFilter& filter) const {
    if (!usable_probe(shape, "sweep query")) return std::nullopt;
    PlacedProbe probe(shape, from);
    // The probe keeps the rotation and scale of `from` throughout; only its position moves along
    // `motion`.
    return sweep_convex(*world_, *probe.convex(), probe.object.getWorldTransform(), to_bt(motion),
                        filter);
}

}  // namespace eng
