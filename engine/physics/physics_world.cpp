#include "engine/physics/physics_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <algorithm>

#include "engine/physics/physics_body.h"

namespace eng {

// Nothing here asks Bullet for overlapping pairs (there is no simulation),
// so the broadphase keeps none: queries walk its trees directly.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btNullPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &config};
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()), world_(&impl_->world) {
    // Otherwise every moved body would be tested against the whole tree for
    // pairs that nobody reads.
    impl_->broadphase.m_deferedcollide = true;
}

PhysicsWorld::~PhysicsWorld() {
    // Bodies may outlive the world (a scene's world node can be freed before
    // its descendants); they are left detached, not dangling.
    while (!bodies_.empty())
        remove(*bodies_.back());
}

void PhysicsWorld::add(PhysicsBody& body) {
    if (body.world_ == this) return;
    if (body.world_) body.world_->remove(body);
    bodies_.push_back(&body);
    body.attach(this);
}

void PhysicsWorld::remove(PhysicsBody& body) {
    if (body.world_ != this) return;
    body.detach();
    bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &body));
}

void PhysicsWorld::optimize() {
    impl_->broadphase.optimize();
}

}  // namespace eng
