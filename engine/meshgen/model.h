#pragma once
// A model being built: a node hierarchy with meshes, materials, point
// lights and animation clips, ready to be written as one glTF file.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/meshgen/clip.h"
#include "engine/meshgen/material.h"
#include "engine/meshgen/mesh_builder.h"

namespace eng::meshgen {

struct PointLight {
    Rgba color;
    float intensity = 1.0f;
    float range = 8.0f;
};

struct Node {
    std::string name;
    int parent = -1;
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    int mesh = -1;
    int light = -1;
    std::vector<int> children;
    Json extras;  // null when the node has none
};

struct NamedMesh {
    std::string name;
    MeshBuilder geometry;
};

class Model {
  public:
    // The index of the material with this name, registered on first use. A
    // second registration under the same name must agree with the first.
    int material(const Material& m);
    int material_index(std::string_view name) const;

    // A node under `parent` (-1: a top-level node of the scene).
    int add_node(std::string name, int parent = -1, const glm::vec3& translation = glm::vec3(0.0f),
                 const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // A node holding a mesh of the same name. Empty geometry gives a plain node.
    int add_mesh_node(std::string name, int parent, MeshBuilder geometry,
                      const glm::vec3& translation = glm::vec3(0.0f),
                      const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    int add_light(std::string name, int parent, const glm::vec3& translation, const PointLight& l);
    // A collision shape node: its mesh has no material and is not drawn.
    int add_collider(std::string name, int parent, MeshBuilder geometry, std::string_view shape,
                     std::string_view body = "static", int layer = 0);
    void add_clip(Clip clip) { clips_.push_back(std::move(clip)); }

    int find(std::string_view name) const;
    Node& node(int i) { return nodes_[i]; }
    const Node& node(int i) const { return nodes_[i]; }
    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<NamedMesh>& meshes() const { return meshes_; }
    const std::vector<Material>& materials() const { return materials_; }
    const std::vector<PointLight>& lights() const { return lights_; }
    const std::vector<Clip>& clips() const { return clips_; }

    // Sum of drawn triangles (collision meshes excluded).
    size_t triangle_count() const;
    // Box of drawn meshes in model space, through the node transforms.
    Aabb bounds() const;
    // Model-space transform of a node.
    glm::mat4 global_transform(int node) const;

  private:
    std::vector<Node> nodes_;
    std::vector<NamedMesh> meshes_;
    std::vector<Material> materials_;
    std::vector<PointLight> lights_;
    std::vector<Clip> clips_;
};

}  // namespace eng::meshgen
