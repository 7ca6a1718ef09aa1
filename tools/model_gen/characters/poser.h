#pragma once
// Builds one pose: joints turned directly, or limbs reaching for a point
// with two-bone inverse kinematics (feet on pedals, hands on grips, feet
// planted on the ground while walking).
#include <glm/vec3.hpp>

#include "tools/model_gen/characters/rig.h"

namespace model_gen {

class Poser {
  public:
    explicit Poser(const Rig& rig) : rig_(rig) {}

    // Hips position and turn, in model space.
    Poser& hips(const glm::vec3& pos, const glm::quat& rot = glm::quat(1, 0, 0, 0));
    Poser& set(Joint j, const glm::quat& local);
    // The ankle of that side reaches for `ankle` (model space); the knee
    // bends toward `pole`; the foot ends turned to `foot` in model space.
    Poser& leg(Side side, const glm::vec3& ankle, const glm::quat& foot = glm::quat(1, 0, 0, 0),
               const glm::vec3& pole = {0, 0, 1});
    // The wrist of that side reaches for `wrist`; the elbow bends toward `pole`.
    Poser& arm(Side side, const glm::vec3& wrist, const glm::vec3& pole = {0, -0.3f, -1});

    // Model-space turn and position of a joint with the pose so far.
    glm::quat world_rot(Joint j) const;
    glm::vec3 world_pos(Joint j) const;
    // A point given in a joint's frame, in model space.
    glm::vec3 to_model(Joint j, const glm::vec3& local) const;

    const Pose& pose() const { return pose_; }
    const Rig& rig() const { return rig_; }

  private:
    void reach(Joint a, Joint b, const glm::vec3& target, const glm::vec3& pole, float l1, float l2,
               bool bend_is_front);

    const Rig& rig_;
    Pose pose_;
};

}  // namespace model_gen
