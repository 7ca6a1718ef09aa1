/*
 * Builds placements from their parts and takes them apart again. Matrices are indexed by column
 * first, so basis[0] is the local x axis.
 */
#include "engine/scene/transform3d.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

Transform3D Transform3D::from_parts(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    glm::mat3 r = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale before the rotation, along the node's own axes.
    r[0] *= scale.x;
    r[1] *= scale.y;
    r[2] *= scale.z;
    return {r, position};
}

Transform3D Transform3D::from_mat4(const glm::mat4& m) {
    return {glm::mat3(m), glm::vec3(m[3])};
}

glm::mat4 Transform3D::to_mat4() const {
    glm::mat4 m(basis);
    m[3] = glm::vec4(origin, 1.0f);
    return m;
}

Transform3D Transform3D::inverse() const {
    glm::mat3 inv = glm::inverse(basis);
    // Solving q = B * p + o for p gives inv(B) * q - inv(B) * o, hence the new origin.
    return {inv, -(inv * origin)};
}

Transform3D Transform3D::looking_at(glm::vec3 eye, glm::vec3 target, glm::vec3 up) {
    glm::vec3 back = eye - target;
    // With eye and target in one place there is no direction to normalize, so the basis stays the
    // identity.
    if (glm::dot(back, back) < 1e-12f) return translation(eye);
    back = glm::normalize(back);
    // Looking straight up or down: any up that is not parallel will do.
    if (std::abs(glm::dot(back, glm::normalize(up))) > 0.9999f) up = {0, 0, 1};
    glm::vec3 right = glm::normalize(glm::cross(up, back));
    glm::vec3 true_up = glm::cross(back, right);
    return {glm::mat3(right, true_up, back), eye};
}

void decompose_basis(const glm::mat3& basis, glm::quat& rotation, glm::vec3& scale) {
    scale = {glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2])};
    // Lengths lose the sign of a mirrored basis. Flipping x leaves a proper rotation for
    // quat_cast, so a scale of (1, -1, 1) comes back as (-1, 1, 1) with a different rotation.
    if (glm::determinant(basis) < 0.0f) scale.x = -scale.x;
    glm::mat3 r = basis;
    for (int i = 0; i < 3; ++i)
        r[i] = scale[i] != 0.0f ? r[i] / scale[i] : glm::vec3(i == 0, i == 1, i == 2);
    rotation = glm::normalize(glm::quat_cast(r));
}

glm::quat quat_from_euler_yxz(glm::vec3 e) {
    glm::quat qy = glm::angleAxis(e.y, glm::vec3(0, 1, 0));
    glm::quat qx = glm::angleAxis(e.x, glm::vec3(1, 0, 0));
    glm::quat qz = glm::angleAxis(e.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first on a vector: roll, then pitch, then yaw.
    return qy * qx * qz;
}

glm::vec3 euler_yxz_from_quat(glm::quat q) {
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; the row-1, column-2 entry is -sin(pitch).
    float m12 = m[2][1];
    glm::vec3 e;
    if (m12 < 0.99999f && m12 > -0.99999f) {
        e.x = std::asin(-m12);
        e.y = std::atan2(m[2][0], m[2][2]);
        e.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put everything into yaw.
        float a = std::atan2(m[1][0], m[0][0]);
        // At a pitch of +90 degrees the matrix holds only yaw minus roll, at -90 only their sum.
        // Yaw 50 and roll 20 at +90 come back as yaw 30 and roll 0, the same rotation.
        e.x = m12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        e.y = m12 < 0 ? a : -a;
        e.z = 0.0f;
    }
    return e;
}

}  // namespace eng
