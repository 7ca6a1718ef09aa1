#pragma once
// A shape on the nearest PhysicsBody3D above this node, placed where this
// node is relative to that body. The shape can be replaced and disabled at
// any time, and several of these may hang under one body.
#include <string>

#include "engine/physics/shape.h"
#include "engine/scene/node3d.h"

namespace eng {

class BodyShape;
class PhysicsBody3D;

class CollisionShape3D : public Node3D {
  public:
    explicit CollisionShape3D(std::string name = {}, ShapePtr shape = nullptr);

    const ShapePtr& shape() const { return shape_; }
    void set_shape(ShapePtr shape);
    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);

    // The body it is on while in the tree (nullptr outside one, or with no
    // body above it).
    PhysicsBody3D* body_node() const { return body_node_; }
    BodyShape* body_shape() const { return slot_; }

    void enter_tree() override;
    void exit_tree() override;

  protected:
    void on_global_transform_changed() override;

  private:
    glm::mat4 local_to_body() const;

    ShapePtr shape_;
    bool disabled_ = false;
    PhysicsBody3D* body_node_ = nullptr;
    BodyShape* slot_ = nullptr;
};

}  // namespace eng
