#pragma once
// The Old Town as the game builds it (level, door plates, house numbers),
// held at one hour of the district's own light and seen through a camera
// placed by hand: the stage the game's pictures are taken on.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/world3d.h"

namespace game {
class DayNight;
class Level;
}  // namespace game

namespace picture_gen {

// Someone (a character model and its clip) or a vehicle (a vehicle kind,
// no clip) standing on the ground at `pos`, turned by `yaw` degrees.
struct Figure {
    std::string model, anim;
    glm::vec3 pos{0.0f};
    float yaw = 0.0f;
};

struct Look {
    glm::vec3 eye{0.0f}, target{0.0f};
    float fov = 50.0f;  // vertical, degrees
    double hour = 12.0;
    bool lamps = false;  // lit whatever the hour
    // How much darker the corners are than the middle (0 ... 1), so what
    // the screen puts in the middle stands out.
    float vignette = 0.0f;
    std::vector<Figure> figures;
};

class CityView {
  public:
    // The district `Game` has loaded, at `quality`. False when it cannot be
    // played.
    bool build(int quality);
    // Points the camera, sets the clock, lights the lamps near the target
    // and puts the look's figures in place of the last look's.
    void look(const Look& l);

    eng::SceneTree& tree() { return tree_; }
    eng::World3D& world() { return *world_; }
    game::Level& level() { return *level_; }

  private:
    eng::SceneTree tree_;
    eng::PhysicsWorld physics_;
    eng::World3D* world_ = nullptr;
    game::Level* level_ = nullptr;
    game::DayNight* day_ = nullptr;
    eng::Camera3D* camera_ = nullptr;
    eng::Node3D* figures_ = nullptr;
};

}  // namespace picture_gen
