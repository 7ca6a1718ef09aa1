#pragma once
// Registration of a node with the nearest RenderWorld above it, done on
// entering the tree and undone on leaving it. Used by every node the
// renderer needs to find (geometry, lights, cameras, occluders).
#include <cstddef>

#include "engine/core/node.h"
#include "engine/scene/render_world.h"

namespace eng {

template <class Self>
class WorldMember {
  public:
    RenderWorld* render_world() const { return world_; }

  protected:
    void join_world(Self* self) {
        leave_world(self);
        world_ = self->template find_service<RenderWorld>();
        if (world_) world_->add(self);
    }
    void leave_world(Self* self) {
        if (world_) world_->remove(self);
        world_ = nullptr;
    }

  private:
    friend class RenderWorld;
    RenderWorld* world_ = nullptr;
    size_t world_slot_ = 0;
};

}  // namespace eng
