#pragma once
// The tram in the scene: it follows its timetable, rings its bell once per
// pass when it comes near the courier, and never brakes, so a courier on
// the track is knocked down. Between passes it waits hidden far below the
// ground, where nothing can touch it.
#include <glm/vec2.hpp>
#include <optional>

#include "game/traffic/traffic_vehicle.h"
#include "game/traffic/tram_timetable.h"

namespace game {

struct TramStep {
    bool bell = false;
    bool hits_courier = false;
};

class TramLine {
  public:
    static constexpr glm::vec3 BOX{2.5f, 3.0f, 14.0f};
    static constexpr float RAISE = 1.5f;
    static constexpr float BELL_WITHIN = 30.0f;
    // The courier this near its middle is hit, and so is a courier touching
    // it anywhere: nearer its box than TOUCH.
    static constexpr float HIT_WITHIN = 4.0f;
    static constexpr float TOUCH = 0.5f;
    static constexpr float AWAY_DEPTH = 50.0f;

    TramLine(const TramTimetable& timetable, TrafficVehicle* body);

    // Places the tram for traffic time `t`; with the courier at `courier`
    // (ground x, z) it tells whether the bell rings and the courier is hit.
    TramStep update(double t, std::optional<glm::vec2> courier);

    const TramTimetable& timetable() const { return timetable_; }
    TrafficVehicle& body() { return *body_; }
    const TrafficVehicle& body() const { return *body_; }
    bool rang() const { return rang_; }
    bool away() const { return away_; }

  private:
    bool touches(const TramPose& pose, glm::vec2 courier) const;

    TramTimetable timetable_;
    TrafficVehicle* body_;
    bool rang_ = false;
    bool away_ = false;  // hidden below ground
    long long pass_ = -1;
};

}  // namespace game
