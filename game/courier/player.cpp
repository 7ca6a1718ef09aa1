/*
 * Sets up the courier's body and runs its physics tick, for walking and for riding alike. Each
 * tick reads the ground and the input, lets the autopilot replace that input, turns it into
 * velocity by foot or ride rules, moves the body, then runs the house guard, the meters and the
 * water rescue. The mode decides which collision shape is on and how high the models sit, so
 * whatever changes it must refresh the shapes as well. Heading and speed are kept beside the
 * body's own velocity and are corrected after a move that meets a wall.
 */
#include "game/courier/player.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/json.h"
#include "engine/input/input.h"
#include "engine/physics/shape.h"
#include "engine/scene/mesh_instance3d.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/top_speed.h"
#include "game/level/level.h"
#include "game/models/chars.h"
#include "game/models/courier_look.h"
#include "game/models/courier_model.h"
#include "game/models/vehicle_model.h"

namespace game {

namespace {

constexpr float GRAVITY = 20.0f;
// Codes of ground the courier may be put back on after a swim.
bool safe_ground(char code) {
    return code == 'c' || code == 's' || code == 'a' || code == 'p' || code == 'z' || code == 'b' ||
           code == 'g';
}

// Shapes are placed by their centre while the body's origin is at the feet, so each is lifted by a
// height of its own.
glm::mat4 raised(float y) {
    return glm::translate(glm::mat4(1.0f), {0.0f, y, 0.0f});
}

constexpr float RIDE_RADIUS = 0.42f;
constexpr float CAR_CENTRE = 0.8f;
constexpr glm::vec3 CAR_BOX{1.45f, 1.3f, 2.6f};
// The car's box rests on the ground with its bottom this far above the
// body's origin, so the origin sits below the road; the model and the
// shadow are lifted by as much to stand on it.
constexpr float CAR_LIFT = CAR_CENTRE - CAR_BOX.y / 2.0f;
// Less of the speed's way than this made good against a wall: held there.
constexpr float BLOCKED_SHARE = 0.25f;
// The courier's shadow: 1.2 m across, longer along the way it faces.
constexpr float SHADOW_RADIUS = 0.6f;
constexpr float SHADOW_STRETCH = 1.6f;

}  // namespace

Player::Player() : eng::CharacterBody3D("Player", LAYER, MASK) {
    eng::CharacterSettings& s = character().settings();
    s.floor_max_angle = glm::radians(50.0f);
    s.floor_snap_length = 0.45f;
    s.safe_margin = 0.02f;
    // All the shapes are made once and stay attached; changing mode only switches them on and off.
    // The foot shape starts enabled to match the initial mode.
    foot_shape_ = character().add_shape(eng::Shape::capsule(0.3f, 1.5f), raised(0.75f), true);
    ride_shape_ =
        character().add_shape(eng::Shape::capsule(RIDE_RADIUS, 1.6f), raised(0.8f), false);
    car_shape_ = character().add_shape(eng::Shape::box(CAR_BOX), raised(CAR_CENTRE), false);
    visual_ = add<eng::Node3D>("Visual");
}

Player::~Player() = default;

void Player::setup(const PlayerLinks& links, glm::vec3 start, float yaw_deg) {
    links_ = links;
    level_ = NodeRef<Level>(links.level);
    daynight_ = NodeRef<const DayNight>(links.daynight);
    if (Level* level = level_.get())
        kill_y = static_cast<float>(eng::json_num(level->data, "kill_y", -8.0));
    heading = glm::radians(yaw_deg);
    // Walking takes its forward as minus the view direction, so half a turn from the heading makes
    // the first push forward go where the courier faces.
    view_yaw = heading + glm::pi<float>();
    set_yaw(heading);
    set_global_position(start + glm::vec3(0.0f, 0.2f, 0.0f));
    last_safe = last_out = start;
    build_model();
    // A repeated setup rebuilds the model but keeps the one shadow. Its own height is remembered
    // here, before the shapes are set, because the car's lift is added to it each time.
    if (!shadow_) {
        shadow_ = Chars::blob(*this, SHADOW_RADIUS, SHADOW_STRETCH);
        shadow_y_ = shadow_->position().y;
    }
    _set_shapes();
    set_physics_process(true);
}

void Player::build_model() {
    // The old model is only queued for deletion, so the pointer must move to the new one at once.
    if (model_) model_->queue_free();
    std::unique_ptr<eng::Node3D> m = CourierModel::build(CourierLook::from_state(Game::get()));
    model_ = m.get();
    visual_->add_child(std::move(m));
}

void Player::apply_look() {
    if (model_) CourierModel::apply_look(*model_, CourierLook::from_state(Game::get()));
}

bool Player::_started() const {
    return links_.started && *links_.started;
}
bool Player::_ui_free() const {
    return !links_.ui_free || *links_.ui_free;
}
float Player::_battery() const {
    return links_.battery ? static_cast<float>(*links_.battery) : 100.0f;
}
bool Player::_electric() const {
    return riding() && Game::get().is_electric(vehicle_kind);
}
bool Player::_sprint() const {
    return eng::Input::get().is_pressed("sprint");
}
glm::vec3 Player::_forward() const {
    return {std::sin(heading), 0.0f, std::cos(heading)};
}

float Player::max_speed() const {
    const Game& g = Game::get();
    const DayNight* day = daynight_.get();
    SpeedInputs in;
    in.mode = mode;
    // On foot the vehicle fields keep their defaults; there is no vehicle kind to look up then.
    if (riding()) {
        in.vmax = static_cast<float>(g.veh(vehicle_kind).vmax);
        in.electric = _electric();
        in.battery = _battery();
        in.motor = g.upgrade_level("motor");
        in.flat = links_.flat && *links_.flat;
    }
    in.stamina = static_cast<float>(stamina);
    in.hunger = static_cast<float>(hunger);
    in.sprint = _sprint();
    in.snow_cover = day ? day->snow_cover : 0.0f;
    return top_speed(in);
}

GroundGrip Player::surface_mult() const {
    const DayNight* day = daynight_.get();
    return ground_grip(mode, surface, day ? day->rain : 0.0f, day ? day->snow_cover : 0.0f,
                       Game::get().upgrade_level("tires") > 0);
}

void Player::take_vehicle(const std::string& kind, std::unique_ptr<VehicleModel> model) {
    // The model handed back is ignored here, so a vehicle still mounted is destroyed with it. A
    // caller that wants to park it must drop it first.
    if (vehicle_model) drop_vehicle();
    vehicle_kind = kind;
    // The mode comes from the kind, not the model: with a null model the courier still rides, and
    // code that uses the model has to check for it.
    mode = mode_of(Game::get().veh(kind).mode);
    if (model) vehicle_model = static_cast<VehicleModel*>(visual_->add_child(std::move(model)));
    speed = 0.0f;
    _set_shapes();
}

std::unique_ptr<VehicleModel> Player::drop_vehicle() {
    std::unique_ptr<VehicleModel> out;
    if (vehicle_model) {
        // The child comes back owned as a plain node; ownership is released and taken up again
        // under its real type, so exactly one pointer owns it throughout.
        out.reset(static_cast<VehicleModel*>(visual_->remove_child(vehicle_model).release()));
        vehicle_model = nullptr;
    }
    // Clears the kind, so anything needed from the vehicle's data, such as its footprint, must be
    // read before this call.
    vehicle_kind.clear();
    mode = Mode::FOOT;
    speed = lean = steer = 0.0f;
    // Undoes the lean, which would otherwise leave the walking courier tilted.
    visual_->set_rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _set_shapes();
    return out;
}

float Player::body_reach() const {
    // Half the car's length less the rider's radius: 1.3 - 0.42 = 0.88 m.
    return mode == Mode::CAR ? CAR_BOX.z / 2.0f - RIDE_RADIUS : 0.0f;
}

void Player::_set_shapes() {
    // The three conditions exclude each other and cover every mode, so exactly one shape collides
    // at a time.
    foot_shape_->set_enabled(mode == Mode::FOOT);
    ride_shape_->set_enabled(riding() && mode != Mode::CAR);
    car_shape_->set_enabled(mode == Mode::CAR);
    float lift = mode == Mode::CAR ? CAR_LIFT : 0.0f;
    visual_->set_position({0.0f, lift, 0.0f});
    if (shadow_) shadow_->set_position({0.0f, shadow_y_ + lift, 0.0f});
}

void Player::physics_process(double delta_d) {
    if (!_started()) return;
    hints.advance(delta_d);
    float delta = static_cast<float>(delta_d);
    crash_cd = std::max(0.0f, crash_cd - delta);
    // Taken before the move: the surface code belongs to this spot, and the rescue at the end of
    // the tick needs the two to match.
    glm::vec3 at = global_position();
    if (Level* level = level_.get()) surface = level->surface_at(at);

    Drive in = _read_input();
    if (riding() && !autopilot.empty()) _steer_autopilot(in, delta);
    // Counted down after the input was read, so the tick on which the wait runs out still has no
    // input. A fall sets both timers to the same value, and they run out together.
    if (busy > 0.0f) {
        busy = std::max(0.0f, busy - delta);
        if (fallen > 0.0f) fallen = std::max(0.0f, fallen - delta);
    }
    if (riding())
        _ride(delta, in);
    else
        _foot(delta, in);
    _gravity_and_move(delta);
    _guard_inside(delta, glm::length(glm::vec2(in.x, in.y)) > 0.3f);
    _stats(delta);
    _water_rescue(at);
}

Player::Drive Player::_read_input() const {
    // An empty stick, not an early end of the tick: gravity, the guard and the meters carry on
    // while the courier is busy or a screen is open.
    if (busy > 0.0f || !_ui_free()) return {};
    const eng::Input& input = eng::Input::get();
    return {input.strength("move_right") - input.strength("move_left"),
            input.strength("move_forward") - input.strength("move_back")};
}

void Player::_steer_autopilot(Drive& in, float delta) {
    const std::string_view ban = Game::get().veh(vehicle_kind).ban;
    Level* level = level_.get();
    AutopilotRide ride{.at = global_position(),
                       .heading = heading,
                       .speed = speed,
                       .top = max_speed() * surface_mult().speed,
                       .ease = _accel(),
                       .car = mode == Mode::CAR,
                       .ban_look = ban_look(),
                       .may_enter = {}};
    // Without a level or a ban the test stays empty. Otherwise a point may be entered when its
    // surface code does not occur in the vehicle's ban string.
    if (level && !ban.empty())
        ride.may_enter = [level, ban](glm::vec3 p) {
            return ban.find(level->surface_at(p)) == std::string_view::npos;
        };
    const AutopilotStick stick = pilot_.drive(autopilot, ride, delta, autopilot_throttle);
    // The last point reached: the rider's own hands again.
    if (!autopilot.empty()) in = {stick.x, stick.y};
}

void Player::_gravity_and_move(float delta) {
    eng::CharacterBody& body = character();
    glm::vec3 v = body.velocity();
    if (body.is_on_floor())
        v.y = std::max(v.y, -1.0f);
    else
        v.y -= GRAVITY * delta;
    body.set_velocity(v);
    glm::vec3 fwd = _forward();
    // Speed along the heading before the move; compared with the same measure afterwards, it tells
    // how much a collision took away.
    float before = glm::dot(glm::vec3(v.x, 0.0f, v.z), fwd);
    set_yaw(heading);
    const glm::vec3 from = global_position();
    bool hit = move_and_slide(delta);
    if (!riding()) return;
    glm::vec3 after_v = body.velocity();
    float after = glm::dot(glm::vec3(after_v.x, 0.0f, after_v.z), fwd);
    float lost = before - after;
    // Held against a wall the tyres would spin the speed up while nothing
    // moves (and the meters and the battery would count it): when a wall
    // stops the move, the speed is the motion that really happened along
    // the heading. Sliding along a wall still moves, and keeps its speed.
    const glm::vec3 moved = global_position() - from;
    // At 6 m/s and a tick of 1/60 s the way should be 0.1 m; touching a wall and moving less than
    // 0.025 m counts as pressed. Standing still never does, as the limit is then zero.
    pressed_on_wall_ = body.is_on_wall() && glm::length(glm::vec2(moved.x, moved.z)) <
                                                BLOCKED_SHARE * std::abs(speed) * delta;
    if (pressed_on_wall_) {
        const float along = glm::dot(moved, fwd) / delta;
        // Motion against the sign of the speed, such as being pushed back out of the wall, gives
        // zero rather than flipping the direction of travel.
        speed = along * speed > 0.0f ? along : 0.0f;
    }
    // Losses up to 1 m/s are taken as scrapes and leave the speed alone.
    if (!hit || lost <= 1.0f) return;
    speed = after;
    // Riding head-on into a wall at 8 m/s loses about 8 and crashes; a loss of 3 only slows the
    // vehicle. During the 1.5 s cooldown another hard hit still cuts the speed but causes no
    // second crash.
    if (lost > 4.5f && crash_cd <= 0.0f) {
        crash_cd = 1.5f;
        _crash(lost);
    }
}

void Player::_water_rescue(glm::vec3 surface_at) {
    if (global_position().y < kill_y) {
        // Half a metre up, so the courier drops onto the bank; the velocity is cleared so that the
        // fall into the water does not continue there.
        set_global_position(last_safe + glm::vec3(0.0f, 0.5f, 0.0f));
        character().set_velocity(glm::vec3(0.0f));
        speed = 0.0f;
        toast.emit("Ой! Курьер выбрался на берег. Еда немного промокла.", 3.0f);
        food_damaged.emit(15.0f, "water");
    } else if (character().is_on_floor() && safe_ground(surface)) {
        // Where the surface was read, so that last_safe never lies on the
        // unsafe cell the move has just stepped onto.
        last_safe = surface_at;
    }
}

}  // namespace game
