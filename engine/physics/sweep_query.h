#pragma once
// The convex sweep shared by sweep queries and the character body.
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

#include <optional>

#include "engine/physics/physics_query.h"

class btCollisionWorld;

namespace eng {

// First shape `convex` touches when moved by `motion` from `from`. A shape
// it moves away from or along is no hit, so a body resting against a wall
// or a floor can slide along it; so is a one-sided triangle met from behind.
std::optional<SweepHit> sweep_convex(btCollisionWorld& world, const btConvexShape& convex,
                                     const btTransform& from, const btVector3& motion,
                                     const QueryFilter& filter);

}  // namespace eng
