#pragma once
// Collects flat-shaded triangles grouped by material. Every face gets its
// own vertices and its own normal, so a low-poly model keeps crisp facets,
// and each material becomes one glTF primitive ("merge by material").
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <span>
#include <vector>

namespace eng::meshgen {

struct Aabb {
    glm::vec3 lo{0.0f};
    glm::vec3 hi{0.0f};
    bool empty = true;

    void add(const glm::vec3& p);
    void add(const Aabb& b);
    glm::vec3 size() const { return empty ? glm::vec3(0.0f) : hi - lo; }
    glm::vec3 center() const { return empty ? glm::vec3(0.0f) : (lo + hi) * 0.5f; }
};

// Vertices and triangles of one material.
struct Surface {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> indices;
};

class MeshBuilder {
  public:
    // A planar convex polygon, counter-clockwise when seen from the side its
    // normal points to. Degenerate polygons (zero area) are dropped.
    void face(std::span<const glm::vec3> points, int material);
    void tri(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int material);
    void quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
              int material);
    // Adds a triangle list (three points per triangle) sharing one normal
    // per triangle; used for concave caps that were triangulated.
    void triangles(std::span<const glm::vec3> points, int material);

    // Adds everything of another builder, moved by a transform.
    void append(const MeshBuilder& other, const glm::mat4& transform = glm::mat4(1.0f));
    // Moves every vertex (normals follow).
    void transform(const glm::mat4& m);

    const std::map<int, Surface>& surfaces() const { return surfaces_; }
    size_t triangle_count() const;
    bool empty() const { return surfaces_.empty(); }
    Aabb bounds() const;

  private:
    void add_fan(std::span<const glm::vec3> points, const glm::vec3& normal, int material);

    std::map<int, Surface> surfaces_;
};

}  // namespace eng::meshgen
