/*
 * grab, move and drop record the finger and then call update, which derives push and sprint from
 * the distance to the origin and may move that origin.
 */
#include "game/ui/touch_stick.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game {

void TouchStick::grab(int finger, glm::vec2 at) {
    finger_ = finger;
    origin_ = at_ = at;
    update();
}

void TouchStick::move(glm::vec2 at) {
    at_ = at;
    update();
}

void TouchStick::drop() {
    finger_ = -1;
    update();
}

glm::vec2 TouchStick::knob() const {
    glm::vec2 d = at_ - origin_;
    float len = glm::length(d);
    // A finger exactly on the origin has no direction, and dividing by its length would fail.
    if (!held() || len <= 0.0f) return origin_;
    return origin_ + d / len * std::min(len, STICK_R);
}

void TouchStick::update() {
    sprinting_ = false;
    push_ = glm::vec2(0.0f);
    if (!held()) return;
    glm::vec2 d = at_ - origin_;
    float len = glm::length(d);
    float sprint_r = STICK_R * SPRINT_AT;
    sprinting_ = len > sprint_r;
    float follow_r = sprint_r * FOLLOW_AT;
    // Past 178.75 (110 * 1.3 * 1.25) the origin trails at that distance, still beyond the 143
    // where sprinting starts.
    if (len > follow_r) {
        origin_ = at_ - d / len * follow_r;
        d = at_ - origin_;
    }
    glm::vec2 v = d / STICK_R;
    float v_len = glm::length(v);
    if (v_len > 1.0f) v /= v_len;
    if (v_len < DEAD_ZONE) v = glm::vec2(0.0f);
    push_ = v;
}

}  // namespace game
