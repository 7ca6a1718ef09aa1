/*
 * Moves one pedestrian between idling and walking. A wanderer idles at its target until t runs
 * out, picks a new goal near home and steps towards it frame by frame. The character node exists
 * only between spawn and despawn, and wander uses it unchecked, so callers must test node first.
 */
#include "game/people/pedestrian.h"

#include "engine/scene/node3d.h"
#include "game/courier/smoothing.h"
#include "game/models/chars.h"
#include "game/people/street_ground.h"

namespace game {

// Target equals home, so a wanderer begins by idling; the random 0 to 3 s keep them from all
// setting off together.
Pedestrian::Pedestrian(const Npc& entry, eng::Rng& rng)
    : data(entry),
      home(entry.pos),
      target(entry.pos),
      t(static_cast<float>(rng.randf_range(0.0, 3.0))),
      heading(entry.yaw) {}

// Half open: with 8 to 20, hour 8.0 is in and 20.0 is out. It needs min below max, so a span
// across midnight never matches.
bool Pedestrian::in_schedule(double hour) const {
    return data.schedule.min <= hour && hour < data.schedule.max;
}

bool Pedestrian::fair_weather() const {
    return data.behaviour == "sit" || data.behaviour == "photo";
}

void Pedestrian::spawn(eng::Node3D& parent) {
    std::unique_ptr<eng::Node3D> made = Chars::make(data.model, data.anim);
    made->set_position(home);
    made->set_yaw(data.yaw);
    anim_ = Chars::anim_player(*made);
    target = home;
    heading = data.yaw;
    // The parent takes ownership on the next line; this raw pointer is only for access and is
    // cleared by despawn.
    node = made.get();
    parent.add_child(std::move(made));
}

void Pedestrian::despawn() {
    if (node && node->parent()) node->parent()->remove_child(node);
    node = nullptr;
    anim_ = nullptr;
}

void Pedestrian::wander(float delta, const StreetGround& ground, std::optional<glm::vec3> courier,
                        eng::Rng& rng) {
    const glm::vec3 at = node->position();
    if (ground_dist(at, target) <= ARRIVED) {
        Chars::play(anim_, "idle");
        t -= delta;
        if (t <= 0.0f) {
            t = static_cast<float>(rng.randf_range(1.0, 5.0));
            pick_goal(ground, rng);
        }
        return;
    }
    const glm::vec3 next = step_towards(at, target, WALK_SPEED * delta);
    if (!StreetGround::passable(ground.code(next))) {
        // A blocked step makes the present spot the target, so the next frame counts as arrived
        // and leads to a new goal.
        target = at;
        return;
    }
    // The target is kept, so the walk resumes once the courier moves off.
    if (courier && ground_dist(next, *courier) < COURIER_GAP) return;
    node->set_position(ground.on_ground(next));
    heading = ease_angle(heading, heading_to(at, target), TURN_RATE, delta);
    node->set_yaw(heading);
    Chars::play(anim_, "walk");
}

// Draws from a square around home: a radius of 10 allows 10 m along each axis, about 14 m at the
// corners. If every try fails, the old target stays and the pedestrian idles again.
void Pedestrian::pick_goal(const StreetGround& ground, eng::Rng& rng) {
    const glm::vec3 at = node->position();
    for (int k = 0; k < GOAL_TRIES; ++k) {
        const float u = static_cast<float>(rng.randf_range(-1.0, 1.0));
        const float v = static_cast<float>(rng.randf_range(-1.0, 1.0));
        const glm::vec3 goal = home + glm::vec3(u, 0.0f, v) * data.radius;
        if (StreetGround::strollable(ground.code(goal)) && ground.walkable(at, goal)) {
            target = goal;
            return;
        }
    }
}

}  // namespace game
