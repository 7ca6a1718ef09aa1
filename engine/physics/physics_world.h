#pragma once
// The collision world of one scene: Bullet's collision world on a dynamic
// AABB tree, without dynamics (everything is static or moved by code).
// Bodies join and leave it; queries filter by layer mask and excluded
// bodies and name the body, shape and node of each hit.
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics_query.h"

class btCollisionWorld;

namespace eng {

class PhysicsBody;
class Shape;

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A body is in at most one world; adding it moves it here.
    void add(PhysicsBody& body);
    void remove(PhysicsBody& body);
    size_t body_count() const { return bodies_.size(); }

    // First hit along the segment. Convex shapes that contain `from` are
    // passed through unless hit_from_inside, which reports them at `from`
    // with a zero normal.
    std::optional<RayHit> ray(const glm::vec3& from, const glm::vec3& to,
                              const QueryFilter& filter = {}, bool hit_from_inside = false) const;
    // Bodies whose convex shapes contain the point, each once, at most
    // max_results. Triangle meshes are surfaces and contain nothing.
    std::vector<PointHit> point(const glm::vec3& p, const QueryFilter& filter = {},
                                size_t max_results = 32) const;
    // Shapes within `margin` of a convex shape placed at `transform`, each
    // once with its nearest contact.
    std::vector<ShapeHit> overlap(const Shape& shape, const glm::mat4& transform,
                                  const QueryFilter& filter = {}, float margin = 0.0f,
                                  size_t max_results = 32) const;
    // First hit of a convex shape moved by `motion` (no rotation) from
    // `from`. Contacts it moves away from or along do not stop it.
    std::optional<SweepHit> sweep(const Shape& shape, const glm::mat4& from,
                                  const glm::vec3& motion, const QueryFilter& filter = {}) const;

    // Rebuilds the AABB tree for faster queries; worth it after adding many
    // static bodies at once (a level build).
    void optimize();

    btCollisionWorld& bt() const { return *world_; }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    btCollisionWorld* world_ = nullptr;
    std::vector<PhysicsBody*> bodies_;
};

}  // namespace eng
