#pragma once
// A collision shape resource. Shapes are immutable and shared by identity:
// every instance of one model holds the same shared_ptr, so a caller can
// cache work per shape (the level splits each triangle mesh once) and
// Bullet builds one triangle tree per mesh however often it is placed.
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace eng {

enum class ShapeKind { Box, Capsule, ConvexHull, TriangleMesh };

class Shape;
using ShapePtr = std::shared_ptr<const Shape>;

class Shape {
  public:
    // Bullet rounds every convex shape by a margin. Hulls grow outward by it,
    // so it is kept small; triangles get one too because convex sweeps
    // against zero-thickness triangles can slip through at shallow angles.
    static constexpr float HULL_MARGIN = 0.005f;
    static constexpr float TRIANGLE_MARGIN = 0.005f;

    // Full size along x, y, z, centred on the origin.
    static ShapePtr box(const glm::vec3& size);
    // Along y, centred; height is tip to tip (caps included), so a capsule
    // shorter than its diameter is a sphere.
    static ShapePtr capsule(float radius, float height);
    static ShapePtr convex_hull(std::vector<glm::vec3> points);
    // Three vertices per triangle, counter-clockwise seen from the front.
    // Without back faces, a triangle is passed through from behind.
    static ShapePtr triangle_mesh(std::vector<glm::vec3> triangles,
                                  bool backface_collision = false);

    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    ShapeKind kind() const { return kind_; }
    bool is_convex() const { return kind_ != ShapeKind::TriangleMesh; }
    // False for a hull or mesh given no usable points: it collides with nothing.
    bool is_valid() const { return bt_ != nullptr; }

    glm::vec3 box_size() const { return size_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    const std::vector<glm::vec3>& points() const { return points_; }
    const std::vector<glm::vec3>& triangles() const { return points_; }
    size_t triangle_count() const {
        return kind_ == ShapeKind::TriangleMesh ? points_.size() / 3 : 0;
    }
    // Unit normal of the front face (zero for a degenerate triangle).
    glm::vec3 face_normal(size_t triangle) const;
    bool backface_collision() const { return backface_; }

    // Whether a point in the shape's own space lies inside its volume.
    // Triangle meshes are surfaces and contain nothing.
    bool contains(const glm::vec3& p) const;

    // Bullet's view of the shape (nullptr when not valid).
    btCollisionShape* bt() const { return bt_.get(); }
    // A separate Bullet shape for one placement: scaled, and for convex
    // shapes grown outward by `inflate` (a swept probe). nullptr for an
    // invalid shape or to inflate a triangle mesh.
    std::unique_ptr<btCollisionShape> make_instance(const glm::vec3& scale, float inflate) const;

  private:
    explicit Shape(ShapeKind kind);
    void build_hull_planes();
    void build_mesh();

    ShapeKind kind_;
    glm::vec3 size_{0.0f};
    float radius_ = 0.0f;
    float height_ = 0.0f;
    bool backface_ = false;
    std::vector<glm::vec3> points_;
    // Hull faces as (outward normal, offset): inside is dot(n, p) <= offset.
    std::vector<glm::vec4> planes_;
    std::vector<int> indices_;
    std::unique_ptr<btStridingMeshInterface> mesh_;
    std::unique_ptr<btCollisionShape> bt_;
};

}  // namespace eng
