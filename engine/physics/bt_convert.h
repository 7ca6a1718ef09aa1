#pragma once
// Conversions between the engine's glm types and Bullet's. Bullet is built
// in single precision here, so these are plain copies.
#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>

namespace eng {

inline btVector3 to_bt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 to_glm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Bullet's basis is row-major, glm's column-major: the columns of `basis`
// become the basis vectors of the Bullet matrix.
inline btMatrix3x3 to_bt(const glm::mat3& m) {
    return {m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]};
}
inline glm::mat3 to_glm(const btMatrix3x3& m) {
    return glm::mat3(to_glm(m.getColumn(0)), to_glm(m.getColumn(1)), to_glm(m.getColumn(2)));
}

// Bullet transforms are rigid. A node's transform may carry scale, which is
// split off here (column lengths) so that shapes can be scaled instead.
inline btTransform to_bt_rigid(const glm::mat4& m, glm::vec3* scale = nullptr) {
    glm::vec3 cols[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
    glm::vec3 s(glm::length(cols[0]), glm::length(cols[1]), glm::length(cols[2]));
    glm::mat3 basis;
    for (int i = 0; i < 3; ++i)
        basis[i] = s[i] > 1e-12f ? cols[i] / s[i] : glm::vec3(0.0f);
    if (scale) *scale = s;
    return btTransform(to_bt(basis), to_bt(glm::vec3(m[3])));
}
inline glm::mat4 to_glm(const btTransform& t) {
    glm::mat4 m(to_glm(t.getBasis()));
    m[3] = glm::vec4(to_glm(t.getOrigin()), 1.0f);
    return m;
}

}  // namespace eng
