/*
 * Ties a physics body to a scene node: entering the tree joins the nearest provided world, leaving
 * it withdraws, and transform changes are copied to the body.
 */
#include "engine/physics/physics_body_3d.h"

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace eng {

PhysicsBody3D::PhysicsBody3D(std::string name, std::unique_ptr<PhysicsBody> body)
    : Node3D(std::move(name)), body_(std::move(body)) {
    body_->set_node(this);
}

PhysicsBody3D::~PhysicsBody3D() = default;

void PhysicsBody3D::enter_tree() {
    Node3D::enter_tree();
    PhysicsWorld* world = find_service<PhysicsWorld>();
    if (!world) {
        log_warn("physics body '" + name() +
                 "' has no physics world above it; it collides with nothing");
        return;
    }
    world->add(*body_);
}

void PhysicsBody3D::exit_tree() {
    // Asks the body, not the tree, so it leaves the world it actually joined; null means there is
    // nothing to leave.
    if (PhysicsWorld* world = body_->world()) world->remove(*body_);
}

void PhysicsBody3D::on_global_transform_changed() {
    body_->set_transform(global_transform().to_mat4());
}

}  // namespace eng
