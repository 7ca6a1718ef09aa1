#pragma once
// Where the sun's shadow maps lie. Each cascade covers one slice of the
// camera's view (from its start to its end distance) with a square map
// whose size does not change as the camera turns, and whose centre moves in
// whole texels, so shadow edges do not crawl while the courier rides.
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/render/aabb.h"
#include "engine/scene/transform3d.h"

namespace eng {

struct ShadowCascade {
    glm::mat4 view_proj{1.0f};  // world to the light's clip space
    float end = 0.0f;           // view distance this cascade covers up to
    float texel = 0.0f;         // world size of one texel
    float depth_range = 1.0f;   // metres from the near to the far plane
    glm::mat4 light_view{1.0f};
    float radius = 0.0f;  // half width of the square, metres
    // Whether a world box may cast into this cascade.
    bool may_cast(const Aabb& box) const;
};

struct CascadeRequest {
    Transform3D camera;  // camera placement (looks along -z)
    float fov_y = 1.0f;  // radians
    float aspect = 1.0f;
    float near = 0.05f;
    glm::vec3 light_dir{0, -1, 0};  // direction the light travels
    std::vector<float> ends;        // end distance of each cascade
    int map_size = 1024;
    float caster_reach = 80.0f;  // how far toward the light casters are looked for
};

std::vector<ShadowCascade> compute_cascades(const CascadeRequest& r);

}  // namespace eng
