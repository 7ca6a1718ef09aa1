/*
 * Turns requests in model space into the local joint rotations that a Pose stores. The limb calls
 * read the pose built so far to find the limb's root and its parent's turn, then solve the two
 * bones as a triangle. Hips and spine must therefore be set before the arms and legs that depend
 * on them; turning them later carries the limbs off their targets.
 */
#include "tools/model_gen/characters/poser.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace model_gen {

namespace {

// The turn that points a rest limb (along -y, front +z) along `dir` with
// its front as close to `front` as the direction allows.
glm::quat aim(const glm::vec3& dir, const glm::vec3& front) {
    // The limb lies along -y, so the y axis is the reversed direction.
    glm::vec3 y = -glm::normalize(dir);
    glm::vec3 z = front - glm::dot(front, y) * y;
    // If front runs along the limb, nothing is left after the projection, so an axis not parallel
    // to y stands in. It need not be perpendicular, hence the second projection below.
    if (glm::length(z) < 1e-5f) z = glm::abs(y.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    z = glm::normalize(z - glm::dot(z, y) * y);
    glm::vec3 x = glm::cross(y, z);
    return glm::quat_cast(glm::mat3(x, y, z));
}

}  // namespace

Poser& Poser::hips(const glm::vec3& pos, const glm::quat& rot) {
    pose_.hips = pos;
    pose_.rot[HIPS] = rot;
    return *this;
}

Poser& Poser::set(Joint j, const glm::quat& local) {
    pose_.rot[j] = local;
    return *this;
}

glm::quat Poser::world_rot(Joint j) const {
    glm::quat q = pose_.rot[j];
    for (int p = Rig::parent(j); p >= 0; p = Rig::parent(static_cast<Joint>(p)))
        q = pose_.rot[p] * q;
    return q;
}

glm::vec3 Poser::world_pos(Joint j) const {
    if (j == HIPS) return pose_.hips;
    auto p = static_cast<Joint>(Rig::parent(j));
    return world_pos(p) + world_rot(p) * rig_.offset[j];
}

glm::vec3 Poser::to_model(Joint j, const glm::vec3& local) const {
    return world_pos(j) + world_rot(j) * local;
}

void Poser::reach(Joint a, Joint b, const glm::vec3& target, const glm::vec3& pole, float l1,
                  float l2, bool bend_is_front) {
    glm::vec3 root = world_pos(a);
    glm::vec3 d = target - root;
    // Stops short of full stretch, so a target out of reach leaves the limb almost straight and
    // pointing at it. Bones of 0.41 and 0.39 give a range of 0.04 to 0.7996.
    float dist = std::clamp(glm::length(d), 0.05f * (l1 + l2), (l1 + l2) * 0.9995f);
    glm::vec3 dir = glm::length(d) > 1e-6f ? glm::normalize(d) : glm::vec3(0, -1, 0);
    glm::vec3 bend = pole - glm::dot(pole, dir) * dir;
    bend = glm::length(bend) > 1e-5f ? glm::normalize(bend) : glm::vec3(0, 0, 1);
    // Law of cosines for the angle at the root. The clamp matters for very near targets: bones of
    // 0.28 and 0.25 at distance 0.0265 give about 1.12, which would make the square root below
    // NaN.
    float cos_a = std::clamp((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1.0f, 1.0f);
    float sin_a = std::sqrt(1 - cos_a * cos_a);
    glm::vec3 upper = dir * cos_a + bend * sin_a;
    glm::vec3 joint = root + upper * l1;
    glm::vec3 lower = glm::normalize(root + dir * dist - joint);

    glm::quat parent = world_rot(static_cast<Joint>(Rig::parent(a)));
    // Knees bend toward the limb's front, elbows away from it, so either
    // limb keeps the rest pose's facing when it hangs straight.
    glm::vec3 front = bend_is_front ? bend : -bend;
    glm::quat upper_world = aim(upper, front);
    pose_.rot[a] = glm::inverse(parent) * upper_world;
    pose_.rot[b] = glm::inverse(upper_world) * aim(lower, front);
}

Poser& Poser::leg(Side side, const glm::vec3& ankle, const glm::quat& foot, const glm::vec3& pole) {
    bool left = side == Side::Left;
    Joint t = left ? THIGH_L : THIGH_R, k = left ? SHIN_L : SHIN_R, f = left ? FOOT_L : FOOT_R;
    reach(t, k, ankle, pole, rig_.thigh, rig_.shin, true);
    // Comes after reach, because it cancels the shin's new turn to keep the foot at its
    // model-space angle.
    pose_.rot[f] = glm::inverse(world_rot(k)) * foot;
    return *this;
}

Poser& Poser::arm(Side side, const glm::vec3& wrist, const glm::vec3& pole) {
    bool left = side == Side::Left;
    Joint u = left ? UPPER_ARM_L : UPPER_ARM_R, f = left ? FOREARM_L : FOREARM_R;
    glm::vec3 p = pole;
    p.x += left ? 0.4f : -0.4f;  // elbows point a little outward
    reach(u, f, wrist, p, rig_.upper_arm, rig_.forearm, false);
    return *this;
}

}  // namespace model_gen
