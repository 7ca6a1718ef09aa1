/*
 * Derives the view and projection from the node's placement and converts between world points and
 * viewport pixels in both directions. The conversions start from view_transform(), so picking and
 * drawing agree on the offsets and ignore scale. Being current is a state of the render world; the
 * camera just remembers that it asked.
 */
#include "engine/scene/camera3d.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

void Camera3D::make_current() {
    // Remembered so that a call made before the camera has a world takes effect in enter_tree().
    // It stays set, so entering a tree again claims the world again.
    want_current_ = true;
    if (render_world()) render_world()->set_camera(this);
}

bool Camera3D::is_current() const {
    return render_world() && render_world()->camera() == this;
}

void Camera3D::enter_tree() {
    Node3D::enter_tree();
    join_world(this);
    if (want_current_ && render_world()) render_world()->set_camera(this);
}

Transform3D Camera3D::view_transform() const {
    Transform3D t = global_transform();
    glm::vec3 right = glm::normalize(t.basis[0]), up = glm::normalize(t.basis[1]);
    t.origin += right * h_offset + up * v_offset;
    // Scale of the parents must not squash the view.
    t.basis = glm::mat3(right, up, glm::normalize(t.basis[2]));
    return t;
}

glm::mat4 Camera3D::view_matrix() const {
    return view_transform().inverse().to_mat4();
}

glm::mat4 Camera3D::projection_matrix(float aspect) const {
    return glm::perspective(glm::radians(fov), aspect, near, far);
}

glm::vec2 Camera3D::unproject_position(glm::vec3 world, glm::vec2 size) const {
    glm::vec4 clip =
        projection_matrix(size.x / std::max(size.y, 1.0f)) * view_matrix() * glm::vec4(world, 1);
    // A point in the camera's own plane has no projection; the zero result avoids dividing by
    // zero.
    if (clip.w == 0.0f) return {0, 0};
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Pixel y grows downward while ndc y grows upward, hence the flip: ndc (0, 1) is the middle of
    // the top edge.
    return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y};
}

bool Camera3D::is_position_behind(glm::vec3 world) const {
    Transform3D t = view_transform();
    // Depth is measured along the view axis, so points between the camera and the near plane count
    // as behind too.
    return glm::dot(world - t.origin, -t.basis[2]) <= near;
}

glm::vec3 Camera3D::project_ray_origin(glm::vec2 pixel, glm::vec2 size) const {
    glm::vec3 dir = project_ray_normal(pixel, size);
    Transform3D t = view_transform();
    float along = glm::dot(dir, -t.basis[2]);
    // A slanted ray travels farther to reach the near plane: at 60 degrees off the axis, `along`
    // is 0.5 and the distance is twice `near`.
    return t.origin + dir * (near / std::max(along, 1e-6f));
}

glm::vec3 Camera3D::project_ray_normal(glm::vec2 pixel, glm::vec2 size) const {
    float aspect = size.x / std::max(size.y, 1.0f);
    float ty = std::tan(glm::radians(fov) * 0.5f);
    glm::vec2 ndc((pixel.x / size.x) * 2.0f - 1.0f, 1.0f - (pixel.y / size.y) * 2.0f);
    // On the plane one unit ahead, half the picture's height is tan(fov / 2). With fov 90 and
    // aspect 2, the middle of the right edge is (2, 0, -1).
    glm::vec3 local(ndc.x * ty * aspect, ndc.y * ty, -1.0f);
    return glm::normalize(view_transform().basis * local);
}

}  // namespace eng
