#include "engine/physics/triangle_mesh_probe.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

#include "engine/physics/body_shape.h"
#include "engine/physics/bt_convert.h"
#include "engine/physics/query_support.h"

namespace eng {
namespace {

// A sweep stops this close, as Bullet's own convex casts do.
constexpr float TOUCH = 0.001f;
// How far a shape may dip through a triangle's plane and still count as
// being on its side: the sweep leaves it within about that of a surface.
constexpr float SIDE_SLACK = 0.002f;
constexpr int MAX_ADVANCES = 32;

struct Closest {
    float distance;
    btVector3 normal;  // from the triangle toward the probe
    btVector3 point;   // on the triangle
};

Closest closest_points(const btConvexShape& probe, const btTransform& at,
                       const btTriangleShape& tri) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver epa;
    btGjkPairDetector gjk(&probe, &tri, &simplex, &epa);
    btDiscreteCollisionDetectorInterface::ClosestPointInput in;
    in.m_transformA = at;
    in.m_transformB.setIdentity();
    btPointCollector out;
    gjk.getClosestPoints(in, out, nullptr);
    if (!out.m_hasResult) return {BT_LARGE_FLOAT, btVector3(0, 0, 0), btVector3(0, 0, 0)};
    return {out.m_distance, out.m_normalOnBInWorld, out.m_pointInWorld};
}

// Whether p, on the plane of v with normal ±n, lies inside the triangle.
bool inside(const btVector3* v, const btVector3& n, const btVector3& p) {
    float a = n.dot((v[1] - v[0]).cross(p - v[0]));
    float b = n.dot((v[2] - v[1]).cross(p - v[1]));
    float c = n.dot((v[0] - v[2]).cross(p - v[2]));
    return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

// Visits the mesh's triangles in world space, with their front normal
// turned toward the probe's centre (or skipped, for one-sided triangles
// the centre is behind), and the gap between the triangle's plane and the
// probe's deepest point toward it.
struct Triangles : btTriangleCallback {
    Triangles(const BodyShape& m, const btConvexShape& p, const btTransform& at)
        : mesh(m), probe(p), centre(at.getOrigin()), basis_t(at.getBasis().transpose()), xf(at) {
        margin = m.shape()->bt()->getMargin();
    }

    void processTriangle(btVector3* local, int, int index) final {
        const btTransform& mxf = mesh.world_transform();
        const btVector3 scale = to_bt(mesh.world_scale());
        btVector3 v[3] = {mxf * (local[0] * scale), mxf * (local[1] * scale),
                          mxf * (local[2] * scale)};
        btVector3 n = (v[1] - v[0]).cross(v[2] - v[0]);
        if (n.length2() < 1e-18f) return;
        n.normalize();
        if (n.dot(centre - v[0]) < 0.0f) {
            if (!mesh.shape()->backface_collision()) return;
            n = -n;
        }
        deepest = xf * probe.localGetSupportingVertex(basis_t * -n);
        visit(v, n, n.dot(deepest - v[0]) - margin, index);
    }

    // `gap`: from the triangle's (margin-thick) plane to `deepest`, the
    // probe's point nearest to it.
    virtual void visit(const btVector3* v, const btVector3& n, float gap, int index) = 0;

    btTriangleShape triangle(const btVector3* v) const {
        btTriangleShape tri(v[0], v[1], v[2]);
        tri.setMargin(margin);
        return tri;
    }

    const BodyShape& mesh;
    const btConvexShape& probe;
    btVector3 centre;
    btVector3 deepest;
    btMatrix3x3 basis_t;
    btTransform xf;
    float margin;
};

struct ContactVisitor : Triangles {
    ContactVisitor(BodyShape& m, const btConvexShape& p, const btTransform& at, float t,
                   std::vector<Contact>& o)
        : Triangles(m, p, at), target(m), threshold(t), out(o) {}

    void visit(const btVector3* v, const btVector3& n, float gap, int) override {
        if (gap >= threshold) return;
        // Above the triangle's face the nearest points are plain to see.
        btVector3 foot = deepest - n * (gap + margin);
        if (gap >= 0.0f && inside(v, n, foot)) {
            out.push_back({&target, foot + n * margin, n, gap});
            return;
        }
        Closest c = closest_points(probe, xf, triangle(v));
        if (c.distance >= threshold) return;
        // Bullet may answer through a thin triangle; the body goes back to
        // the side its centre is on, by how deep its deepest point is.
        if (c.normal.dot(n) < 0.0f) {
            c.normal = n;
            c.distance = gap;
        }
        out.push_back({&target, c.point, c.normal, c.distance});
    }

    BodyShape& target;
    float threshold;
    std::vector<Contact>& out;
};

struct SweepVisitor : Triangles {
    SweepVisitor(const BodyShape& m, const btConvexShape& p, const btTransform& from,
                 const btVector3& mo, TriangleSweepHit& b)
        : Triangles(m, p, from), motion(mo), best(b) {}

    void visit(const btVector3* v, const btVector3& n, float gap, int index) override {
        // Nothing of the shape can touch the triangle before its deepest
        // point reaches the plane: running along or away from the plane
        // while wholly on its side it never does, and approaching it, not
        // before a better hit already found (the next triangle of a floor).
        const float approach = -n.dot(motion);
        if (approach <= physics_detail::GRAZE * motion.length()) {
            if (gap > -SIDE_SLACK) return;
        } else if (gap > 0.0f && gap >= best.fraction * approach) {
            return;
        }
        if (!mesh.shape()->backface_collision() &&
            mesh.face_normal_world(index).dot(motion) >= 0.0f)
            return;
        if (gap >= 0.0f) {
            // Where the nearest point crosses the plane inside the face, that
            // is the first touch.
            float t = std::max(0.0f, gap - 0.5f * TOUCH) / approach;
            btVector3 at = deepest + motion * (gap / approach);
            btVector3 foot = at - n * (n.dot(at - v[0]) + margin);
            if (inside(v, n, foot)) {
                best = {t, n, foot + n * margin};
                return;
            }
        }
        advance(triangle(v));
    }

    // Conservative advancement: the distance between two convex shapes
    // shrinks no faster than the motion's approach along their normal, so
    // stepping by distance / approach never steps past the touch.
    void advance(const btTriangleShape& tri) {
        btTransform at = xf;
        float t = 0.0f;
        for (int i = 0; i < MAX_ADVANCES; ++i) {
            at.setOrigin(xf.getOrigin() + motion * t);
            Closest c = closest_points(probe, at, tri);
            if (c.distance >= BT_LARGE_FLOAT) return;
            const float approach = -c.normal.dot(motion);
            if (c.distance < TOUCH) {
                if (approach <= physics_detail::GRAZE * motion.length())
                    return;  // touching, moving along or off
                best = {t, c.normal, c.point};
                return;
            }
            if (approach <= 0.0f) return;
            t += c.distance / approach;
            if (t >= best.fraction) return;
        }
    }

    btVector3 motion;
    TriangleSweepHit& best;
};

// The probe's box in the mesh's own unscaled space, where its tree lives.
void local_box(const BodyShape& mesh, const btConvexShape& probe, const btTransform& at,
               btVector3& lo, btVector3& hi) {
    const btTransform& mxf = mesh.world_transform();
    const btVector3 inv = btVector3(1, 1, 1) / to_bt(mesh.world_scale());
    probe.getAabb(btTransform(mxf.getBasis().transpose() * at.getBasis()), lo, hi);
    lo *= inv;
    hi *= inv;
}

btVector3 to_local(const BodyShape& mesh, const btVector3& p) {
    return mesh.world_transform().invXform(p) / to_bt(mesh.world_scale());
}

btBvhTriangleMeshShape& tree(const BodyShape& mesh) {
    return *static_cast<btBvhTriangleMeshShape*>(mesh.shape()->bt());
}

}  // namespace

void mesh_contacts(BodyShape& mesh, const btConvexShape& probe, const btTransform& at,
                   float threshold, std::vector<Contact>& out) {
    btVector3 lo, hi;
    local_box(mesh, probe, at, lo, hi);
    const btVector3 c = to_local(mesh, at.getOrigin());
    const btVector3 grow = btVector3(threshold, threshold, threshold) / to_bt(mesh.world_scale());
    ContactVisitor visitor(mesh, probe, at, threshold, out);
    tree(mesh).processAllTriangles(&visitor, c + lo - grow, c + hi + grow);
}

void mesh_sweep(const BodyShape& mesh, const btConvexShape& probe, const btTransform& from,
                const btVector3& motion, TriangleSweepHit& best) {
    btVector3 lo, hi;
    local_box(mesh, probe, from, lo, hi);
    SweepVisitor visitor(mesh, probe, from, motion, best);
    tree(mesh).performConvexcast(&visitor, to_local(mesh, from.getOrigin()),
                                 to_local(mesh, from.getOrigin() + motion), lo, hi);
}

}  // namespace eng
