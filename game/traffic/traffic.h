#pragma once
// Traffic: the district's road traffic. Cars follow fixed lanes, keep
// their distance, stop before crossings whose light is not green and brake
// and honk for the courier; the tram crosses the district on its timetable
// and brakes for nobody; the crossing lights run their cycles, light the
// level's traffic-light lamps and tell the police whether the courier is
// running a red light. Everything moves on the physics tick, and only once
// the play scene has started.
//
// The play scene makes one per build, calls setup in the tree, tells it
// the courier with set_courier, and connects `knocked_down` (make the
// courier fall and show the banner) and `sound` (play it).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/scene/node3d.h"
#include "game/core/layout_data.h"
#include "game/core/population_data.h"
#include "game/level/node_ref.h"
#include "game/traffic/courier_link.h"
#include "game/traffic/crossing_lamps.h"
#include "game/traffic/crossing_light.h"
#include "game/traffic/lane.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/tram_line.h"

namespace game {

class DayNight;
class Level;

// A car or the tram has hit the courier: it lies for `seconds`, and the
// banner tells why.
struct Knockdown {
    float seconds = 0.0f;
    std::string title, text;
};

class Traffic : public eng::Node3D {
  public:
    static constexpr float GAP = CAR_GAP;
    static constexpr float RED_RUN_SPEED = 2.0f;  // slower riders are not running the light
    static constexpr float CAR_FALL = 2.0f;
    static constexpr float TRAM_FALL = 2.5f;
    static constexpr float HORN_VOLUME = 0.4f;
    static constexpr float BELL_VOLUME = 0.6f;

    Traffic();
    ~Traffic() override;

    // Builds the lanes, crossings, the tram (hidden) and the first cars from
    // the district's files, ties the level's traffic lights to the
    // crossings, and runs from then on while `started` is true. Call once,
    // in the tree. `level` and `clock` may be null (no lamps to light; the
    // shift's first hour counts). Unusable data is logged and
    // left out: no lanes, models or paints give no cars.
    void setup(const LayoutTraffic& layout, const PopulationTraffic& population, Level* level,
               DayNight* clock, const bool& started);
    // Whom traffic watches: the courier's node, and a hook telling how it
    // moves and whether it is down.
    void set_courier(eng::Node3D* node, std::function<CourierState()> state = {});

    LightState light_state(const CrossingLight& crossing) const { return crossing.state(t_); }
    // The courier rides (at 2 m/s or more) through a crossing whose light
    // is green for the cars: red for the courier.
    bool player_runs_red() const;
    // Road works: cars stop short of the closed stretch, as at a red light,
    // until it opens again (none). The tram keeps its timetable.
    void set_closure(const std::optional<GroundRect>& closed) { closure_ = closed; }

    eng::Signal<const Knockdown&> knocked_down;
    // A sound to play: name and volume.
    eng::Signal<std::string_view, float> sound;

    // The draws of models, paints, speeds and spawn spots (seed it before
    // setup for a repeatable street).
    eng::Rng& rng() { return rng_; }
    // Seconds of traffic time since the scene started.
    double clock() const { return t_; }
    const std::vector<Lane>& lanes() const { return lanes_; }
    const std::vector<CrossingLight>& crossings() const { return crossings_; }
    const std::vector<TrafficCar*>& cars() const { return cars_; }
    const CrossingLamps& lamps() const { return lamps_; }
    TramLine* tram() { return tram_.get(); }
    // The number of cars the clock's hour asks for.
    int wanted() const;

    void physics_process(double delta) override;

  private:
    void read_lanes(const LayoutTraffic& layout);
    void read_crossings(const LayoutTraffic& layout);
    void read_models(const PopulationTraffic& population);
    void read_tram(const LayoutTraffic& layout);
    TrafficCar* add_car(size_t lane, float s);
    void keep_count();
    void drive_cars(float delta);
    void run_tram();
    std::vector<float> others_on(size_t lane, const TrafficCar* except) const;
    void knock(float seconds, std::string_view title, std::string_view text);

    const bool* started_ = nullptr;
    NodeRef<DayNight> clock_;
    std::vector<HourCount> by_hour_;
    std::vector<std::string> models_;
    std::vector<glm::vec3> paints_;
    std::vector<Lane> lanes_;
    std::vector<CrossingLight> crossings_;
    CrossingLamps lamps_;
    std::vector<TrafficCar*> cars_;
    std::unique_ptr<TramLine> tram_;
    CourierLink courier_;
    eng::Rng rng_;
    std::optional<GroundRect> closure_;
    double t_ = 0.0;
    double since_upkeep_ = 0.0;
};

}  // namespace game
