#pragma once
// A light from far away (the sun; a preview's key and rim lights). It shines
// along its -z axis: turn it with set_rotation_euler({pitch, yaw, 0}).
#include "engine/scene/light3d.h"
#include "engine/scene/world_member.h"

namespace eng {

class DirectionalLight3D : public Light3D, public WorldMember<DirectionalLight3D> {
  public:
    explicit DirectionalLight3D(std::string name = {}) : Light3D(std::move(name)) {}

    // Shadow offsets in shadow-map texels: `shadow_bias` toward the light,
    // `shadow_normal_bias` along the surface normal. Larger values cure
    // stripes on lit faces and let shadows start a little later.
    float shadow_bias = 0.04f;
    float shadow_normal_bias = 1.5f;
    // How dark its shadow is: 1 keeps only the ambient light in the shade,
    // less lets that share of the light through (an overcast sky's soft shade).
    float shadow_strength = 1.0f;
    // Whether the sky draws this light's disc.
    bool show_in_sky = true;

    // The unit direction the light travels in, in world space.
    glm::vec3 direction() const { return -glm::normalize(global_transform().basis[2]); }

    void enter_tree() override {
        Node3D::enter_tree();
        join_world(this);
    }
    void exit_tree() override { leave_world(this); }
};

}  // namespace eng
