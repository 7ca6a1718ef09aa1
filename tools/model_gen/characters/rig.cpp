/*
 * Defines the skeleton's hierarchy, proportions and pose arithmetic. make_rig computes rest
 * offsets from size and width, and add_joints then creates one node per joint and stores its index
 * in the rig. Both the node creation here and the chain walks in Poser rely on parent, where -1
 * marks the top.
 */
#include "tools/model_gen/characters/rig.h"

namespace model_gen {

int Rig::parent(Joint j) {
    switch (j) {
        case HIPS:
            return -1;
        case SPINE:
            return HIPS;
        case HEAD:
            return SPINE;
        case UPPER_ARM_L:
            return SPINE;
        case FOREARM_L:
            return UPPER_ARM_L;
        case HAND_L:
            return FOREARM_L;
        case UPPER_ARM_R:
            return SPINE;
        case FOREARM_R:
            return UPPER_ARM_R;
        case HAND_R:
            return FOREARM_R;
        case THIGH_L:
            return HIPS;
        case SHIN_L:
            return THIGH_L;
        case FOOT_L:
            return SHIN_L;
        case THIGH_R:
            return HIPS;
        case SHIN_R:
            return THIGH_R;
        case FOOT_R:
            return SHIN_R;
        case JOINT_COUNT:
            break;
    }
    return -1;
}

const char* Rig::name(Joint j) {
    // Listed in the order of the Joint enum, which indexes it; a joint added there needs its name
    // at the same place here.
    static const char* NAMES[JOINT_COUNT] = {"hips",      "spine",   "head",        "upper_arm_l",
                                             "forearm_l", "hand_l",  "upper_arm_r", "forearm_r",
                                             "hand_r",    "thigh_l", "shin_l",      "foot_l",
                                             "thigh_r",   "shin_r",  "foot_r"};
    return NAMES[j];
}

Rig make_rig(float s, float width) {
    Rig r;
    r.s = s;
    r.width = width;
    r.thigh = 0.41f * s;
    r.shin = 0.39f * s;
    r.ankle = 0.07f * s;
    r.upper_arm = 0.28f * s;
    r.forearm = 0.25f * s;
    r.offset[SPINE] = {0, 0.06f * s, 0};
    r.offset[HEAD] = {0, 0.50f * s, 0};
    r.offset[UPPER_ARM_L] = {0.215f * s * width, 0.44f * s, 0};
    r.offset[UPPER_ARM_R] = {-0.215f * s * width, 0.44f * s, 0};
    r.offset[FOREARM_L] = r.offset[FOREARM_R] = {0, -r.upper_arm, 0};
    r.offset[HAND_L] = r.offset[HAND_R] = {0, -r.forearm, 0};
    r.offset[THIGH_L] = {0.1f * s * width, -0.04f * s, 0};
    r.offset[THIGH_R] = {-0.1f * s * width, -0.04f * s, 0};
    r.offset[SHIN_L] = r.offset[SHIN_R] = {0, -r.thigh, 0};
    r.offset[FOOT_L] = r.offset[FOOT_R] = {0, -r.shin, 0};
    // Set last, because hip_height reads the thigh offset and the leg lengths filled in above. At
    // size 1 it gives 0.04 + 0.41 + 0.39 + 0.07 = 0.91, which puts the soles at y 0.
    r.offset[HIPS] = {0, r.hip_height(), 0};
    return r;
}

void add_joints(eng::meshgen::Model& m, Rig& rig) {
    // Works in one pass because the enum lists each parent before its children, so rig.node[p] is
    // already filled.
    for (int j = 0; j < JOINT_COUNT; ++j) {
        int p = Rig::parent(static_cast<Joint>(j));
        rig.node[j] =
            m.add_node(Rig::name(static_cast<Joint>(j)), p < 0 ? -1 : rig.node[p], rig.offset[j]);
    }
}

Pose mix(const Pose& a, const Pose& b, float t) {
    Pose p;
    // t is not clamped: 0 gives a, 1 gives b, and values outside that range carry the hips past
    // either pose.
    p.hips = a.hips + (b.hips - a.hips) * t;
    for (int j = 0; j < JOINT_COUNT; ++j)
        p.rot[j] = glm::slerp(a.rot[j], b.rot[j], t);
    return p;
}

glm::quat euler(float pitch, float yaw, float roll) {
    // The rightmost factor acts on a vector first, so roll is applied about the joint's own axis
    // before pitch and yaw.
    return glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0)) *
           glm::angleAxis(roll, glm::vec3(0, 0, 1));
}

}  // namespace model_gen
