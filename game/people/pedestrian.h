#pragma once
// One pedestrian of the district: the file's entry, and while it is out,
// its character, where it is heading and how long it still idles.
// Wanderers stroll between random spots on the pavements around home and
// wait for the courier rather than walk into it.
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/random.h"
#include "game/core/population_data.h"

namespace eng {
class AnimationPlayer;
class Node3D;
}  // namespace eng

namespace game {

class StreetGround;

class Pedestrian {
  public:
    static constexpr float WALK_SPEED = 1.1f;
    static constexpr float ARRIVED = 0.5f;      // m from the target: there
    static constexpr float COURIER_GAP = 0.9f;  // waits rather than step closer
    static constexpr float TURN_RATE = 6.0f;
    static constexpr int GOAL_TRIES = 6;
    // Above this rain sitters and photographers stay in.
    static constexpr float HEAVY_RAIN = 0.6f;

    Pedestrian(const Npc& entry, eng::Rng& rng);

    bool in_schedule(double hour) const;
    // A sitter or photographer: heavy rain keeps it in.
    bool fair_weather() const;
    bool wanders() const { return data.behaviour == "wander"; }

    // Puts a new character of its model at home under `parent`, back to
    // its first pose; despawn frees it.
    void spawn(eng::Node3D& parent);
    void despawn();

    // One frame of strolling (spawned wanderers only). `courier` is the
    // courier's position, none when there is none.
    void wander(float delta, const StreetGround& ground, std::optional<glm::vec3> courier,
                eng::Rng& rng);

    Npc data;
    eng::Node3D* node = nullptr;
    glm::vec3 home{0.0f};
    glm::vec3 target{0.0f};
    float t = 0.0f;  // seconds of idling left
    float heading = 0.0f;

  private:
    void pick_goal(const StreetGround& ground, eng::Rng& rng);

    eng::AnimationPlayer* anim_ = nullptr;
};

}  // namespace game
