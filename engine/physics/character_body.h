#pragma once
// A kinematic body that moves by sweeping its shape through the world and
// sliding along what it meets: floors, walls and ceilings told apart by the
// floor angle, with snapping down onto the floor and a safe margin kept
// around it. Before moving it pushes itself out of anything it overlaps,
// so turning it, swapping to a bigger shape or a kinematic body moved into
// it never leaves it stuck.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/physics/physics_body.h"
#include "engine/physics/physics_query.h"

class btCollisionShape;
class btConvexShape;

namespace eng {

struct SlideCollision : HitTarget {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

struct CharacterSettings {
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    float floor_max_angle = glm::radians(45.0f);
    // How far below the body a floor is looked for and snapped to, while
    // the body was on the floor and is not moving up.
    float floor_snap_length = 0.1f;
    // Kept between the body and everything it touches.
    float safe_margin = 0.02f;
    int max_slides = 6;
    // Standing still on a slope does not slide down it.
    bool floor_stop_on_slope = true;
    // Walls do not lift a body that walks into them from the floor.
    bool floor_block_on_wall = true;
};

class CharacterBody : public PhysicsBody {
  public:
    explicit CharacterBody(LayerBits layer = 1, LayerBits mask = 1);
    ~CharacterBody() override;

    CharacterSettings& settings() { return settings_; }
    const CharacterSettings& settings() const { return settings_; }

    const glm::vec3& velocity() const { return velocity_; }
    void set_velocity(const glm::vec3& v) { velocity_ = v; }

    // Moves by velocity × delta with the one enabled shape (the first, if
    // more are enabled), then leaves in velocity() what remains of it.
    // Returns whether it hit anything. Outside a world it moves freely.
    bool move_and_slide(float delta);

    bool is_on_floor() const { return on_floor_; }
    bool is_on_wall() const { return on_wall_; }
    bool is_on_ceiling() const { return on_ceiling_; }
    const glm::vec3& floor_normal() const { return floor_normal_; }
    const glm::vec3& wall_normal() const { return wall_normal_; }
    // What the last move ran into, in order.
    const std::vector<SlideCollision>& collisions() const { return collisions_; }

  private:
    struct Probe;
    struct Move;
    BodyShape* active_shape();
    const btConvexShape* probe_for(const BodyShape& shape);
    bool is_floor(const glm::vec3& n) const;
    bool is_ceiling(const glm::vec3& n) const;
    void slide(Move& m, glm::vec3 motion);
    void snap_to_floor(Move& m);

    CharacterSettings settings_;
    glm::vec3 velocity_{0.0f};
    bool on_floor_ = false;
    bool on_wall_ = false;
    bool on_ceiling_ = false;
    bool warned_shapes_ = false;
    glm::vec3 floor_normal_{0.0f};
    glm::vec3 wall_normal_{0.0f};
    std::vector<SlideCollision> collisions_;
    std::vector<Probe> probes_;
};

}  // namespace eng
