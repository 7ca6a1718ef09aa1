#pragma once
// A scene node that stands for a physics body. The body follows the node's
// global transform as it changes, belongs to the PhysicsWorld an ancestor
// provides (node->provide<PhysicsWorld>(&world)) while the node is in the
// tree, and names this node in every hit. Its shapes are CollisionShape3D
// nodes below it.
#include <memory>
#include <string>

#include "engine/physics/physics_body.h"
#include "engine/scene/node3d.h"

namespace eng {

class PhysicsBody3D : public Node3D {
  public:
    ~PhysicsBody3D() override;

    PhysicsBody& body() { return *body_; }
    const PhysicsBody& body() const { return *body_; }

    void enter_tree() override;
    void exit_tree() override;

  protected:
    PhysicsBody3D(std::string name, std::unique_ptr<PhysicsBody> body);
    void on_global_transform_changed() override;

  private:
    std::unique_ptr<PhysicsBody> body_;
};

// Level geometry, parked vehicles, props: placed once, rarely moved.
class StaticBody3D : public PhysicsBody3D {
  public:
    explicit StaticBody3D(std::string name = {}, LayerBits layer = 1, LayerBits mask = 1)
        : PhysicsBody3D(std::move(name),
                        std::make_unique<PhysicsBody>(BodyKind::Static, layer, mask)) {}
};

// Moved by code every tick (traffic, the tram); it goes where it is put and
// nothing stops it. Characters it is moved into push themselves out.
class KinematicBody3D : public PhysicsBody3D {
  public:
    explicit KinematicBody3D(std::string name = {}, LayerBits layer = 1, LayerBits mask = 1)
        : PhysicsBody3D(std::move(name),
                        std::make_unique<PhysicsBody>(BodyKind::Kinematic, layer, mask)) {}
};

}  // namespace eng
