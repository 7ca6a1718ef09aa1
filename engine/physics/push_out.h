#pragma once
// Pushing a body out of what it overlaps, before it moves.
#include <LinearMath/btVector3.h>

#include "engine/physics/physics_query.h"

class btCollisionObject;
class btCollisionWorld;

namespace eng {

// Moves `probe` (its world transform) until nothing the filter lets
// through is closer than `margin`, and returns how far it moved. Contacts
// are resolved one after another against the push so far, static bodies
// last; then static bodies alone get the last word, so when a kinematic
// body squeezes the probe against a wall the wall wins and the probe stays
// out of it (overlapping the kinematic body instead).
btVector3 push_out(btCollisionWorld& world, btCollisionObject& probe, const QueryFilter& filter,
                   float margin, int max_rounds);

}  // namespace eng
