/*
 * Builds collision shape resources and derives Bullet shapes from them. The factories correct
 * their input first, store it in the members and then create the Bullet shape in bt_; a hull or
 * mesh left without points returns early with bt_ null, which is what is_valid reports. Geometric
 * questions are answered from the stored sizes, points and planes, not by Bullet. make_instance
 * makes a scaled shape per placement: convex kinds get their own data, while a triangle mesh
 * instance points back at bt_, so this Shape has to outlive it.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/bt_convert.h"

namespace eng {
namespace {

// Bullet keeps a box's margin inside its extents; a margin larger than half
// the thinnest side would turn the box into something else.
float box_margin(const glm::vec3& half) {
    // The thinnest half side sets the margin until the cap takes over at 0.16: a half side of 0.05
    // gives 0.0125, one of 1.0 gives 0.04.
    return std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z}));
}

bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Keeps the surviving points in their order and warns once with a total, not once per point. May
// return an empty vector, which the caller has to handle.
std::vector<glm::vec3> finite_only(std::vector<glm::vec3> pts, const char* what) {
    auto bad =
        std::remove_if(pts.begin(), pts.end(), [](const glm::vec3& p) { return !finite(p); });
    if (bad != pts.end()) {
        // The count has to be taken before the erase, which invalidates bad.
        log_warn(std::string(what) + ": dropped " + std::to_string(pts.end() - bad) +
                 " non-finite points");
        pts.erase(bad, pts.end());
    }
    return pts;
}

}  // namespace

Shape::Shape(ShapeKind kind) : kind_(kind) {}
Shape::~Shape() = default;

ShapePtr Shape::box(const glm::vec3& size) {
    std::shared_ptr<Shape> s(new Shape(ShapeKind::Box));
    s->size_ = size;
    // The finite test is needed besides the comparison: a NaN compares false with everything and
    // would pass as large enough.
    if (!finite(size) || glm::any(glm::lessThan(size, glm::vec3(1e-3f)))) {
        log_warn("box shape: size must be positive, using at least 1 mm per side");
        // Finite sizes are raised side by side, so (2, -1, 3) becomes (2, 0.001, 3). One
        // non-finite side gives up the whole size and leaves a 1 mm cube.
        s->size_ = finite(size) ? glm::max(size, glm::vec3(1e-3f)) : glm::vec3(1e-3f);
    }
    glm::vec3 half = s->size_ * 0.5f;
    auto bt = std::make_unique<btBoxShape>(to_bt(half));
    bt->setMargin(box_margin(half));
    s->bt_ = std::move(bt);
    return s;
}

ShapePtr Shape::capsule(float radius, float height) {
    std::shared_ptr<Shape> s(new Shape(ShapeKind::Capsule));
    if (!std::isfinite(radius) || radius < 1e-3f) {
        log_warn("capsule shape: radius must be positive, using 1 mm");
        radius = 1e-3f;
    }
    // A non-finite height ends up as a sphere, since the next step raises 0 to the diameter.
    if (!std::isfinite(height)) height = 0.0f;
    s->radius_ = radius;
    // Keeping height_ at or above the diameter keeps the straight part from going negative, here
    // and in contains. Radius 0.5 with height 0.6 is stored as height 1.0 and leaves a cylinder of
    // length 0.
    s->height_ = std::max(height, 2.0f * radius);
    s->bt_ = std::make_unique<btCapsuleShape>(radius, s->height_ - 2.0f * radius);
    return s;
}

ShapePtr Shape::convex_hull(std::vector<glm::vec3> points) {
    std::shared_ptr<Shape> s(new Shape(ShapeKind::ConvexHull));
    s->points_ = finite_only(std::move(points), "convex hull shape");
    // build_hull_planes reads points_[0], so an empty set must not reach it.
    if (s->points_.empty()) {
        log_warn("convex hull shape: no points, the shape collides with nothing");
        return s;
    }
    s->build_hull_planes();
    return s;
}

ShapePtr Shape::triangle_mesh(std::vector<glm::vec3> triangles, bool backface_collision) {
    std::shared_ptr<Shape> s(new Shape(ShapeKind::TriangleMesh));
    s->backface_ = backface_collision;
    if (triangles.size() % 3 != 0) {
        log_warn("triangle mesh shape: vertex count is not a multiple of 3, dropping the rest");
        triangles.resize(triangles.size() - triangles.size() % 3);
    }
    for (size_t i = 0; i < triangles.size(); i += 3)
        if (!finite(triangles[i]) || !finite(triangles[i + 1]) || !finite(triangles[i + 2])) {
            // One bad vertex discards the whole mesh, unlike a hull, which only loses the bad
            // points. Clearing also ends the loop, because the size it tests is now 0.
            log_warn("triangle mesh shape: non-finite vertex, the shape collides with nothing");
            triangles.clear();
        }
    s->points_ = std::move(triangles);
    if (s->points_.empty()) {
        log_warn("triangle mesh shape: no triangles, the shape collides with nothing");
        return s;
    }
    s->build_mesh();
    return s;
}

// Fills bt_ and planes_ from points_, which must not be empty. Bullet receives just the corners of
// the computed hull, while points_ keeps the full input.
void Shape::build_hull_planes() {
    btConvexHullComputer hull;
    hull.compute(&points_[0].x, sizeof(glm::vec3), static_cast<int>(points_.size()), 0.0f, 0.0f);
    auto bt = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < hull.vertices.size(); ++i)
        bt->addPoint(hull.vertices[i], false);
    // If the hull computation yields no vertices, the raw points stand in, so the shape still
    // collides. It has no faces then, and planes_ stays empty.
    if (hull.vertices.size() == 0)
        for (const auto& p : points_)
            bt->addPoint(to_bt(p), false);
    // The points were added with the bounds update switched off, so the local box is computed once
    // here for all of them.
    bt->recalcLocalAabb();
    bt->setMargin(HULL_MARGIN);
    bt_ = std::move(bt);

    glm::vec3 lo = points_[0], hi = points_[0];
    for (const auto& p : points_) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // A flat hull has no inside; leaving it without planes says so.
    if (glm::any(glm::lessThan(hi - lo, glm::vec3(1e-4f)))) return;
    // Three consecutive corners of a face give its plane; for the face x = 1 of a cube centred on
    // the origin that is normal (1, 0, 0) and offset 1. Corners that are almost in line have no
    // usable normal and add no plane.
    for (int f = 0; f < hull.faces.size(); ++f) {
        const btConvexHullComputer::Edge* e0 = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* e1 = e0->getNextEdgeOfFace();
        glm::vec3 a = to_glm(hull.vertices[e0->getSourceVertex()]);
        glm::vec3 b = to_glm(hull.vertices[e0->getTargetVertex()]);
        glm::vec3 c = to_glm(hull.vertices[e1->getTargetVertex()]);
        glm::vec3 n = glm::cross(b - a, c - b);
        float len = glm::length(n);
        if (len < 1e-12f) continue;
        n /= len;
        planes_.emplace_back(n, glm::dot(n, a));
    }
}

void Shape::build_mesh() {
    // The vertices are not shared, so the indices simply count up: triangle t uses 3t, 3t + 1 and
    // 3t + 2, the same layout face_normal reads.
    indices_.resize(points_.size());
    for (size_t i = 0; i < indices_.size(); ++i)
        indices_[i] = static_cast<int>(i);
    // Bullet reads the triangles through these pointers for the shape's whole
    // life, so the arrays are members and never change after this.
    auto mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices_.size() / 3), indices_.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(points_.size()), &points_[0].x, static_cast<int>(sizeof(glm::vec3)));
    auto bt = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true, true);
    bt->setMargin(TRIANGLE_MARGIN);
    // Moving the owner leaves the mesh object at its address, so the pointer held by the Bullet
    // shape stays good. mesh_ is declared before bt_ and is therefore destroyed after the shape
    // that uses it.
    mesh_ = std::move(mesh);
    bt_ = std::move(bt);
}

glm::vec3 Shape::face_normal(size_t triangle) const {
    // triangle_count is 0 for the other kinds, so they also get the zero normal here.
    if (triangle >= triangle_count()) return glm::vec3(0.0f);
    const glm::vec3* t = &points_[3 * triangle];
    glm::vec3 n = glm::cross(t[1] - t[0], t[2] - t[0]);
    float len = glm::length(n);
    return len > 1e-12f ? n / len : glm::vec3(0.0f);
}

bool Shape::contains(const glm::vec3& p) const {
    switch (kind_) {
        case ShapeKind::Box:
            return glm::all(glm::lessThanEqual(glm::abs(p), size_ * 0.5f));
        case ShapeKind::Capsule: {
            // Half the straight part between the caps. The point is measured against the nearest
            // spot on that segment: with radius 0.5 and height 2, half is 0.5, and (0, 0.9, 0)
            // lies 0.4 from the segment's end, so it is inside.
            float half = 0.5f * height_ - radius_;
            glm::vec3 axis(0.0f, std::clamp(p.y, -half, half), 0.0f);
            return glm::length(p - axis) <= radius_;
        }
        case ShapeKind::ConvexHull:
            // Without this test the loop would find no plane to fail and a flat hull would contain
            // every point.
            if (planes_.empty()) return false;
            for (const auto& pl : planes_)
                if (glm::dot(glm::vec3(pl), p) > pl.w) return false;
            return true;
        case ShapeKind::TriangleMesh:
            return false;
    }
    return false;
}

std::unique_ptr<btCollisionShape> Shape::make_instance(const glm::vec3& scale,
                                                       float inflate) const {
    if (!bt_) return nullptr;
    switch (kind_) {
        case ShapeKind::Box: {
            glm::vec3 half = size_ * 0.5f * scale;
            // Extents and margin grow by the same inflate, so the inner box Bullet works with
            // keeps its size and the growth is all rounded margin.
            auto b = std::make_unique<btBoxShape>(to_bt(half + inflate));
            b->setMargin(box_margin(half) + inflate);
            return b;
        }
        case ShapeKind::Capsule: {
            // A capsule stays round: its radius follows the wider of x and z.
            float r = radius_ * std::max(scale.x, scale.z);
            // Only the straight part follows scale.y. Radius 0.4 and height 1.8 at scale (1, 2, 1)
            // give a cylinder of 2.0 and a total height of 2.8, not 3.6.
            float cyl = std::max(0.0f, (height_ - 2.0f * radius_) * scale.y);
            return std::make_unique<btCapsuleShape>(r + inflate, cyl);
        }
        case ShapeKind::ConvexHull: {
            const auto* src = static_cast<const btConvexHullShape*>(bt_.get());
            // Starts from the unscaled points, which the new shape copies, so the scale is applied
            // once and the shared hull is not touched.
            auto h = std::make_unique<btConvexHullShape>(&src->getUnscaledPoints()[0].x(),
                                                         src->getNumPoints());
            h->setLocalScaling(to_bt(scale));
            h->setMargin(HULL_MARGIN + inflate);
            return h;
        }
        case ShapeKind::TriangleMesh:
            if (inflate != 0.0f) return nullptr;
            return std::make_unique<btScaledBvhTriangleMeshShape>(
                static_cast<btBvhTriangleMeshShape*>(bt_.get()), to_bt(scale));
    }
    return nullptr;
}

}  // namespace eng
