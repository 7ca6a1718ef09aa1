// Getting on and off: the vehicle's model, seat, animation and wait, and a
// free place to stand beside it afterwards.
#include <cmath>

#include "engine/physics/body_shape.h"
#include "game/core/game.h"
#include "game/courier/free_spot.h"
#include "game/courier/mount_reach.h"
#include "game/courier/player.h"
#include "game/models/chars.h"
#include "game/models/vehicle_model.h"
#include "game/models/vehicles.h"

namespace game {

namespace {

// Where the foot capsule's centre sits above the body's origin.
constexpr float FOOT_CENTRE = 0.75f;
// The footprint kept clear when the kind is unknown: a bicycle's.
constexpr glm::vec3 SOME_VEHICLE{0.5f, 1.0f, 1.5f};
// Getting off stays a little inside the reach to get back on.
constexpr float REMOUNT_REACH = MOUNT_REACH - 0.1f;

}  // namespace

void Player::mount(const std::string& kind, std::unique_ptr<VehicleModel> model) {
    take_vehicle(kind, std::move(model));
    const Game& g = Game::get();
    const VehKind& veh = g.veh(kind);
    if (model_) {
        model_->set_position(veh.seat.value_or(glm::vec3(0.0f)));
        Chars::play(*model_, mode == Mode::SCOOTER ? "mount_scooter"
                             : mode == Mode::CAR   ? "sit"
                                                   : "mount_bike");
    }
    if (mode == Mode::CAR) sound.emit("lock", 0.5f);
    busy = MOUNT_SECONDS;
    speed = 0.0f;
    if (vehicle_model) Vehicles::apply_upgrades(*vehicle_model, g);
}

std::unique_ptr<VehicleModel> Player::dismount() {
    glm::vec3 box = vehicle_kind.empty() ? SOME_VEHICLE : Game::get().veh(vehicle_kind).box;
    std::unique_ptr<VehicleModel> out = drop_vehicle();
    if (model_) {
        model_->set_position(glm::vec3(0.0f));
        Chars::play(*model_, "idle");
    }
    // Left, right, behind, ahead: off the side as a rider would.
    glm::vec3 left(std::cos(heading), 0.0f, -std::sin(heading));
    glm::vec3 fwd = _forward();
    glm::vec3 to = free_spot(global_position(), {left, -left, -fwd, fwd}, heading, {box.x, box.z},
                             REMOUNT_REACH);
    set_global_position(to);
    character().set_velocity(glm::vec3(0.0f));
    if (!_inside_at(to)) last_out = to;
    return out;
}

glm::vec3 Player::free_spot(glm::vec3 from, const std::vector<glm::vec3>& preferred, float yaw,
                            glm::vec2 footprint, float reach) const {
    SpotSearch search{body().world(),       level_.get(), &body(),
                      foot_shape_->shape(), FOOT_CENTRE,  MASK};
    return find_free_spot(search, from, preferred, yaw, footprint, reach);
}

}  // namespace game
