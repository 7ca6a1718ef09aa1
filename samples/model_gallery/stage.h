#pragma once
// One picture of the gallery: a world with daylight, models placed on a
// ground plate, and a camera that frames them.
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/aabb.h"
#include "engine/scene/node3d.h"
#include "engine/scene/world3d.h"

namespace gallery {

class Stage {
  public:
    Stage();

    // Places assets/<path> at `pos` turned by `yaw` (radians); nullptr if the
    // model cannot be loaded.
    eng::Node3D* place(const std::string& path, const glm::vec3& pos, float yaw = 0.0f);
    // Shows the clip at time t, frozen there.
    static void pose(eng::Node3D* model, const std::string& clip, float t);
    // Hides every "ACC_" and "HELD_" node except those named in `keep`, as
    // the game makes its characters.
    static void dress(eng::Node3D* model, const std::vector<std::string>& keep);

    // Points the camera at everything placed, from the given direction.
    void frame(float yaw_deg, float pitch_deg, float fov_deg = 35.0f);

    eng::SceneTree& tree() { return tree_; }
    eng::World3D& world() { return *world_; }

  private:
    eng::SceneTree tree_;
    eng::World3D* world_ = nullptr;
    eng::Aabb bounds_;
};

}  // namespace gallery
