#pragma once
// The ground as the people on foot and on wheels read it: surface codes
// where a stroller may aim and where anyone on foot may step, straight lines
// checked in steps, and the height to stand at. Without a level there is no
// ground to walk on, and heights stay as given.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/level/node_ref.h"

namespace game {

class Level;

// Distance on the ground plane.
float ground_dist(glm::vec3 a, glm::vec3 b);
// Heading (radians, forward (sin h, 0, cos h)) of the ground direction from a to b.
float heading_to(glm::vec3 from, glm::vec3 to);

class StreetGround {
  public:
    // Samples of a straight line are this far apart at most.
    static constexpr float LINE_STEP = 1.5f;

    explicit StreetGround(const Level* level = nullptr);

    // '#' without a level.
    char code(glm::vec3 p) const;
    // Cobblestone, sidewalk, park path: where a stroller picks its goals.
    static bool strollable(char c) { return c == 'c' || c == 's' || c == 'p'; }
    // Those, zebra crossings and grass: where anyone on foot may step.
    static bool passable(char c) { return strollable(c) || c == 'z' || c == 'g'; }
    // floor(length / LINE_STEP) + 1 samples from `from` (included) towards
    // `to` (excluded) are all passable.
    bool walkable(glm::vec3 from, glm::vec3 to) const;
    // `p` at the ground's height (its own height without a level).
    glm::vec3 on_ground(glm::vec3 p) const;

  private:
    NodeRef<const Level> level_;
};

// One step of at most `step` metres on the ground plane from `from` towards
// `to`, never past it; the height is left as it was.
glm::vec3 step_towards(glm::vec3 from, glm::vec3 to, float step);

}  // namespace game
