#pragma once
// The tram's timetable: at the start of every period it runs the track
// from one end to the other in a straight line, the other way round in the
// next period, and is away for the rest of each period.
#include <glm/vec3.hpp>

#include "game/core/layout_data.h"

namespace game {

struct TramPose {
    bool shown = false;
    glm::vec3 pos{0.0f};
    glm::vec3 dir{0.0f, 0.0f, 1.0f};  // of travel
    long long pass = 0;               // the period's number, from 0
};

class TramTimetable {
  public:
    static constexpr double RUN = 26.0;  // seconds on the track per pass

    // The track ends at height 0.
    explicit TramTimetable(const Tram& tram);

    // A period that is not above 0 cannot be timed.
    bool valid() const;
    TramPose at(double t) const;

    glm::vec3 a{0.0f}, b{0.0f};
    double period = 0.0;
};

}  // namespace game
