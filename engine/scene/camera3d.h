#pragma once
// A perspective camera looking along its -z axis. The view offsets move the
// picture sideways and up in the camera's own plane (shake) without turning it.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/node3d.h"
#include "engine/scene/world_member.h"

namespace eng {

// A far blur: sharp up to `far_distance` metres, fully blurred
// `far_transition` metres beyond; `amount` sets how wide the blur spreads
// (a share of the picture's height).
struct DepthOfField {
    bool far_enabled = false;
    float far_distance = 10.0f;
    float far_transition = 5.0f;
    float amount = 0.1f;
};

class Camera3D : public Node3D, public WorldMember<Camera3D> {
  public:
    explicit Camera3D(std::string name = {}) : Node3D(std::move(name)) {}

    float fov = 70.0f;  // vertical, degrees
    float near = 0.05f;
    float far = 1000.0f;
    float h_offset = 0.0f;
    float v_offset = 0.0f;
    // Drawn only where the quality level allows it (effect_budget()).
    DepthOfField dof;

    // Makes this the camera its world draws with.
    void make_current();
    bool is_current() const;

    // The camera's placement with the view offsets applied.
    Transform3D view_transform() const;
    glm::mat4 view_matrix() const;
    glm::mat4 projection_matrix(float aspect) const;
    // Where a world point lands in a viewport of `size` pixels (origin at
    // the top left); check is_position_behind first.
    glm::vec2 unproject_position(glm::vec3 world, glm::vec2 size) const;
    bool is_position_behind(glm::vec3 world) const;
    // The ray through a pixel: origin on the near plane and unit direction.
    glm::vec3 project_ray_origin(glm::vec2 pixel, glm::vec2 size) const;
    glm::vec3 project_ray_normal(glm::vec2 pixel, glm::vec2 size) const;

    void enter_tree() override;
    void exit_tree() override { leave_world(this); }

  private:
    bool want_current_ = false;
};

}  // namespace eng
