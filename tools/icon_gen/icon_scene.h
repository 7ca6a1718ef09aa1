#pragma once
// One garage picture: a model on a turntable angle under the garage's key,
// rim and ambient light, framed as the garage frames its preview.
#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/scene/world3d.h"

namespace icon_gen {

class IconScene {
  public:
    // False when the model cannot be loaded.
    bool build(const std::string& model_path, bool is_vehicle);
    void set_background(const glm::vec3& colour);

    eng::SceneTree& tree() { return tree_; }
    eng::World3D& world() { return *world_; }

  private:
    eng::SceneTree tree_;
    eng::World3D* world_ = nullptr;
};

}  // namespace icon_gen
