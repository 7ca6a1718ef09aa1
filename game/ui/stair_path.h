#pragma once
// The courier's way up the stairwell: a polyline from the ground-floor
// landing over every flight and half landing to the spot in front of the
// target floor's door, with the arc length at each point and where each
// floor's stretch begins.
#include <glm/vec3.hpp>
#include <vector>

namespace game {

class StairPath {
  public:
    struct Sample {
        glm::vec3 pos{0.0f};
        glm::vec3 dir{1.0f, 0.0f, 0.0f};
    };

    // The way from floor 1 to floor `floors` (at least 1). A single floor
    // is a single point: the courier stands at the landing.
    explicit StairPath(int floors);

    const std::vector<glm::vec3>& pts() const { return pts_; }
    const std::vector<float>& cum() const { return cum_; }
    const std::vector<size_t>& marks() const { return marks_; }
    float length() const { return cum_.empty() ? 0.0f : cum_.back(); }

    // The point at arc length `d` and the direction of its segment.
    Sample sample(float d) const;
    // The arc length at `progress` floors climbed: each floor's stretch
    // takes one unit, whatever its length; the last floor is the door.
    float distance_at(double progress) const;
    // The floor (1 ... floors) whose level the courier stands on at
    // `progress`: the next floor counts from the top step of its flight,
    // though its stretch goes on to the front of the landing.
    int floor_at(double progress) const;

  private:
    int floors_;
    std::vector<glm::vec3> pts_;
    std::vector<float> cum_;
    std::vector<size_t> marks_;
};

}  // namespace game
