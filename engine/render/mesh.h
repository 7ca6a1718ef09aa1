#pragma once
// Mesh data in memory: surfaces of triangles, each with its material. No GL
// here, so models load and level code runs in headless mode too; the
// renderer uploads a mesh when it first draws it and again whenever its
// version changes (a mesh rebuilt every refresh, like a route ribbon).
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/aabb.h"

namespace eng {

class Material;

struct Vertex {
    glm::vec3 pos{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::u8vec4 color{255, 255, 255, 255};  // multiplies the albedo
};

struct Surface {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle
    std::shared_ptr<Material> material;
    Aabb aabb;
};

class Mesh {
  public:
    explicit Mesh(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }

    // Adds a surface and returns its index. Empty index lists draw the
    // vertices in order.
    size_t add_surface(std::vector<Vertex> vertices, std::vector<uint32_t> indices,
                       std::shared_ptr<Material> material = nullptr);
    void clear();
    size_t surface_count() const { return surfaces_.size(); }
    const Surface& surface(size_t i) const { return surfaces_[i]; }
    const std::vector<Surface>& surfaces() const { return surfaces_; }
    void set_surface_material(size_t i, std::shared_ptr<Material> m);
    const std::shared_ptr<Material>& surface_material(size_t i) const;

    // Bounds of every surface, in the mesh's own space.
    const Aabb& aabb() const { return aabb_; }
    // Changes whenever the geometry changes.
    uint64_t version() const { return version_; }

  private:
    std::string name_;
    std::vector<Surface> surfaces_;
    Aabb aabb_;
    uint64_t version_ = 1;
};

// Face normals for a triangle list (each triangle's vertices get the
// triangle's normal): the flat look of low-poly models.
void compute_flat_normals(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices);

}  // namespace eng
