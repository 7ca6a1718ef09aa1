#include "engine/physics/push_out.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>
#include <vector>

#include "engine/physics/contact_query.h"
#include "engine/physics/physics_body.h"

namespace eng {

namespace {

// One round: every contact in order, each measured against the push so far
// (so contacts on one plane, say a floor of many triangles, push once).
// Contacts a little beyond the margin take part too: the push may move the
// probe toward them.
btVector3 resolve_round(btCollisionWorld& world, btCollisionObject& probe,
                        const QueryFilter& filter, float margin, bool static_only,
                        std::vector<Contact>& contacts) {
    // Shallower than this is left alone: a body resting on the ground sits
    // at the margin give or take the sweep's precision, and pushing it back
    // and forth by that much every tick would make it jitter.
    const float tolerance = 0.1f * margin;
    contacts.clear();
    collect_contacts(world, probe, filter, 2.0f * margin, contacts);
    auto is_static = [](const Contact& c) { return c.shape->body().kind() == BodyKind::Static; };
    if (static_only)
        contacts.erase(std::remove_if(contacts.begin(), contacts.end(),
                                      [&](const Contact& c) { return !is_static(c); }),
                       contacts.end());
    else
        std::stable_partition(contacts.begin(), contacts.end(),
                              [&](const Contact& c) { return !is_static(c); });
    btVector3 push(0.0f, 0.0f, 0.0f);
    for (const Contact& c : contacts) {
        float depth = margin - c.distance - c.normal.dot(push);
        if (depth > tolerance) push += c.normal * depth;
    }
    probe.getWorldTransform().setOrigin(probe.getWorldTransform().getOrigin() + push);
    return push;
}

}  // namespace

btVector3 push_out(btCollisionWorld& world, btCollisionObject& probe, const QueryFilter& filter,
                   float margin, int max_rounds) {
    btVector3 total(0.0f, 0.0f, 0.0f);
    std::vector<Contact> contacts;
    // Everything first, then static bodies alone: whatever a kinematic body
    // did, the probe ends outside the walls.
    for (bool static_only : {false, true}) {
        for (int round = 0; round < max_rounds; ++round) {
            btVector3 push = resolve_round(world, probe, filter, margin, static_only, contacts);
            total += push;
            if (push.length2() < 1e-12f) break;
        }
        // Nothing moved it: the statics have had their say already.
        if (total.length2() < 1e-12f) break;
    }
    return total;
}

}  // namespace eng
