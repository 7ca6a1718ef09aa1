/*
 * Keeps one Bullet collision object in step with a body's transform, a shared shape and an enabled
 * flag. Changes of placement or shape go through sync, which splits the scale from the rigid
 * transform, rebuilds the Bullet shape if the scale differs, and refreshes the world's entry.
 * update_membership adds or removes the object, with in_world_ recording the current state.
 */
#include "engine/physics/body_shape.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/bt_convert.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

namespace eng {

BodyShape::BodyShape(PhysicsBody& body, ShapePtr shape, const glm::mat4& local, bool enabled)
    : body_(body), shape_(std::move(shape)), local_(local), enabled_(enabled) {
    object_.setUserPointer(this);
    object_.setCollisionFlags(body.kind() == BodyKind::Static
                                  ? btCollisionObject::CF_STATIC_OBJECT
                                  : btCollisionObject::CF_KINEMATIC_OBJECT);
    scale_ = glm::vec3(0.0f);  // forces the first sync to pick a Bullet shape
    // Has to run before update_membership, which refuses an object that has no Bullet shape yet.
    sync(false);
    update_membership();
}

BodyShape::~BodyShape() {
    if (in_world_) body_.world_->bt().removeCollisionObject(&object_);
}

void BodyShape::set_shape(ShapePtr shape) {
    if (shape == shape_) return;
    shape_ = std::move(shape);
    // No real scale matches zero, so sync sees a change and rebuilds the Bullet shape although the
    // body has not moved.
    scale_ = glm::vec3(0.0f);
    sync(true);
}

void BodyShape::set_local_transform(const glm::mat4& local) {
    local_ = local;
    sync(false);
}

void BodyShape::set_enabled(bool enabled) {
    enabled_ = enabled;
    update_membership();
}

bool BodyShape::contains(const glm::vec3& world_point) const {
    if (!shape_) return false;
    glm::vec3 local = to_glm(object_.getWorldTransform().invXform(to_bt(world_point)));
    // The Bullet transform carries no scale, so it is divided out here: at scale 2, a point 3
    // units from the origin is tested at 1.5. The lower bound avoids dividing by zero on a
    // flattened axis.
    return shape_->contains(local / glm::max(scale_, glm::vec3(1e-6f)));
}

btVector3 BodyShape::face_normal_world(int triangle) const {
    // Normals take the inverse scale so they stay square to scaled faces.
    glm::vec3 n =
        shape_->face_normal(static_cast<size_t>(triangle)) / glm::max(scale_, glm::vec3(1e-6f));
    btVector3 w = object_.getWorldTransform().getBasis() * to_bt(n);
    return w.fuzzyZero() ? w : w.normalized();
}

btVector3 BodyShape::vertex_world(int triangle) const {
    glm::vec3 v = shape_->triangles()[3 * static_cast<size_t>(triangle)] * scale_;
    return object_.getWorldTransform() * to_bt(v);
}

void BodyShape::sync(bool reinsert) {
    glm::vec3 scale;
    object_.setWorldTransform(to_bt_rigid(body_.transform() * local_, &scale));
    // A plain move skips the rebuild and only refreshes the bounds below.
    if (glm::any(glm::greaterThan(glm::abs(scale - scale_), glm::vec3(1e-5f)))) {
        scale_ = scale;
        rebuild_bt_shape();
        reinsert = true;
    }
    if (!in_world_) return;
    btCollisionWorld& w = body_.world_->bt();
    if (reinsert) {
        w.removeCollisionObject(&object_);
        // Cleared by hand so that update_membership sees a difference and adds the object again,
        // or leaves it out if it no longer has a shape.
        in_world_ = false;
        update_membership();
    } else {
        w.updateSingleAabb(&object_);
    }
}

void BodyShape::rebuild_bt_shape() {
    bool unit = glm::all(glm::lessThan(glm::abs(scale_ - 1.0f), glm::vec3(1e-5f)));
    // At unit scale the shared Bullet shape is used directly; any other scale needs a copy owned
    // by this object.
    scaled_ = (shape_ && !unit) ? shape_->make_instance(scale_, 0.0f) : nullptr;
    btCollisionShape* bt = scaled_ ? scaled_.get() : (shape_ ? shape_->bt() : nullptr);
    object_.setCollisionShape(bt);
}

void BodyShape::update_membership() {
    bool want = enabled_ && object_.getCollisionShape() && body_.world_;
    if (want == in_world_) return;
    btCollisionWorld& w = body_.world_->bt();
    if (want)
        w.addCollisionObject(&object_, static_cast<int>(body_.layer()),
                             static_cast<int>(body_.mask()));
    else
        w.removeCollisionObject(&object_);
    in_world_ = want;
}

}  // namespace eng
