#pragma once
// One traffic lane: a polyline on the ground that cars follow by arc
// length. Lengths are summed once, so placing a car is a short walk over
// the segments, never a route search.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "game/core/layout_data.h"

namespace game {

// Where a lane puts something: a ground point (y 0) and the unit direction
// of the segment it lies on.
struct LanePoint {
    glm::vec3 pos{0.0f};
    glm::vec3 dir{0.0f, 0.0f, 1.0f};
};

class Lane {
  public:
    // Segments shorter than this count as this long, so a doubled point
    // neither divides by zero nor gives a car no direction.
    static constexpr float MIN_SEGMENT = 0.001f;

    // The file's points at height 0; a looping lane gets its first point
    // again at the end, closing it.
    explicit Lane(const TrafficPath& path);

    const std::vector<glm::vec3>& pts() const { return pts_; }
    // Length travelled at each point, from 0.
    const std::vector<float>& cum() const { return cum_; }
    float len() const { return len_; }
    bool loop() const { return loop_; }

    // Arc length taken into [0, len): every lane wraps, so a car leaving the
    // end of an open lane comes back at its start.
    float wrap(float s) const;
    // How far `to` lies ahead of `from` along the lane, in [0, len).
    float ahead(float from, float to) const { return wrap(to - from); }
    // The shorter way between two arc lengths, either direction.
    float apart(float a, float b) const;
    LanePoint at(float s) const;

  private:
    std::vector<glm::vec3> pts_;
    std::vector<float> cum_;
    float len_ = 0.0f;
    bool loop_ = false;
};

// The ground-plane (x, z) of a point.
inline glm::vec2 ground(glm::vec3 p) {
    return {p.x, p.z};
}

}  // namespace game
