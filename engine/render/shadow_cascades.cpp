#include "engine/render/shadow_cascades.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

bool ShadowCascade::may_cast(const Aabb& box) const {
    Aabb ls = box.transformed(Transform3D::from_mat4(light_view));
    // The light looks down -z: casters lie from -radius up to the reach
    // toward the light (+z).
    return ls.max.x >= -radius && ls.min.x <= radius && ls.max.y >= -radius && ls.min.y <= radius &&
           ls.max.z >= -radius && ls.min.z <= depth_range - radius;
}

std::vector<ShadowCascade> compute_cascades(const CascadeRequest& r) {
    std::vector<ShadowCascade> out;
    glm::vec3 fwd = -glm::normalize(r.camera.basis[2]);
    float ty = std::tan(r.fov_y * 0.5f), tx = ty * r.aspect;
    glm::vec3 ld = glm::normalize(r.light_dir);
    glm::vec3 light_up = std::abs(ld.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    float start = r.near;
    for (float end : r.ends) {
        // The bounding sphere of the slice: its centre on the view axis at
        // the point equidistant from the near and far corners.
        float k2 = tx * tx + ty * ty;
        float zc = std::min(end, 0.5f * (start + end) * (1.0f + k2));
        float far_r2 = (end - zc) * (end - zc) + end * end * k2;
        float near_r2 = (zc - start) * (zc - start) + start * start * k2;
        float radius = std::sqrt(std::max(far_r2, near_r2));
        radius = std::ceil(radius * 2.0f) * 0.5f;  // steps of 0.5 m keep the size steady
        glm::vec3 centre = r.camera.origin + fwd * zc;

        ShadowCascade c;
        c.end = end;
        c.radius = radius;
        c.texel = 2.0f * radius / static_cast<float>(r.map_size);
        // Light space with its origin at the world origin, then the centre
        // snapped to whole texels in it.
        glm::mat4 rot = glm::lookAt(glm::vec3(0.0f), ld, light_up);
        glm::vec3 lc = glm::vec3(rot * glm::vec4(centre, 1.0f));
        lc.x = std::floor(lc.x / c.texel) * c.texel;
        lc.y = std::floor(lc.y / c.texel) * c.texel;
        glm::mat4 to_centre = glm::translate(glm::mat4(1.0f), -lc);
        c.light_view = to_centre * rot;
        float near_plane = -(radius + r.caster_reach), far_plane = radius;
        c.depth_range = far_plane - near_plane;
        // In light view space z runs from radius + reach (toward the light)
        // down to -radius.
        glm::mat4 proj = glm::ortho(-radius, radius, -radius, radius, near_plane, far_plane);
        c.view_proj = proj * c.light_view;
        out.push_back(c);
        start = end;
    }
    return out;
}

}  // namespace eng
