/*
 * Puts an officer's character into the scene, then walks it round a looped route, turns it to
 * whistle at somebody or returns it to its own clip. Walking and whistling share heading, but only
 * walking changes ri, so after a whistle the patrol makes for the same route point.
 */
#include "game/people/police_officer.h"

#include "engine/scene/node3d.h"
#include "game/courier/smoothing.h"
#include "game/models/chars.h"
#include "game/people/street_ground.h"

namespace game {

PoliceOfficer::PoliceOfficer(const Officer& entry, eng::Node3D& parent)
    : data(entry), heading(entry.yaw) {
    std::unique_ptr<eng::Node3D> made = Chars::make("police", data.anim);
    made->set_position(data.pos);
    made->set_yaw(heading);
    anim_ = Chars::anim_player(*made);
    node = made.get();
    parent.add_child(std::move(made));
}

bool PoliceOfficer::on_duty(double hour) const {
    // The end hour is excluded: a patrol from 8 to 12 is on duty at 11.99 and off at 12.0.
    return !patrols() || (data.schedule.min <= hour && hour < data.schedule.max);
}

void PoliceOfficer::walk(float delta, const StreetGround& ground) {
    if (data.route.empty()) return;
    const glm::vec3 at = node->position();
    // The modulo closes the loop: index 3 of a four-point route is followed by 0.
    if (ground_dist(at, data.route[ri]) <= REACH) ri = (ri + 1) % data.route.size();
    const glm::vec3 goal = data.route[ri];
    node->set_position(ground.on_ground(step_towards(at, goal, WALK_SPEED * delta)));
    heading = ease_angle(heading, heading_to(at, goal), TURN_RATE, delta);
    node->set_yaw(heading);
    Chars::play(anim_, "walk");
}

void PoliceOfficer::whistle_at(glm::vec3 who) {
    heading = heading_to(node->position(), who);
    node->set_yaw(heading);
    Chars::play(anim_, "whistle");
}

void PoliceOfficer::stand() {
    Chars::play(anim_, data.anim);
}

}  // namespace game
