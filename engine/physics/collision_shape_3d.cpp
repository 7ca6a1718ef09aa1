/*
 * Links a scene node to a shape slot on the closest physics body above it. The slot exists only
 * between enter_tree and exit_tree; outside that span the setters just store values, which
 * enter_tree then hands over.
 */
#include "engine/physics/collision_shape_3d.h"

#include "engine/core/log.h"
#include "engine/physics/physics_body_3d.h"

namespace eng {

CollisionShape3D::CollisionShape3D(std::string name, ShapePtr shape)
    : Node3D(std::move(name)), shape_(std::move(shape)) {}

void CollisionShape3D::set_shape(ShapePtr shape) {
    shape_ = std::move(shape);
    if (slot_) slot_->set_shape(shape_);
}

void CollisionShape3D::set_disabled(bool disabled) {
    disabled_ = disabled;
    if (slot_) slot_->set_enabled(!disabled);
}

void CollisionShape3D::enter_tree() {
    Node3D::enter_tree();
    for (Node* n = parent(); n && !body_node_; n = n->parent())
        body_node_ = dynamic_cast<PhysicsBody3D*>(n);
    if (!body_node_) {
        log_warn("collision shape '" + name() + "' has no physics body above it");
        return;
    }
    slot_ = body_node_->body().add_shape(shape_, local_to_body(), !disabled_);
}

void CollisionShape3D::exit_tree() {
    // Needs body_node_, so the pointers are cleared only afterwards.
    if (slot_) body_node_->body().remove_shape(slot_);
    slot_ = nullptr;
    body_node_ = nullptr;
}

void CollisionShape3D::on_global_transform_changed() {
    // Moving the body moves this node too; only a move relative to the body
    // is news to the body.
    if (!slot_) return;
    glm::mat4 local = local_to_body();
    const glm::mat4& had = slot_->local_transform();
    // Compared with a tolerance, because recomputing the relative placement after a body move
    // leaves rounding noise.
    for (int c = 0; c < 4; ++c)
        if (glm::any(glm::greaterThan(glm::abs(local[c] - had[c]), glm::vec4(1e-6f)))) {
            slot_->set_local_transform(local);
            return;
        }
}

glm::mat4 CollisionShape3D::local_to_body() const {
    // Needs body_node_ set. With an unrotated, unscaled body at x = 10 and this node at x = 12,
    // the result is x = 2.
    return (body_node_->global_transform().inverse() * global_transform()).to_mat4();
}

}  // namespace eng
