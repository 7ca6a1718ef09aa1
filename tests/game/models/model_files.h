#pragma once
// Reads the generated models for the tests: glTF through the reference
// loader, node lookups, model-space transforms and clip sampling.
#include <tiny_gltf.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace models_test {

struct Loaded {
    std::string path;
    tinygltf::Model gltf;

    int node(const std::string& name) const;
    bool has_node(const std::string& name) const { return node(name) >= 0; }
    int parent(int node) const;
    bool has_material(const std::string& name) const;
    std::vector<float> floats(int accessor) const;
    // The node's model-space transform, with joints posed by `pose` where given.
    glm::mat4 global(int node, const std::map<int, glm::mat4>* pose = nullptr) const;
    glm::mat4 local(int node) const;
    // Model-space points of a node's mesh.
    std::vector<glm::vec3> mesh_points(int node) const;
    const tinygltf::Animation* clip(const std::string& name) const;
    // Local transforms of every animated node at time t of a clip.
    std::map<int, glm::mat4> sample(const tinygltf::Animation& clip, float t) const;
    float clip_length(const tinygltf::Animation& clip) const;
    size_t drawn_triangles() const;
};

// The generated assets folder (the data folder of the game).
std::string assets_dir();
// Loads assets/<rel>; nullopt with a test failure naming what is missing.
std::optional<Loaded> load_model(const std::string& rel);
// The catalogue, or nullopt with a clear failure.
std::optional<eng::Json> load_catalog();

}  // namespace models_test
