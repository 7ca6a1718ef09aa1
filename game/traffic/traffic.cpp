/*
 * Runs the road traffic on a single clock, t_, which decides the crossing lights, their lamps, the
 * cars' stops and the tram's place. setup() filters the layout and population data, then places
 * the first cars; after that each physics tick advances t_, adjusts the number of cars now and
 * then, drives them lane by lane and moves the tram. Cars are nodes in the scene, and cars_ holds
 * plain pointers to them, so adding and removing must keep both in step.
 */
#include "game/traffic/traffic.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "game/city/day_night.h"
#include "game/level/level.h"
#include "game/models/vehicles.h"
#include "game/traffic/car_upkeep.h"

namespace game {

namespace {

// A lane shorter than this is a slip of the data (doubled points), not a road.
constexpr float MIN_LANE = 1.0f;

// Builds and drops a whole model just to count its children; read_models does this once per listed
// name, so add_car can pick without checking.
bool has_model(std::string_view kind) {
    return Vehicles::make(kind)->child_count() > 0;
}

}  // namespace

Traffic::Traffic() : eng::Node3D("Traffic"), rng_(eng::global_rng().next_u32()) {}

Traffic::~Traffic() = default;

void Traffic::setup(const LayoutTraffic& layout, const PopulationTraffic& population, Level* level,
                    DayNight* clock, const bool& started) {
    // Keeps the address, not the value: the caller's flag must outlive this node, and
    // physics_process sees it change.
    started_ = &started;
    clock_ = NodeRef<DayNight>(clock);
    by_hour_ = population.count_by_hour;
    read_lanes(layout);
    read_crossings(layout);
    read_models(population);
    read_tram(layout);
    // Needs the crossings already read, since the lamps are made from the ones that were kept.
    if (level) lamps_ = CrossingLamps(level->traffic_lights, crossings_);
    lamps_.update(crossings_, t_);
    if (!lanes_.empty() && !models_.empty()) {
        const int n = wanted();
        for (int i = 0; i < n; ++i) {
            // Cars are dealt to the lanes in turn and spread by their share of n: with 6 cars on 3
            // lanes, lane 0 gets cars 0 and 3, at its start and halfway along.
            const size_t lane = static_cast<size_t>(i) % lanes_.size();
            add_car(lane, static_cast<float>(i) / static_cast<float>(n) * lanes_[lane].len());
        }
    }
    set_physics_process(true);
}

void Traffic::read_lanes(const LayoutTraffic& layout) {
    for (size_t i = 0; i < layout.paths.size(); ++i) {
        Lane lane(layout.paths[i]);
        if (layout.paths[i].points.size() < 2 || lane.len() < MIN_LANE) {
            eng::log_warn("traffic: lane " + std::to_string(i) +
                          " has fewer than two points or is under 1 m long; left out");
            continue;
        }
        lanes_.push_back(std::move(lane));
    }
    if (lanes_.empty()) eng::log_warn("traffic: the layout has no usable lanes; no cars");
}

void Traffic::read_crossings(const LayoutTraffic& layout) {
    for (const Crossing& c : layout.crossings) {
        CrossingLight light(c);
        if (!light.valid()) {
            eng::log_warn("traffic: crossing \"" + c.id + "\" has no usable light cycle; left out");
            continue;
        }
        crossings_.push_back(std::move(light));
    }
}

void Traffic::read_models(const PopulationTraffic& population) {
    for (const std::string& m : population.models) {
        if (has_model(m))
            models_.push_back(m);
        else
            eng::log_warn("traffic: car model \"" + m + "\" cannot be loaded; left out");
    }
    paints_ = population.paints;
    if (models_.empty()) eng::log_warn("traffic: no car model can be loaded; no cars");
    if (paints_.empty()) {
        eng::log_warn("traffic: the population file names no car paints; no cars");
        // add_car picks a paint for each car, which needs a list with entries; with the models
        // emptied too, one check on models_ stops every spawn.
        models_.clear();
    }
}

void Traffic::read_tram(const LayoutTraffic& layout) {
    if (!layout.tram) return;
    TramTimetable timetable(*layout.tram);
    if (!timetable.valid()) {
        eng::log_warn("traffic: the tram's period is not above 0; no tram");
        return;
    }
    auto* body = add<TrafficVehicle>("Tram", "tram", TramLine::BOX, TramLine::RAISE);
    if (!body->has_model()) {
        eng::log_warn("traffic: the tram model cannot be loaded; no tram");
        // tram_ stays null here, so physics_process skips the tram from then on.
        body->queue_free();
        return;
    }
    tram_ = std::make_unique<TramLine>(timetable, body);
}

void Traffic::set_courier(eng::Node3D* node, std::function<CourierState()> state) {
    courier_.set(node, std::move(state));
}

int Traffic::wanted() const {
    std::optional<double> hour;
    if (DayNight* c = clock_.get()) hour = c->hour;
    return std::max(0, wanted_cars(by_hour_, hour));
}

TrafficCar* Traffic::add_car(size_t lane, float s) {
    const std::string& model = rng_.pick(models_);
    const glm::vec3 paint = rng_.pick(paints_);
    CarMotion m;
    m.lane = lane;
    m.s = lanes_[lane].wrap(s);
    m.vmax = TrafficCar::draw_vmax(TrafficCar::is_bus(model), rng_);
    m.half_length =
        (TrafficCar::is_bus(model) ? TrafficCar::BUS_BOX : TrafficCar::CAR_BOX).z / 2.0f;
    auto* car = add<TrafficCar>(model, paint, m);
    car->snap(lanes_[lane].at(m.s));
    cars_.push_back(car);
    return car;
}

bool Traffic::player_runs_red() const {
    const std::optional<glm::vec2> at = courier_.ground_pos();
    if (!at) return false;
    const CourierState st = courier_.state();
    // The size of the speed counts, so rolling backwards through the crossing at 2 m/s is running
    // it too.
    if (!st.riding || std::abs(st.speed) < RED_RUN_SPEED) return false;
    const glm::vec3 p(at->x, 0.0f, at->y);
    for (const CrossingLight& c : crossings_)
        if (c.rect.contains(p) && c.state(t_) == LightState::Green) return true;
    return false;
}

void Traffic::physics_process(double delta) {
    // Until the flag is true t_ stands still, which freezes the lights and the timetable along
    // with the cars.
    if (!started_ || !*started_) return;
    t_ += delta;
    courier_.tick(delta);
    lamps_.update(crossings_, t_);
    since_upkeep_ += delta;
    if (since_upkeep_ >= CarUpkeep::EVERY) {
        // Subtracting, not zeroing, carries the overshoot into the next wait; at most one upkeep
        // runs per tick.
        since_upkeep_ -= CarUpkeep::EVERY;
        keep_count();
    }
    drive_cars(static_cast<float>(delta));
    if (tram_) run_tram();
}

std::vector<float> Traffic::others_on(size_t lane, const TrafficCar* except) const {
    std::vector<float> s;
    for (const TrafficCar* c : cars_)
        if (c != except && c->motion.lane == lane) s.push_back(c->motion.s);
    return s;
}

void Traffic::keep_count() {
    if (lanes_.empty() || models_.empty()) return;
    const int want = wanted();
    const std::optional<glm::vec2> courier = courier_.ground_pos();
    // One car at most is added or removed per upkeep, so going from 7 cars to 10 takes at least
    // three. If no free spot is found, the next upkeep draws a lane afresh.
    if (static_cast<int>(cars_.size()) < want) {
        const size_t lane = rng_.index(lanes_.size());
        if (auto s = free_spot(lanes_[lane], others_on(lane, nullptr), courier, rng_))
            add_car(lane, *s);
    } else if (static_cast<int>(cars_.size()) > want) {
        const size_t i = rng_.index(cars_.size());
        TrafficCar* car = cars_[i];
        const glm::vec2 at = ground(car->position());
        // A car near the courier is not removed; the surplus stays until a later draw hits one
        // farther away. With no courier position, any drawn car may go.
        if (courier && glm::distance(at, *courier) <= CarUpkeep::REMOVE_BEYOND) return;
        // Leaves the list before the node is queued for freeing, so drive_cars cannot reach a dead
        // pointer.
        cars_.erase(cars_.begin() + static_cast<std::ptrdiff_t>(i));
        car->queue_free();
    }
}

void Traffic::drive_cars(float delta) {
    std::vector<GroundRect> stops;
    for (const CrossingLight& c : crossings_)
        if (c.state(t_) != LightState::Green) stops.push_back(c.stop_rect());
    if (closure_) {
        // Widens a copy: growing closure_ itself would add the margin again every tick.
        GroundRect r = *closure_;
        r.min -= glm::vec2(CrossingLight::STOP_MARGIN);
        r.max += glm::vec2(CrossingLight::STOP_MARGIN);
        stops.push_back(r);
    }
    const std::optional<glm::vec2> courier = courier_.ground_pos();
    const float reach = courier ? courier_.state().reach : 0.0f;
    // Only the nearest car ahead can slow a car down, so each lane's cars are
    // put in order once a tick and every car looks at its successor: the cost
    // grows with the number of cars, not with its square.
    std::vector<std::vector<TrafficCar*>> in_lane(lanes_.size());
    for (TrafficCar* car : cars_)
        in_lane[car->motion.lane].push_back(car);
    for (size_t l = 0; l < lanes_.size(); ++l) {
        std::vector<TrafficCar*>& queue = in_lane[l];
        std::sort(queue.begin(), queue.end(), [](const TrafficCar* a, const TrafficCar* b) {
            return a->motion.s < b->motion.s;
        });
        // Positions before anyone moves, so the order of driving changes nothing.
        std::vector<float> at;
        for (const TrafficCar* car : queue)
            at.push_back(car->motion.s);
        std::vector<float> ahead;
        for (size_t i = 0; i < queue.size(); ++i) {
            TrafficCar* car = queue[i];
            ahead.clear();
            // The modulo makes the front car follow the rearmost across the wrap: with cars at 10,
            // 40 and 90, the one at 90 looks at 10. A lone car gets an empty list, or it would be
            // its own obstacle.
            if (queue.size() > 1) ahead.push_back(at[(i + 1) % queue.size()]);
            const Lane& lane = lanes_[l];
            const DriveOutcome out =
                drive(car->motion, Road{lane, ahead, stops, courier, reach}, delta);
            if (out.honk) sound.emit("horn", HORN_VOLUME);
            // A courier already down is not knocked again, though the horn may still sound.
            if (out.hits_courier && !courier_.down())
                knock(CAR_FALL, "Бум!",
                      "Машина задела курьера. Переходи дорогу по зебре на зелёный!");
            car->follow(lane.at(car->motion.s), delta);
        }
    }
}

void Traffic::run_tram() {
    const TramStep step = tram_->update(t_, courier_.ground_pos());
    if (step.bell) sound.emit("tram_bell", BELL_VOLUME);
    if (step.hits_courier && !courier_.down())
        knock(TRAM_FALL, "Дзынь!", "Трамвай не тормозит. Пути переходи только по зебре.");
}

void Traffic::knock(float seconds, std::string_view title, std::string_view text) {
    courier_.hold_down(seconds);
    knocked_down.emit(Knockdown{seconds, std::string(title), std::string(text)});
}

}  // namespace game
