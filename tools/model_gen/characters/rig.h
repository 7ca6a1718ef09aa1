#pragma once
// The jointed body every character shares: rigid parts hang under joint
// nodes, and clips turn the joints. Limbs hang along -y from their joint in
// the rest pose, the body faces +z, +x is the character's left.
#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/meshgen/model.h"

namespace model_gen {

enum Joint {
    HIPS,
    SPINE,
    HEAD,
    UPPER_ARM_L,
    FOREARM_L,
    HAND_L,
    UPPER_ARM_R,
    FOREARM_R,
    HAND_R,
    THIGH_L,
    SHIN_L,
    FOOT_L,
    THIGH_R,
    SHIN_R,
    FOOT_R,
    JOINT_COUNT
};

enum class Side { Left, Right };

struct Rig {
    float s = 1.0f;                               // overall size; 1 is a 1.72 m adult
    float width = 1.0f;                           // build: shoulders and hips
    std::array<glm::vec3, JOINT_COUNT> offset{};  // rest translation from the parent joint
    std::array<int, JOINT_COUNT> node{};          // node of each joint in the model

    float thigh = 0, shin = 0, ankle = 0, upper_arm = 0, forearm = 0;
    float hip_height() const { return -offset[THIGH_L].y + thigh + shin + ankle; }

    static int parent(Joint j);
    static const char* name(Joint j);
};

Rig make_rig(float size, float width);
// Adds the joint nodes to a model (hips at the top level) and records them.
void add_joints(eng::meshgen::Model& m, Rig& rig);

// A body pose: where the hips are and how every joint is turned.
struct Pose {
    glm::vec3 hips{0.0f};
    std::array<glm::quat, JOINT_COUNT> rot;
    Pose() { rot.fill(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }
};

// Per-joint blend (linear for the hips, shortest-arc for the joints).
Pose mix(const Pose& a, const Pose& b, float t);

// Turns in joint space: yaw about y, then pitch about x, then roll about z.
glm::quat euler(float pitch, float yaw = 0.0f, float roll = 0.0f);

}  // namespace model_gen
