#pragma once
// One police officer: at a fixed post, or walking a patrol route in a loop
// during its hours. The fine itself is People's, since one cooldown holds
// for every officer of the district.
#include <glm/vec3.hpp>

#include "game/core/population_data.h"

namespace eng {
class AnimationPlayer;
class Node3D;
}  // namespace eng

namespace game {

class StreetGround;

class PoliceOfficer {
  public:
    static constexpr float WALK_SPEED = 1.2f;
    static constexpr float REACH = 0.6f;  // m from a route point: on to the next
    static constexpr float TURN_RATE = 5.0f;

    // The officer's character at its post, under `parent`.
    PoliceOfficer(const Officer& entry, eng::Node3D& parent);

    bool patrols() const { return data.behaviour == "patrol"; }
    // A post is always manned; a patrol within its hours.
    bool on_duty(double hour) const;
    // One frame along the patrol route (patrols on duty).
    void walk(float delta, const StreetGround& ground);
    // The whistle, turned to face `who`.
    void whistle_at(glm::vec3 who);
    // Back to the post's own clip once the whistle is done.
    void stand();

    Officer data;
    eng::Node3D* node = nullptr;
    size_t ri = 0;  // next route point
    float heading = 0.0f;

  private:
    eng::AnimationPlayer* anim_ = nullptr;
};

}  // namespace game
