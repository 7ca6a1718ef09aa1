#pragma once
// A model loaded once from a glTF file, in memory: its node hierarchy,
// meshes, materials, lights, collision shapes and animation clips. Every
// instantiate() builds a new node tree that shares the meshes, materials,
// shapes and clips of the asset.
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/model/animation_clip.h"
#include "engine/model/model_collision.h"
#include "engine/render/aabb.h"

namespace eng {

class Material;
class Mesh;
class Node3D;

struct ModelLight {
    glm::vec3 color{1.0f};  // sRGB
    float energy = 1.0f;
    float range = 9.0f;
};

struct ModelNode {
    std::string name;
    int parent = -1;  // index into the asset's nodes; parents come first
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::shared_ptr<Mesh> mesh;  // drawn unless the node is a collision shape
    int light = -1;              // index into lights
    std::shared_ptr<const CollisionShapeData> collision;
};

class ModelAsset {
  public:
    std::string name;  // the file's stem
    std::vector<ModelNode> nodes;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<ModelLight> lights;
    std::vector<std::shared_ptr<const AnimationClip>> animations;
    // Bounds of every drawn mesh in the model's own space.
    Aabb aabb;

    // A root Node3D named after the file with the model's nodes below it,
    // and an "AnimationPlayer" child when the model has clips.
    std::unique_ptr<Node3D> instantiate() const;
};

// Reads a .gltf or .glb file. Null, with "cannot open <path>" logged, when
// the file is missing or broken.
std::shared_ptr<ModelAsset> load_gltf(const std::filesystem::path& path);

}  // namespace eng
