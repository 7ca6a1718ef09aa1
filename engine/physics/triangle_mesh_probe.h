#pragma once
// A convex probe against one triangle-mesh shape, triangle by triangle with
// GJK: the contacts a push-out needs and the first hit of a sweep. Bullet's
// generic paths run a full narrow phase or continuous cast on every
// triangle near the probe; a body on the ground always has several around
// it, so here each triangle's plane rules out most of them first.
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

#include <vector>

#include "engine/physics/contact_query.h"

namespace eng {

class BodyShape;

struct TriangleSweepHit {
    float fraction = 1.0f;
    btVector3 normal{0.0f, 0.0f, 0.0f};  // toward the moving shape
    btVector3 point{0.0f, 0.0f, 0.0f};
};

// Contacts closer than `threshold`, each pushing toward the side of the
// triangle the probe's centre is on (a one-sided triangle with the centre
// behind it is no contact).
void mesh_contacts(BodyShape& mesh, const btConvexShape& probe, const btTransform& at,
                   float threshold, std::vector<Contact>& out);

// Lowers `best` when the mesh is met before best.fraction of `motion`.
// Triangles the motion runs along or away from, and one-sided triangles
// met from behind, do not stop it.
void mesh_sweep(const BodyShape& mesh, const btConvexShape& probe, const btTransform& from,
                const btVector3& motion, TriangleSweepHit& best);

}  // namespace eng
