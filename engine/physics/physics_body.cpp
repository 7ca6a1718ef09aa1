/*
 * Keeps a body's shapes in step with its layers, its transform and the world it belongs to.
 * PhysicsWorld calls attach and detach as the body joins and leaves, and changes made in between
 * are passed on to each shape.
 */
#include "engine/physics/physics_body.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace eng {

PhysicsBody::PhysicsBody(BodyKind kind, LayerBits layer, LayerBits mask)
    : kind_(kind), layer_(layer), mask_(mask) {}

PhysicsBody::~PhysicsBody() {
    // Must happen in the destructor body, while the shapes still exist for detach() to take out of
    // Bullet.
    if (world_) world_->remove(*this);
}

void PhysicsBody::set_layer(LayerBits layer) {
    layer_ = layer;
    // Queries read the layer from the proxy, so live proxies are updated in place. A shape without
    // a proxy is skipped.
    for (auto& s : shapes_)
        if (auto* proxy = s->bt_object().getBroadphaseHandle())
            proxy->m_collisionFilterGroup = static_cast<int>(layer);
}

void PhysicsBody::set_mask(LayerBits mask) {
    mask_ = mask;
    for (auto& s : shapes_)
        if (auto* proxy = s->bt_object().getBroadphaseHandle())
            proxy->m_collisionFilterMask = static_cast<int>(mask);
}

void PhysicsBody::set_transform(const glm::mat4& transform) {
    transform_ = transform;
    for (auto& s : shapes_)
        s->sync(false);
}

void PhysicsBody::set_position(const glm::vec3& position) {
    glm::mat4 t = transform_;
    // Only the translation column changes; rotation and scale stay.
    t[3] = glm::vec4(position, 1.0f);
    set_transform(t);
}

BodyShape* PhysicsBody::add_shape(ShapePtr shape, const glm::mat4& local, bool enabled) {
    shapes_.push_back(std::make_unique<BodyShape>(*this, std::move(shape), local, enabled));
    // The pointer survives growth of the vector, since each shape has its own allocation, and ends
    // with remove_shape or the body.
    return shapes_.back().get();
}

void PhysicsBody::attach(PhysicsWorld* world) {
    world_ = world;
    for (auto& s : shapes_)
        s->update_membership();
}

void PhysicsBody::detach() {
    for (auto& s : shapes_)
        if (s->in_world_) {
            world_->bt().removeCollisionObject(&s->bt_object());
            s->in_world_ = false;
        }
    // Cleared last, because the loop still needs the world.
    world_ = nullptr;
}

void PhysicsBody::remove_shape(BodyShape* shape) {
    auto it = std::find_if(shapes_.begin(), shapes_.end(),
                           [&](const auto& s) { return s.get() == shape; });
    // Erasing destroys the shape, so the caller's pointer is dead afterwards. A pointer this body
    // does not own is ignored.
    if (it != shapes_.end()) shapes_.erase(it);
}

}  // namespace eng
