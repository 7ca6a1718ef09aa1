#include "game/courier/autopilot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace game {

namespace {

glm::vec2 flat(glm::vec3 v) {
    return {v.x, v.z};
}

// The angle between two directions on the ground, 0 ... pi; 0 when either
// has no length.
float bend(glm::vec2 in, glm::vec2 out) {
    const float a = glm::length(in), b = glm::length(out);
    if (a < 1e-4f || b < 1e-4f) return 0.0f;
    return std::acos(std::clamp(glm::dot(in, out) / (a * b), -1.0f, 1.0f));
}

// Whether the courier at `at` has come level with corner `p` or past it,
// seen along the leg from `p` to `next`.
bool level_with(glm::vec2 at, glm::vec2 p, glm::vec2 next) {
    return glm::dot(at - p, next - p) >= 0.0f;
}

}  // namespace

float turn_rate(float speed, bool car) {
    const float pace = std::clamp(std::abs(speed) / 9.0f, 0.0f, 1.0f);
    const float rate = (2.6f + (1.25f - 2.6f) * pace) * (car ? 0.8f : 1.0f);
    // Near standstill the wheels turn the vehicle only as far as it rolls.
    return rate * std::clamp(std::abs(speed) / 1.5f, 0.3f, 1.0f);
}

float Autopilot::corner_speed(float angle, bool car, float top) {
    const float t = std::tan(std::clamp(angle, 0.0f, 3.0f) / 2.0f);
    // The tightest arc at a speed has the radius speed / turn rate and
    // needs radius x tan(angle / 2) on either side of the corner; the
    // radius only grows with the speed, so the fastest that fits is found
    // by halving.
    auto fits = [&](float v) { return v / turn_rate(v, car) * t <= CORNER_ROOM; };
    if (top <= ARRIVE) return ARRIVE;
    if (fits(top)) return top;
    if (!fits(ARRIVE)) return ARRIVE;
    float lo = ARRIVE, hi = top;
    for (int i = 0; i < 20; ++i) {
        const float mid = 0.5f * (lo + hi);
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

float Autopilot::speed_for(const std::vector<glm::vec3>& route, const AutopilotRide& ride) {
    const float ease = std::max(ride.ease, 0.1f);
    // Beyond this a corner asks nothing of the speed now.
    const float horizon = ride.top * ride.top / (2.0f * ease);
    const float look = std::max(LOOK, LOOK_PER_SPEED * std::abs(ride.speed));
    const glm::vec2 ahead{std::sin(ride.heading), std::cos(ride.heading)};
    // The turn onto the line of the route, here and now.
    float want = corner_speed(bend(ahead, flat(aim(route, ride.at, look) - ride.at)), ride.car,
                              std::max(ride.top, ARRIVE));
    glm::vec2 from = flat(ride.at);
    float along = 0.0f;
    for (size_t k = 0; k < route.size() && along <= horizon; ++k) {
        const glm::vec2 p = flat(route[k]);
        along += glm::distance(from, p);
        const float there =
            k + 1 < route.size()
                ? corner_speed(bend(p - from, flat(route[k + 1]) - p), ride.car, ride.top)
                : ARRIVE;
        // The turn begins CORNER_ROOM before the corner.
        const float room = std::max(0.0f, along - CORNER_ROOM);
        want = std::min(want, std::sqrt(there * there + 2.0f * ease * room));
        from = p;
    }
    return want;
}

glm::vec3 Autopilot::aim(const std::vector<glm::vec3>& route, glm::vec3 at, float look) {
    glm::vec3 from = at;
    for (const glm::vec3& p : route) {
        const float leg = glm::length(flat(p - from));
        if (leg >= look) return from + (p - from) * (look / leg);
        look -= leg;
        from = p;
    }
    return route.empty() ? at : route.back();
}

glm::vec3 Autopilot::ahead(const AutopilotRide& ride, float heading, float metres) {
    return ride.at + glm::vec3(std::sin(heading), 0.0f, std::cos(heading)) * metres;
}

bool Autopilot::nose_clear(const AutopilotRide& ride, float wheel) {
    if (!ride.may_enter) return true;
    // From a standstill it soon rolls at a walking pace.
    const float v = std::max(std::abs(ride.speed), 1.0f);
    const float turn = -wheel * turn_rate(v, ride.car);
    for (float t : {FORESIGHT * 0.5f, FORESIGHT}) {
        const float h = ride.heading + turn * t;
        AutopilotRide then = ride;
        then.at = ahead(ride, ride.heading + turn * t * 0.5f, v * t);
        if (!ride.may_enter(ahead(then, h, ride.ban_look + NOSE_ROOM))) return false;
    }
    return true;
}

AutopilotStick Autopilot::drive(std::vector<glm::vec3>& route, const AutopilotRide& ride,
                                double delta, float throttle) {
    const glm::vec2 at = flat(ride.at);
    const float look = std::max(LOOK, LOOK_PER_SPEED * std::abs(ride.speed));
    while (!route.empty()) {
        const glm::vec2 p = flat(route.front());
        const float away = glm::distance(at, p);
        const bool passed =
            route.size() == 1 ? away < DROP : away < look && level_with(at, p, flat(route[1]));
        if (!passed) break;
        route.erase(route.begin());
    }
    if (route.empty()) {
        back_left_ = 0.0;
        return {};
    }
    const glm::vec2 d = flat(aim(route, ride.at, look)) - at;
    const float diff = std::remainder(std::atan2(d.x, d.y) - ride.heading, 2.0f * glm::pi<float>());
    const float wanted = std::clamp(-2.2f * diff, -1.0f, 1.0f);
    // The wheel nearest the one wanted that keeps the nose off ground the
    // vehicle may not enter.
    float wheel = wanted;
    bool clear = nose_clear(ride, wanted);
    // With the way on well off the nose, a wheel that does not turn it
    // that way only runs the vehicle on along the kerb, away from it.
    const bool must_turn = std::abs(diff) >= BACK_FROM;
    if (!clear) {
        float best = 3.0f;
        for (float w : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
            if (std::abs(w - wanted) < best && (!must_turn || w * wanted > 0.0f) &&
                nose_clear(ride, w)) {
                best = std::abs(w - wanted);
                wheel = w;
                clear = true;
            }
    }
    // No wheel keeps it clear with the way on well off the nose: back
    // out, the wheel the other way, as reversing swaps the way the wheels
    // turn the nose, until it may swing round forward.
    if (back_left_ <= 0.0 && !clear && must_turn && ride.speed < BACK_BELOW)
        back_left_ = BACK_LONGEST;
    if (back_left_ > 0.0) {
        back_left_ -= delta;
        const bool tail_clear =
            !ride.may_enter ||
            ride.may_enter(ahead(ride, ride.heading, -ride.ban_look - NOSE_ROOM));
        if (std::abs(diff) <= BACK_UNTIL || nose_clear(ride, wanted) || !tail_clear)
            back_left_ = 0.0;
        if (back_left_ > 0.0) return {-wanted, -1.0f};
    }
    AutopilotStick out;
    out.x = wheel;
    // Well off the line it takes it slower while it swings round; with the
    // nose about to meet closed ground whatever the wheel, slower still.
    out.y = throttle * (std::abs(diff) > 0.8f ? 0.6f : 1.0f);
    if (ride.top > 0.0f) {
        // The throttle asks for a share of the top speed: no more than the
        // coming corners allow.
        out.y = std::min(out.y, speed_for(route, ride) / ride.top);
        if (!clear) out.y = std::min(out.y, ARRIVE / ride.top);
    }
    return out;
}

}  // namespace game
