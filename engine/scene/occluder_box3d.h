#pragma once
// A solid box that hides what is behind it (a building's core). The
// renderer skips geometry that lies wholly behind near occluders.
#include <glm/vec3.hpp>

#include "engine/scene/node3d.h"
#include "engine/scene/world_member.h"

namespace eng {

class OccluderBox3D : public Node3D, public WorldMember<OccluderBox3D> {
  public:
    explicit OccluderBox3D(std::string name = {}, glm::vec3 size = glm::vec3(1.0f))
        : Node3D(std::move(name)), size(size) {}

    glm::vec3 size;  // centred on the node's origin

    void enter_tree() override {
        Node3D::enter_tree();
        join_world(this);
    }
    void exit_tree() override { leave_world(this); }
};

}  // namespace eng
