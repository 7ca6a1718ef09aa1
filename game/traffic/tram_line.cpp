/*
 * Puts the tram body at the timetable's pose for the given time and reports whether the bell rings
 * and the courier is hit. It remembers the pass number, the bell and the hidden state between
 * updates, so one-off actions are not repeated.
 */
#include "game/traffic/tram_line.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "game/traffic/lane.h"

namespace game {

TramLine::TramLine(const TramTimetable& timetable, TrafficVehicle* body)
    : timetable_(timetable), body_(body) {
    body_->set_visible(false);
    body_->put(timetable_.a - glm::vec3(0.0f, AWAY_DEPTH, 0.0f), 0.0f);
    away_ = true;
}

bool TramLine::touches(const TramPose& pose, glm::vec2 courier) const {
    const glm::vec2 o = courier - ground(pose.pos);
    const glm::vec2 d = ground(pose.dir);
    // Splits the offset into parts along and across the track; a touch needs under 7.5 m (14 / 2 +
    // 0.5) and under 1.75 m (2.5 / 2 + 0.5).
    const float along = std::abs(glm::dot(o, d));
    const float side = std::abs(d.x * o.y - d.y * o.x);
    return along < BOX.z * 0.5f + TOUCH && side < BOX.x * 0.5f + TOUCH;
}

TramStep TramLine::update(double t, std::optional<glm::vec2> courier) {
    TramStep step;
    const TramPose pose = timetable_.at(t);
    if (pose.pass != pass_) {
        pass_ = pose.pass;
        rang_ = false;
    }
    if (!pose.shown) {
        rang_ = false;
        // Already parked, so the body is not moved again on every hidden tick.
        if (away_) return step;
        away_ = true;
        body_->set_visible(false);
        body_->put(pose.pos - glm::vec3(0.0f, AWAY_DEPTH, 0.0f), yaw_of(pose.dir));
        return step;
    }
    away_ = false;
    body_->set_visible(true);
    body_->put(pose.pos, yaw_of(pose.dir));
    if (!courier) return step;
    const float d = glm::distance(ground(pose.pos), *courier);
    if (d < BELL_WITHIN && !rang_) {
        rang_ = true;
        step.bell = true;
    }
    step.hits_courier = d < HIT_WITHIN || touches(pose, *courier);
    return step;
}

}  // namespace game
