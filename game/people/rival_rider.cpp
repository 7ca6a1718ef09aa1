/*
 * Rides a group of rider and scooter from goal to goal. Each call to ride either counts down wait,
 * moves towards the current point of path or, at the end of path, calls pick_goal. That sets the
 * next path and a new wait together, so the route is ready before the pause and is followed once
 * wait reaches zero.
 */
#include "game/people/rival_rider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/node3d.h"
#include "game/courier/smoothing.h"
#include "game/level/nav.h"
#include "game/models/chars.h"
#include "game/models/vehicles.h"
#include "game/people/street_ground.h"
#include "game/ui/text_format.h"

namespace game {

namespace {

// "#rrggbb" of a colour read from the file.
std::string rival_jacket_hex(glm::vec3 c) {
    auto byte = [](float v) {
        // Clamping keeps each channel to two hex digits; 1.2 would otherwise give 306, which is
        // 132 in hex. With rounding, (1, 0.5, 0) becomes "#ff8000".
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return text_format("#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
}

// The rider shows its bag, cap and hair, nothing else.
const std::vector<std::string> RIVAL_KEEP = {"ACC_bag", "ACC_cap", "ACC_hair_short",
                                             "ACC_hair_ponytail"};

}  // namespace

// path starts empty, so once this random wait is over ride only picks a goal, which adds 2 to 6
// seconds. The random start keeps rivals from all setting off together.
RivalRider::RivalRider(const Rival& entry, eng::Node3D& parent, eng::Rng& rng)
    : data(entry), wait(static_cast<float>(rng.randf_range(0.0, 4.0))) {
    // The negated comparison also catches NaN, which fails every ordering test; isfinite catches
    // infinity.
    if (!(data.speed >= 0.0f) || !std::isfinite(data.speed)) {
        eng::log_warn("people: rival \"" + data.model + "\" has no usable speed; it stands");
        data.speed = 0.0f;
    }
    node = parent.add<eng::Node3D>("Rival");
    node->set_position(data.pos);
    node->set_visible(false);
    std::unique_ptr<eng::Node3D> rider = Chars::make(data.model, "ride_scooter", RIVAL_KEEP);
    Chars::set_jacket(*rider, rival_jacket_hex(data.jacket));
    node->add_child(std::move(rider));
    std::unique_ptr<VehicleModel> scooter = Vehicles::make("scooter");
    veh = scooter.get();
    node->add_child(std::move(scooter));
}

void RivalRider::ride(float delta, const StreetGround& ground, Nav* nav, const RivalGoals& goals,
                      std::optional<glm::vec3> courier, eng::Rng& rng) {
    if (wait > 0.0f) {
        wait = std::max(0.0f, wait - delta);
        return;
    }
    const glm::vec3 at = node->position();
    if (i < path.size() && ground_dist(at, path[i]) <= REACH) ++i;
    if (i >= path.size()) {
        pick_goal(nav, goals, rng);
        return;
    }
    float speed = data.speed;
    if (courier && ground_dist(at, *courier) < NEAR_COURIER) speed *= CRAWL;
    const glm::vec3 goal = path[i];
    const glm::vec3 next = ground.on_ground(step_towards(at, goal, speed * delta));
    node->set_position(next);
    heading = ease_angle(heading, heading_to(at, goal), TURN_RATE, delta);
    node->set_yaw(heading);
    // The wheels turn by the distance really covered, so a crawl or a short last step slows them
    // too. A zero delta must not reach the division.
    Vehicles::spin(*veh, delta > 0.0f ? ground_dist(at, next) / delta : 0.0f, 0.0f, delta, 0.0f);
}

void RivalRider::pick_goal(Nav* nav, const RivalGoals& goals, eng::Rng& rng) {
    const bool to_parking = rng.randf() < 0.5;
    const std::vector<glm::vec3>& first = to_parking ? goals.parkings : goals.doors;
    // An empty list falls back to the other one. With both empty, or no nav, path stays empty and
    // the rival tries again after the new wait.
    const std::vector<glm::vec3>& list =
        first.empty() ? (to_parking ? goals.doors : goals.parkings) : first;
    path.clear();
    if (nav && !list.empty()) path = nav->path(node->position(), rng.pick(list), NavMode::Scooter);
    i = 0;
    wait = static_cast<float>(rng.randf_range(2.0, 6.0));
}

}  // namespace game
