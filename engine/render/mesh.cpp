/*
 * Builds triangle surfaces while keeping the mesh's bounds and version in step with its geometry.
 */
#include "engine/render/mesh.h"

#include <glm/geometric.hpp>

namespace eng {

size_t Mesh::add_surface(std::vector<Vertex> vertices, std::vector<uint32_t> indices,
                         std::shared_ptr<Material> material) {
    Surface s;
    if (indices.empty()) {
        // Leftover vertices are not drawn: 8 vertices give 6 indices.
        indices.resize(vertices.size() - vertices.size() % 3);
        for (size_t i = 0; i < indices.size(); ++i)
            indices[i] = static_cast<uint32_t>(i);
    }
    for (const Vertex& v : vertices)
        s.aabb.expand(v.pos);
    s.vertices = std::move(vertices);
    s.indices = std::move(indices);
    s.material = std::move(material);
    aabb_.merge(s.aabb);
    surfaces_.push_back(std::move(s));
    // The version is how GPU copies learn that they are stale.
    ++version_;
    return surfaces_.size() - 1;
}

void Mesh::clear() {
    surfaces_.clear();
    aabb_ = {};
    ++version_;
}

// Leaves the version alone, since materials are not part of the uploaded geometry. An index out of
// range is ignored.
void Mesh::set_surface_material(size_t i, std::shared_ptr<Material> m) {
    if (i < surfaces_.size()) surfaces_[i].material = std::move(m);
}

const std::shared_ptr<Material>& Mesh::surface_material(size_t i) const {
    static const std::shared_ptr<Material> none;
    return i < surfaces_.size() ? surfaces_[i].material : none;
}

// Gives each triangle its own three vertices, so a quad of 4 vertices and 6 indices ends with 6 of
// each. The index list must be filled: an empty one leaves no vertices.
void compute_flat_normals(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
    std::vector<Vertex> out;
    out.reserve(indices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        glm::vec3 n = glm::cross(b.pos - a.pos, c.pos - a.pos);
        float len = glm::length(n);
        // Triangles without area have no direction, so they point up instead of dividing by zero.
        n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
        a.normal = b.normal = c.normal = n;
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
    }
    vertices = std::move(out);
    indices.resize(vertices.size());
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<uint32_t>(i);
}

}  // namespace eng
