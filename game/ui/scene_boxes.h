#pragma once
// Boxes for a scene built in code (the stairwell, the lift cabin): every
// box of one size and material shares one mesh, so the renderer draws the
// repeated parts (steps, edges, balusters, slabs) as one instanced batch.
// No box casts a shadow.
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <tuple>

namespace eng {
class Material;
class Mesh;
class MeshInstance3D;
class Node3D;
}  // namespace eng

namespace game {

class SceneBoxes {
  public:
    // A box of `size` centred at `at` in `parent`, turned by `roll` radians
    // about z.
    eng::MeshInstance3D* add(eng::Node3D& parent, glm::vec3 size, glm::vec3 at,
                             const std::shared_ptr<eng::Material>& material, float roll = 0.0f);

  private:
    using Key = std::tuple<float, float, float, const eng::Material*>;
    std::map<Key, std::shared_ptr<eng::Mesh>> meshes_;
};

}  // namespace game
