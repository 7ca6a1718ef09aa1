#pragma once
// A node with a render world of its own: everything below it draws into
// that world, not the main one (a preview or a stairwell seen in a panel).
#include "engine/scene/node3d.h"
#include "engine/scene/render_world.h"

namespace eng {

class World3D : public Node3D {
  public:
    explicit World3D(std::string name = {}) : Node3D(std::move(name)) { provide(&world_); }
    RenderWorld& world() { return world_; }

  private:
    RenderWorld world_;
};

}  // namespace eng
