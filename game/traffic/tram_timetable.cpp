/*
 * Computes the tram's pose from the time alone, keeping no state between calls, so times can be
 * asked in any order.
 */
#include "game/traffic/tram_timetable.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace game {

// Takes the first two points as the ends, so the tram must come with both.
TramTimetable::TramTimetable(const Tram& tram)
    : a(tram.points[0].x, 0.0f, tram.points[0].z),
      b(tram.points[1].x, 0.0f, tram.points[1].z),
      period(tram.period) {}

bool TramTimetable::valid() const {
    return period > 0.0 && std::isfinite(period);
}

TramPose TramTimetable::at(double t) const {
    TramPose pose;
    if (!valid()) return pose;
    // With a period of 60, t = 70 gives pass 1 and x = 10: an odd pass, so the tram has gone 10/26
    // of the way from b to a.
    const double n = std::floor(t / period);
    const double x = t - n * period;
    pose.pass = static_cast<long long>(n);
    const bool back = pose.pass % 2 != 0;
    const glm::vec3 from = back ? b : a, to = back ? a : b;
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    if (len > 0.0f) pose.dir = d / len;
    pose.shown = x < RUN;
    pose.pos = from + d * static_cast<float>(std::min(x / RUN, 1.0));
    return pose;
}

}  // namespace game
