#pragma once
// A collision shape declared in a model (a node with "collision" extras).
// It is not drawn; the physics layer turns it into a body. The shape data
// is made once per loaded file and shared by every instance.
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/scene/node3d.h"

namespace eng {

enum class CollisionKind { Trimesh, Convex, Box };
enum class CollisionBody { Static, Kinematic };

struct CollisionShapeData {
    CollisionKind kind = CollisionKind::Trimesh;
    CollisionBody body = CollisionBody::Static;
    uint32_t layer = 1;
    // Trimesh: three points per triangle. Convex: the distinct points.
    // All in the collision node's own space.
    std::vector<glm::vec3> points;
    // Box: centre and half extents in the node's space.
    glm::vec3 box_center{0.0f};
    glm::vec3 box_half_extents{0.0f};
};

class ModelCollision : public Node3D {
  public:
    ModelCollision(std::string name, std::shared_ptr<const CollisionShapeData> shape)
        : Node3D(std::move(name)), shape_(std::move(shape)) {}
    const std::shared_ptr<const CollisionShapeData>& shape() const { return shape_; }

  private:
    std::shared_ptr<const CollisionShapeData> shape_;
};

}  // namespace eng
