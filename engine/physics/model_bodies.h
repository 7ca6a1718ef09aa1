#pragma once
// Bodies for the collision shapes a model declares. The model loader turns
// a node with collision extras into a ModelCollision node carrying the
// shape data; this gives each one a StaticBody3D or KinematicBody3D child
// (same name, on the declared layer) holding one CollisionShape3D.
#include <memory>
#include <vector>

#include "engine/physics/shape.h"

namespace eng {

class Node;
class PhysicsBody3D;
struct CollisionShapeData;

// The physics shape for a model's shape data, made once per data object and
// shared by every instance of the model. `offset` receives where the shape
// sits in the collision node's space (a box's centre). nullptr (and a log
// line) for data with nothing to collide.
ShapePtr shape_from_collision_data(const std::shared_ptr<const CollisionShapeData>& data,
                                   glm::vec3* offset = nullptr);

// Adds the bodies under every ModelCollision node below `root` that has
// none yet, and returns them.
std::vector<PhysicsBody3D*> add_model_bodies(Node& root);

}  // namespace eng
