#pragma once
// A rigid placement with scale: a 3x3 basis (columns are the local x, y, z
// axes in the parent's space) and an origin. Kept apart from glm::mat4 so
// that physics and animation code can read the basis and origin directly.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace eng {

struct Transform3D {
    glm::mat3 basis{1.0f};
    glm::vec3 origin{0.0f};

    static Transform3D from_parts(glm::vec3 position, glm::quat rotation, glm::vec3 scale);
    static Transform3D from_mat4(const glm::mat4& m);
    static Transform3D translation(glm::vec3 offset) { return {glm::mat3(1.0f), offset}; }

    glm::mat4 to_mat4() const;
    // Maps a point (with the origin) or a direction (basis only).
    glm::vec3 xform(glm::vec3 p) const { return basis * p + origin; }
    glm::vec3 xform_dir(glm::vec3 d) const { return basis * d; }
    // Full inverse; safe with non-uniform scale.
    Transform3D inverse() const;
    // A transform at `eye` whose -z axis points at `target` (cameras, lights).
    static Transform3D looking_at(glm::vec3 eye, glm::vec3 target, glm::vec3 up = {0, 1, 0});

    Transform3D operator*(const Transform3D& o) const {
        return {basis * o.basis, basis * o.origin + origin};
    }
    bool operator==(const Transform3D&) const = default;
};

// Splits a basis into rotation and scale (scale signs stay positive except
// where the basis mirrors, which flips x).
void decompose_basis(const glm::mat3& basis, glm::quat& rotation, glm::vec3& scale);

// Euler angles in the order used for cameras and yaws: yaw about y first,
// then pitch about x, then roll about z (R = Ry * Rx * Rz).
glm::quat quat_from_euler_yxz(glm::vec3 euler);
glm::vec3 euler_yxz_from_quat(glm::quat q);

}  // namespace eng
