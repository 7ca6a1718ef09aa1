#pragma once
// One shape placed on a body: the shared shape resource, where it sits
// relative to the body, and whether it is enabled. Owns the Bullet object
// that stands for it in the world (one object per shape, so every hit says
// exactly which shape it was).
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <glm/glm.hpp>
#include <memory>

#include "engine/physics/shape.h"

namespace eng {

class PhysicsBody;

class BodyShape {
  public:
    BodyShape(PhysicsBody& body, ShapePtr shape, const glm::mat4& local, bool enabled);
    ~BodyShape();
    BodyShape(const BodyShape&) = delete;
    BodyShape& operator=(const BodyShape&) = delete;

    PhysicsBody& body() const { return body_; }
    const ShapePtr& shape() const { return shape_; }
    const glm::mat4& local_transform() const { return local_; }
    bool is_enabled() const { return enabled_; }
    // In the world: enabled, valid and on a body that is in a world.
    bool is_active() const { return in_world_; }

    void set_shape(ShapePtr shape);
    void set_local_transform(const glm::mat4& local);
    void set_enabled(bool enabled);

    // World placement without scale, and the scale the Bullet shape carries.
    const btTransform& world_transform() const { return object_.getWorldTransform(); }
    const glm::vec3& world_scale() const { return scale_; }
    // Whether a world point is inside the shape's volume.
    bool contains(const glm::vec3& world_point) const;
    // For a triangle mesh: a triangle's front-face normal and first vertex
    // in world space.
    btVector3 face_normal_world(int triangle) const;
    btVector3 vertex_world(int triangle) const;

    btCollisionObject& bt_object() { return object_; }
    static BodyShape* from(const btCollisionObject* obj) {
        return static_cast<BodyShape*>(obj->getUserPointer());
    }

  private:
    friend class PhysicsBody;
    // Recomputes the placement from the body's transform and refreshes the
    // Bullet object; `reinsert` also takes it out of and back into the world.
    void sync(bool reinsert);
    void update_membership();
    void rebuild_bt_shape();

    PhysicsBody& body_;
    ShapePtr shape_;
    glm::mat4 local_;
    bool enabled_;
    bool in_world_ = false;
    glm::vec3 scale_{1.0f};
    std::unique_ptr<btCollisionShape> scaled_;
    btCollisionObject object_;
};

}  // namespace eng
