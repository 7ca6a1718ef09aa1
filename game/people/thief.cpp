/*
 * Moves the thief along a route in two phases and handles who owns the stolen model. follow serves
 * both phases and returns true at the end of the route; ride_off then takes the model under the
 * thief's node and restarts path, i and time for the escape. To keep the model, call drop_vehicle
 * before vanish, which destroys whatever still hangs under the node.
 */
#include "game/people/thief.h"

#include "engine/core/log.h"
#include "engine/scene/node3d.h"
#include "game/models/chars.h"
#include "game/models/vehicles.h"
#include "game/people/street_ground.h"

namespace game {

Thief::Thief(eng::Node3D& parent, glm::vec3 start, VehicleModel* vehicle, std::string vehicle_kind,
             std::vector<glm::vec3> route)
    : veh(vehicle), kind(std::move(vehicle_kind)), path(std::move(route)) {
    node = parent.add<eng::Node3D>("Thief");
    node->set_position(start);
    std::unique_ptr<eng::Node3D> body = Chars::make("thief", "sneak");
    anim_ = Chars::anim_player(*body);
    node->add_child(std::move(body));
}

std::string_view Thief::ride_anim(std::string_view kind) {
    if (kind == "bicycle" || kind == "ebike") return "ride_bike";
    if (kind == "moped") return "ride_bike_idle";
    return "ride_scooter";
}

bool Thief::follow(float delta, const StreetGround& ground) {
    const glm::vec3 at = node->position();
    // A loop, so that several points within REACH are passed in one frame. An empty route counts
    // as done at once.
    while (i < path.size() && ground_dist(at, path[i]) <= REACH)
        ++i;
    if (i >= path.size()) return true;
    const float speed = phase == ThiefPhase::Sneak ? SNEAK_SPEED : ESCAPE_SPEED;
    const glm::vec3 next = ground.on_ground(step_towards(at, path[i], speed * delta));
    node->set_position(next);
    heading = heading_to(at, path[i]);
    node->set_yaw(heading);
    if (phase == ThiefPhase::Escape && veh && delta > 0.0f)
        Vehicles::spin(*veh, ground_dist(at, next) / delta, 0.0f, delta, 0.0f);
    return false;
}

void Thief::ride_off(std::vector<glm::vec3> route) {
    std::unique_ptr<eng::Node> taken;
    // remove_child hands over ownership, so the model has exactly one owner while it moves from
    // the parked body to the thief.
    if (veh && veh->parent()) taken = veh->parent()->remove_child(veh);
    if (taken) {
        node->add_child(std::move(taken));
    } else {
        // A vehicle outside the scene cannot be carried off; the thief
        // rides one of the same kind, and that one comes back.
        eng::log_warn("thief: the vehicle to steal is not in the scene; riding a new " + kind);
        std::unique_ptr<VehicleModel> fresh = Vehicles::make(kind);
        veh = fresh.get();
        node->add_child(std::move(fresh));
    }
    // The model's old offset and yaw were relative to its former parent; zeroing them puts it
    // right at the thief's origin.
    veh->set_position(glm::vec3(0.0f));
    veh->set_yaw(0.0f);
    phase = ThiefPhase::Escape;
    path = std::move(route);
    i = 0;
    time = 0.0f;
    Chars::play(anim_, ride_anim(kind));
}

std::unique_ptr<VehicleModel> Thief::drop_vehicle() {
    // While the thief sneaks, the model hangs elsewhere, so this returns null and leaves it alone.
    if (!veh || veh->parent() != node) return nullptr;
    std::unique_ptr<eng::Node> held = node->remove_child(veh);
    veh = nullptr;
    return std::unique_ptr<VehicleModel>(static_cast<VehicleModel*>(held.release()));
}

void Thief::vanish() {
    // The returned owner is discarded, which frees the node and its children; the pointers are
    // then cleared.
    if (node && node->parent()) node->parent()->remove_child(node);
    node = nullptr;
    veh = nullptr;
}

}  // namespace game
