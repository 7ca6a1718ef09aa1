#pragma once
// One car of the district's traffic: its model in its own paint, its box,
// its round shadow stretched along its length, and how it moves along its
// lane. A bus is a longer box and drives slower.
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/core/random.h"
#include "game/traffic/car_driver.h"
#include "game/traffic/traffic_vehicle.h"

namespace game {

class TrafficCar : public TrafficVehicle {
  public:
    static constexpr float RAISE = 0.9f;
    static constexpr glm::vec3 CAR_BOX{1.8f, 1.6f, 4.2f};
    static constexpr glm::vec3 BUS_BOX{2.5f, 1.6f, 10.0f};
    static constexpr float SHADOW_RADIUS = 1.3f;
    static constexpr float CAR_SHADOW_STRETCH = 1.9f;
    static constexpr float BUS_SHADOW_STRETCH = 2.6f;
    static constexpr float WHEEL_ROLL_RADIUS = 0.33f;
    static constexpr float TURN_RATE = 8.0f;  // share of the turn per second

    // `model_name` painted `paint` (every "car_paint" material gets a copy
    // of its own), driving as `motion` says.
    TrafficCar(std::string_view model_name, glm::vec3 paint, CarMotion motion);

    static bool is_bus(std::string_view model_name) { return model_name == "bus"; }
    // A cruising speed: 7 to 9.5 m/s, 2 less for a bus.
    static float draw_vmax(bool bus, eng::Rng& rng);

    bool bus() const { return bus_; }
    CarMotion motion;

    // Moves it to its lane point at once, facing along the lane.
    void snap(const LanePoint& at);
    // Moves it to its lane point after a tick of `delta` s: it turns part of
    // the way towards the lane's direction and its wheels roll.
    void follow(const LanePoint& at, float delta);

  private:
    void paint(glm::vec3 colour);

    bool bus_ = false;
};

}  // namespace game
