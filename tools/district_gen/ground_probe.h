#pragma once
// Heights read off a model's own triangles: everything facing up at a
// ground point, as the courier's feet or a ray from above would find it.
// The self-check uses it on the written ground model, so a point that the
// grid puts on the ground but the model does not is caught.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/meshgen/model.h"

namespace district_gen {

class GroundProbe {
  public:
    // The triangles of the model's drawn meshes, or of its collision shapes.
    GroundProbe(const eng::meshgen::Model& model, bool collision);

    // Of the surfaces over or under p, the height of the one nearest to
    // p's own height; nothing where the model has no ground at all.
    std::optional<float> nearest_surface(const glm::vec3& p) const;
    size_t triangle_count() const { return tris_.size(); }

  private:
    struct Tri {
        glm::vec3 a, b, c;
    };
    static constexpr float BUCKET = 4.0f;
    std::vector<int>& bucket(int bx, int bz);

    std::vector<Tri> tris_;
    glm::vec2 lo_{0.0f};
    int bw_ = 0, bh_ = 0;
    std::vector<std::vector<int>> buckets_;
};

}  // namespace district_gen
