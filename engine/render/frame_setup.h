#pragma once
// The per-frame uniform block of a view: camera, lights from far away, the
// sun's shadow cascades, fog, sky and tone mapping values.
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/render/frame_blocks.h"
#include "engine/render/shadow_cascades.h"

namespace eng {

class DirectionalLight3D;
class RenderWorld;
struct Environment;

// The visible directional lights, the sun first: the first visible one
// that casts shadows (null when none does). At most MAX_DIRECTIONAL_LIGHTS.
std::vector<const DirectionalLight3D*> frame_directional_lights(const RenderWorld& world,
                                                                const DirectionalLight3D** sun);

struct FrameInputs {
    const Environment* env = nullptr;
    glm::mat4 view_proj{1.0f};
    glm::vec3 camera_pos{0.0f};
    glm::vec3 camera_forward{0, 0, -1};
    float time = 0.0f;
    std::vector<const DirectionalLight3D*> lights;  // the sun first, if any
    const DirectionalLight3D* sun = nullptr;
    const std::vector<ShadowCascade>* cascades = nullptr;  // empty: no shadow this frame
    int shadow_map_size = 1024;
    glm::vec4 light_grid{0.0f};
};

FrameBlock make_frame_block(const FrameInputs& in);

}  // namespace eng
