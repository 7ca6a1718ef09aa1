/*
 * Builds up a node tree whose nodes refer to meshes, lights and parents by index into the model's
 * own vectors. The add functions all go through add_node and then fill in the new node's mesh,
 * light or extras. The measuring functions walk the nodes, not the meshes, and skip those whose
 * extras hold a "collision" key. Nothing is removed here, so an index once returned stays valid.
 */
#include "engine/meshgen/model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"

namespace eng::meshgen {

// The name alone decides identity: on a clash the first values are kept, a warning is logged and
// the existing index is returned.
int Model::material(const Material& m) {
    int i = material_index(m.name);
    if (i >= 0) {
        if (!(materials_[i] == m))
            log_warn("meshgen: material '" + m.name + "' registered twice with different values");
        return i;
    }
    materials_.push_back(m);
    return static_cast<int>(materials_.size()) - 1;
}

int Model::material_index(std::string_view name) const {
    for (size_t i = 0; i < materials_.size(); ++i)
        if (materials_[i].name == name) return static_cast<int>(i);
    return -1;
}

int Model::add_node(std::string name, int parent, const glm::vec3& translation,
                    const glm::quat& rotation) {
    Node n;
    n.name = std::move(name);
    n.parent = parent;
    n.translation = translation;
    n.rotation = rotation;
    nodes_.push_back(std::move(n));
    int index = static_cast<int>(nodes_.size()) - 1;
    // The link is stored on both sides, so a change of parent must update both. The parent has to
    // exist already, which puts parents before their children in nodes_.
    if (parent >= 0) nodes_[parent].children.push_back(index);
    return index;
}

int Model::add_mesh_node(std::string name, int parent, MeshBuilder geometry,
                         const glm::vec3& translation, const glm::quat& rotation) {
    // The name is copied here because the mesh below takes the original.
    int n = add_node(name, parent, translation, rotation);
    if (!geometry.empty()) {
        meshes_.push_back({std::move(name), std::move(geometry)});
        nodes_[n].mesh = static_cast<int>(meshes_.size()) - 1;
    }
    return n;
}

int Model::add_light(std::string name, int parent, const glm::vec3& translation,
                     const PointLight& l) {
    int n = add_node(std::move(name), parent, translation);
    lights_.push_back(l);
    nodes_[n].light = static_cast<int>(lights_.size()) - 1;
    return n;
}

int Model::add_collider(std::string name, int parent, MeshBuilder geometry, std::string_view shape,
                        std::string_view body, int layer) {
    int n = add_mesh_node(std::move(name), parent, std::move(geometry));
    Json extras = Json::object();
    // This key is what keeps the node out of triangle_count and bounds.
    extras["collision"] = shape;
    extras["body"] = body;
    // A layer of 0 or less is left out of the extras.
    if (layer > 0) extras["layer"] = layer;
    nodes_[n].extras = std::move(extras);
    return n;
}

int Model::find(std::string_view name) const {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].name == name) return static_cast<int>(i);
    return -1;
}

size_t Model::triangle_count() const {
    size_t n = 0;
    for (const Node& node : nodes_)
        if (node.mesh >= 0 && !node.extras.contains("collision"))
            n += meshes_[node.mesh].geometry.triangle_count();
    return n;
}

// Walks from the node up to its root, putting each parent's matrix on the left so that it applies
// last. A node at x = 1 under a parent at x = 2 with scale 3 has its origin at 1 * 3 + 2 = 5. An
// index of -1 gives the identity.
glm::mat4 Model::global_transform(int i) const {
    glm::mat4 m(1.0f);
    for (int k = i; k >= 0; k = nodes_[k].parent) {
        const Node& n = nodes_[k];
        glm::mat4 local = glm::translate(glm::mat4(1.0f), n.translation) *
                          glm::mat4_cast(n.rotation) * glm::scale(glm::mat4(1.0f), n.scale);
        m = local * m;
    }
    return m;
}

Aabb Model::bounds() const {
    Aabb box;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        if (n.mesh < 0 || n.extras.contains("collision")) continue;
        glm::mat4 m = global_transform(static_cast<int>(i));
        // Every vertex is transformed, not just the corners of a local box, so the result stays
        // tight when nodes are rotated.
        for (const auto& [mat, s] : meshes_[n.mesh].geometry.surfaces())
            for (const glm::vec3& p : s.positions)
                box.add(glm::vec3(m * glm::vec4(p, 1.0f)));
    }
    return box;
}

}  // namespace eng::meshgen
