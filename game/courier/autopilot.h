#pragma once
// The courier's autopilot: the hands that ride a list of route points for
// the developer harnesses (the soak, the autotest, the trailer). It steers
// at a point a little way ahead along the route, so that it keeps to the
// route's line and takes a corner round the corner point rather than
// straight at the point after it (a route hugs the inside of a bend, and
// the straight line from before a corner to the next one crosses the
// sidewalk); it eases off the throttle ahead of a corner, so that the
// turn fits, and ahead of the last point, so that the ride ends there
// rather than a braking distance beyond; and when the way on lies behind
// it with ground it may not enter before its nose (a car that drove up to
// the kerb), it backs out first, the wheel turned so that the nose swings
// toward the way on.
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace game {

// How fast a ridden vehicle turns, radians a second at full lock, at
// `speed` (m/s): quick at a walking pace, slower at speed, a car's steering
// a fifth slower than a two-wheeler's, and near standstill only as far as
// the wheels roll.
float turn_rate(float speed, bool car);

struct AutopilotRide {
    glm::vec3 at{0.0f};
    float heading = 0.0f;  // radians; forward is (sin, 0, cos)
    float speed = 0.0f;    // signed, along the heading
    float top = 0.0f;      // the top speed on the ground under it, m/s
    // How fast easing off the throttle sheds speed, m/s².
    float ease = 1.0f;
    bool car = false;
    // How far ahead (behind, reversing) the vehicle stops for ground it may
    // not enter, and whether it may enter the ground at a point; none:
    // everywhere.
    float ban_look = 0.0f;
    std::function<bool(glm::vec3)> may_enter;
};

struct AutopilotStick {
    float x = 0.0f;  // right − left
    float y = 0.0f;  // forward − back
};

class Autopilot {
  public:
    // The last point is reached this close; a corner once the courier is
    // within the look ahead of it and level with it, seen along the leg
    // after it.
    static constexpr float DROP = 2.2f;
    // How far ahead along the route it steers at: this at a walking pace,
    // farther at speed, where a short look would swing it from side to side.
    static constexpr float LOOK = DROP;
    static constexpr float LOOK_PER_SPEED = 0.5f;  // s
    // The most a turn may take before and after its corner point (the
    // tangent length of its arc).
    static constexpr float CORNER_ROOM = 3.0f;
    // Arriving at the last point, and the slowest it takes a corner, m/s.
    static constexpr float ARRIVE = 2.0f;
    // Ground it may not enter is looked for this much beyond where the
    // vehicle stops for it, this far ahead in time.
    static constexpr float NOSE_ROOM = 0.3f;  // m
    static constexpr float FORESIGHT = 0.5f;  // s
    // Backing out: no wheel keeps the nose clear, with the way on this far
    // off the nose or more, starts it...
    static constexpr float BACK_FROM = 0.6f;  // rad
    // ...at below this speed forward (faster, it brakes first), and it
    // lasts until the way on is this close to the nose or the nose may
    // swing round toward it, the ground behind is closed, or this long.
    static constexpr float BACK_BELOW = 4.5f;    // m/s
    static constexpr float BACK_UNTIL = 0.35f;   // rad
    static constexpr double BACK_LONGEST = 3.0;  // s

    // Drops the points reached from the front of `route` and gives the
    // stick for this tick (the wheel toward the point the look ahead
    // along the route); `throttle` scales the forward push (a rider who
    // takes it easy). An empty route gives no input.
    AutopilotStick drive(std::vector<glm::vec3>& route, const AutopilotRide& ride, double delta,
                         float throttle = 1.0f);
    bool backing() const { return back_left_ > 0.0; }

    // The fastest a corner that turns by `angle` radians can be ridden so
    // that the tightest turn at that speed fits within CORNER_ROOM of the
    // corner point; never below ARRIVE, and `top` on the straight.
    static float corner_speed(float angle, bool car, float top);

    // The speed to ride at now: no more than the turn onto the line of the
    // route allows, and the lowest that, braking by easing off, still comes
    // down to each coming corner's speed (and to ARRIVE at the last point)
    // by the time that corner is reached.
    static float speed_for(const std::vector<glm::vec3>& route, const AutopilotRide& ride);
    // The point `look` metres along the route from the courier: along the
    // straight line to the first point, then along the legs after it; the
    // last point when the route is shorter.
    static glm::vec3 aim(const std::vector<glm::vec3>& route, glm::vec3 at, float look);

  private:
    static glm::vec3 ahead(const AutopilotRide& ride, float heading, float metres);
    // Whether, riding on with the wheel at `wheel`, the point NOSE_ROOM
    // beyond where the vehicle stops for closed ground stays on ground it
    // may enter over the next FORESIGHT seconds.
    static bool nose_clear(const AutopilotRide& ride, float wheel);

    double back_left_ = 0.0;  // seconds of backing out left
};

}  // namespace game
