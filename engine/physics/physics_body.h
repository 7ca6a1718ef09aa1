#pragma once
// A body in the collision world: static (never or rarely moved) or
// kinematic (moved by code, teleported: nothing stops it). It is on the
// layers of `layer` and sees the layers of `mask`, and carries any number
// of shapes, each of which can be swapped, moved or disabled.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/physics/body_shape.h"
#include "engine/physics/layers.h"

namespace eng {

class Node;
class PhysicsWorld;

enum class BodyKind { Static, Kinematic };

class PhysicsBody {
  public:
    explicit PhysicsBody(BodyKind kind = BodyKind::Static, LayerBits layer = 1, LayerBits mask = 1);
    virtual ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    BodyKind kind() const { return kind_; }
    LayerBits layer() const { return layer_; }
    LayerBits mask() const { return mask_; }
    void set_layer(LayerBits layer);
    void set_mask(LayerBits mask);

    // May carry scale; shapes are scaled to match.
    const glm::mat4& transform() const { return transform_; }
    void set_transform(const glm::mat4& transform);
    glm::vec3 position() const { return glm::vec3(transform_[3]); }
    void set_position(const glm::vec3& position);

    BodyShape* add_shape(ShapePtr shape, const glm::mat4& local = glm::mat4(1.0f),
                         bool enabled = true);
    void remove_shape(BodyShape* shape);
    const std::vector<std::unique_ptr<BodyShape>>& shapes() const { return shapes_; }

    // The scene node this body stands for, reported with every hit.
    Node* node() const { return node_; }
    void set_node(Node* node) { node_ = node; }

    PhysicsWorld* world() const { return world_; }

  private:
    friend class PhysicsWorld;
    friend class BodyShape;
    void attach(PhysicsWorld* world);
    void detach();

    BodyKind kind_;
    LayerBits layer_;
    LayerBits mask_;
    glm::mat4 transform_{1.0f};
    std::vector<std::unique_ptr<BodyShape>> shapes_;
    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace eng
