// Riding: the throttle, brakes and reverse change a signed speed along the
// heading; the tyres pull the body's motion toward it as well as the grip
// allows, so on a wet or snowy road the vehicle slides through a turn.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/input/input.h"
#include "game/core/game.h"
#include "game/courier/autopilot.h"
#include "game/courier/player.h"
#include "game/level/level.h"
#include "game/ui/key_names.h"
#include "game/ui/text_format.h"

namespace game {

namespace {

constexpr float PEDAL_ACCEL = 3.6f;  // an electric bicycle with a flat battery
constexpr float EMPTY_ACCEL = 1.0f;
constexpr float BACK_TO_ZERO = 12.0f;
constexpr float REVERSE_BRAKE = 9.0f;
constexpr float REVERSE_SPEED = 1.6f;
constexpr float REVERSE_ACCEL = 3.0f;
constexpr float ROLL_OUT = 1.4f;
constexpr float BRAKE = 13.0f;
constexpr float BRAKE_UPGRADED = 11.0f;
constexpr float HARD_BRAKE_FROM = 5.0f;
constexpr float GRIP_RATE = 9.0f;

float toward(float v, float target, float step) {
    return v < target ? std::min(target, v + step) : std::max(target, v - step);
}

float sign(float v) {
    return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f;
}

}  // namespace

void Player::_ride(float delta, Drive in) {
    GroundGrip ground = surface_mult();
    float vmax = max_speed() * ground.speed;

    _ride_throttle(delta, in, vmax, _accel());
    if (eng::Input::get().is_pressed("brake")) _brake(delta);
    _check_ban();
    _ride_turn(delta, in);

    glm::vec3 want = _forward() * speed;
    glm::vec3 v = character().velocity();
    float k = std::clamp(ground.grip * GRIP_RATE * delta, 0.0f, 1.0f);
    character().set_velocity({v.x + (want.x - v.x) * k, v.y, v.z + (want.z - v.z) * k});

    float roll = -steer * std::clamp(std::abs(speed) / 7.0f, 0.0f, 1.0f) *
                 (mode == Mode::CAR ? 0.04f : 0.32f);
    lean += (roll - lean) * std::clamp(6.0f * delta, 0.0f, 1.0f);
    visual_->set_rotation_euler({0.0f, 0.0f, lean});

    _ride_costs(delta, in, ground);
}

float Player::_accel() const {
    if (_electric() && _battery() <= 0.0f) return mode == Mode::BIKE ? PEDAL_ACCEL : EMPTY_ACCEL;
    return static_cast<float>(Game::get().veh(vehicle_kind).accel);
}

void Player::_ride_throttle(float delta, Drive in, float vmax, float accel) {
    if (in.y > 0.05f) {
        if (speed < 0.0f)
            speed = toward(speed, 0.0f, BACK_TO_ZERO * delta);
        else
            // Above the top speed (a slower surface ahead) it sheds speed
            // three times as fast as it gains it.
            speed = toward(speed, vmax * in.y, accel * (speed < vmax ? 1.0f : 3.0f) * delta);
    } else if (in.y < -0.05f) {
        if (speed > 0.3f) {
            speed = toward(speed, 0.0f, REVERSE_BRAKE * delta);
            _hard_brake_check();
        } else {
            speed = toward(speed, -REVERSE_SPEED, REVERSE_ACCEL * delta);
        }
    } else {
        speed = toward(speed, 0.0f, ROLL_OUT * delta);
    }
}

void Player::_brake(float delta) {
    float decel = Game::get().upgrade_level("brakes") > 0 ? BRAKE_UPGRADED : BRAKE;
    if (std::abs(speed) > 4.0f) _hard_brake_check();
    speed = toward(speed, 0.0f, decel * delta);
}

void Player::_hard_brake_check() {
    if (crash_cd > 0.0f || std::abs(speed) < HARD_BRAKE_FROM) return;
    crash_cd = 1.2f;
    if (Game::get().upgrade_level("brakes") <= 0)
        food_damaged.emit(4.0f + 0.6f * std::abs(speed), "brake");
    sound.emit("brake", 0.6f);
}

void Player::_check_ban() {
    std::string_view ban = Game::get().veh(vehicle_kind).ban;
    Level* level = level_.get();
    held_by_ban_ = false;
    if (ban.empty() || !level || std::abs(speed) <= 0.05f) return;
    float reach = ban_look() * sign(speed);
    char ahead = level->surface_at(global_position() + _forward() * reach);
    // A vehicle already standing on banned ground may drive off it.
    if (ban.find(ahead) == std::string_view::npos || ban.find(surface) != std::string_view::npos)
        return;
    // The tyres' slide would carry it onto the banned ground, and from
    // there it could drive on: the stop is at once.
    speed = 0.0f;
    held_by_ban_ = true;
    ban_stop.emit(ahead);
    glm::vec3 v = character().velocity();
    character().set_velocity({0.0f, v.y, 0.0f});
    if (ahead == 't')
        hint("stairs", text_format("По лестнице на этом не проехать. Слезь (%s) или найди объезд.",
                                   key_name("mount").c_str()));
    else if (ahead == 's')
        hint("ban_s", text_format("Электромобиль — только по проезжей части. Припаркуйся у "
                                  "тротуара (%s) и дойди пешком.",
                                  key_name("mount").c_str()));
    else
        hint("ban_p", text_format("В парк и на пешеходные дорожки на моторе нельзя. Оставь "
                                  "транспорт (%s) и иди пешком.",
                                  key_name("mount").c_str()));
}

void Player::_ride_turn(float delta, Drive in) {
    steer = toward(steer, -in.x, 5.0f * delta);
    // Pushed against a wall, or stopped at the edge of ground it may not
    // enter, the vehicle stands still, but the rider can still turn it away,
    // the way the throttle pushes.
    const bool held = pressed_on_wall_ || held_by_ban_;
    const float way = held && std::abs(speed) <= 0.2f ? sign(in.y) : sign(speed);
    if (std::abs(speed) > 0.2f || (held && way != 0.0f)) {
        // Steering follows the wheels, so it swaps sides when reversing.
        heading += steer * turn_rate(speed, mode == Mode::CAR) * delta * way;
        heading = std::remainder(heading, 2.0f * glm::pi<float>());
    }
}

void Player::_ride_costs(float delta, Drive in, const GroundGrip& ground) {
    bool electric = _electric();
    // Pedals pushed against a wall turn nothing.
    if (mode == Mode::BIKE && in.y > 0.05f && !pressed_on_wall_) {
        float use = 2.2f * in.y * (_sprint() ? 1.8f : 1.0f);
        if (surface == 't') use *= 3.0f;
        if (electric && _battery() > 0.0f) use *= 0.3f;
        stamina = std::max(0.0, stamina - static_cast<double>(use * delta));
    }
    float pace = std::abs(speed);
    if (electric && pace > 0.5f) battery_used.emit(pace * delta);
    if (ground.shake > 0.0f && pace > 3.0f) {
        food_shaken.emit(ground.shake * pace * delta * 0.04f);
        shake = std::max(shake, ground.shake * 0.02f);
    }
}

}  // namespace game
