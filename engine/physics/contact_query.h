#pragma once
// Contacts between one convex probe object and the world: the shared core
// of overlap queries and of the character's push-out.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <vector>

#include "engine/physics/physics_query.h"

class btCollisionWorld;

namespace eng {

class BodyShape;

struct Contact {
    BodyShape* shape = nullptr;
    btVector3 point;        // on the shape that was hit
    btVector3 normal;       // from that shape toward the probe
    float distance = 0.0f;  // negative when overlapping
};

// Every contact closer than `threshold` between `probe` (a convex shape, not
// in the world or excluded by the filter) and the shapes the filter lets
// through.
// Triangle contacts always push toward the side the probe's centre is on,
// and a one-sided triangle with the centre behind it is no contact.
void collect_contacts(btCollisionWorld& world, btCollisionObject& probe, const QueryFilter& filter,
                      float threshold, std::vector<Contact>& out);

}  // namespace eng
