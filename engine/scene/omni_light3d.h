#pragma once
// A point light (a street lamp, a headlight). Its light ends at `range`;
// a pixel is lit by the few strongest lights near it, so a street may hold
// many of them.
#include "engine/scene/light3d.h"
#include "engine/scene/world_member.h"

namespace eng {

class OmniLight3D : public Light3D, public WorldMember<OmniLight3D> {
  public:
    explicit OmniLight3D(std::string name = {}) : Light3D(std::move(name)) {}

    // Light falls off with distance and ends smoothly at the range.
    float range = 5.0f;

    void enter_tree() override {
        Node3D::enter_tree();
        join_world(this);
    }
    void exit_tree() override { leave_world(this); }
};

}  // namespace eng
