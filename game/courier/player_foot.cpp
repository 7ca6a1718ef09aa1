// Walking and running: the stick or keys push the courier relative to
// where the camera looks, and the body turns to face where it goes.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "game/courier/player.h"
#include "game/courier/top_speed.h"

namespace game {

namespace {

constexpr float FOOT_ACCEL = 18.0f;
constexpr float FOOT_STOP = 22.0f;
constexpr float TURN_RATE = 12.0f;
constexpr float RUN_DRAIN = 9.0f;

// Moves v toward target by at most `step`.
glm::vec2 approach(glm::vec2 v, glm::vec2 target, float step) {
    glm::vec2 d = target - v;
    float len = glm::length(d);
    return len <= step ? target : v + d * (step / len);
}

}  // namespace

void Player::_foot(float delta, Drive in) {
    glm::vec2 stick(in.x, in.y);
    if (glm::length(stick) > 1.0f) stick = glm::normalize(stick);
    glm::vec3 fwd(-std::sin(view_yaw), 0.0f, -std::cos(view_yaw));
    glm::vec3 right(std::cos(view_yaw), 0.0f, -std::sin(view_yaw));
    glm::vec3 dir = fwd * stick.y + right * stick.x;

    glm::vec3 target = dir * max_speed() * surface_mult().speed;
    bool pushing = glm::length(dir) > 0.1f;
    glm::vec3 v = character().velocity();
    glm::vec2 h =
        approach({v.x, v.z}, {target.x, target.z}, (pushing ? FOOT_ACCEL : FOOT_STOP) * delta);
    character().set_velocity({h.x, v.y, h.y});

    float hs = glm::length(h);
    if (hs > 0.3f) {
        float want = std::atan2(h.x, h.y);
        float diff = std::remainder(want - heading, 2.0f * glm::pi<float>());
        heading = std::remainder(heading + diff * std::clamp(TURN_RATE * delta, 0.0f, 1.0f),
                                 2.0f * glm::pi<float>());
    }
    speed = hs;
    if (_sprint() && speed > WALK + 0.2f) stamina = std::max(0.0, stamina - RUN_DRAIN * delta);
}

}  // namespace game
