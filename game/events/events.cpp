// The scheduler: the countdown, who may be drawn, and the weighted draw.
#include "game/events/events.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"

namespace game {

namespace {

constexpr unsigned EVENTS_SEED = 77;

}  // namespace

Events::Events() : eng::Node3D("Events") {}

// The battery and the started flag stay plain pointers that are read on later ticks, so they must
// outlive this node. The player and the clock are held by reference and tested at each use.
void Events::setup(const DistrictData& district, const EventsLinks& links) {
    links_ = links;
    player_ = NodeRef<const Player>(links.player);
    daynight_ = NodeRef<DayNight>(links.daynight);
    list = district.events.events;
    interval_ = district.events.base_interval_s;
    doors_ = district.orders.doors;
    sites_.clear();
    for (const Marker* m : district.layout.markers_named(ROADBLOCK_MARKER)) {
        if (m->rect)
            sites_.push_back(*m->rect);
        else
            eng::log_warn(std::string(ROADBLOCK_MARKER) + " without a rect is not a works site");
    }
    // Day 1 gives the seed 78 and day 2 gives 79. Seeding has to come before the timer starts,
    // because the first countdown is already drawn from this stream.
    rs.set_seed(EVENTS_SEED + static_cast<uint64_t>(Game::get().get_int({"day"}, 1)));
    timer.start(interval_, rs);
    set_process(true);
}

bool Events::rivals_active() const {
    return Game::get().get_int({"chapter"}, 1) >= RIVALS_FROM_CHAPTER;
}

bool Events::events_allowed() const {
    return Game::get().get_int({"tutorial"}) >= TUTORIAL_DONE;
}

int Events::chapter_index() const {
    long long ch = Game::get().get_int({"chapter"}, 1);
    // Chapter 1 gives 0, and chapter 5 or later stays at 4, which also keeps the timer's
    // shortening from reaching zero.
    return static_cast<int>(std::clamp<long long>(ch - 1, 0, LAST_CHAPTER_INDEX));
}

bool Events::_started() const {
    return links_.started && *links_.started;
}

// Until the scene has started and the tutorial is done, the running events stand still along with
// the timer. Running events are counted down before the draw, so one that ends on this tick can be
// drawn again at once.
void Events::process(double delta) {
    if (!_started() || !events_allowed()) return;
    _count_down(delta);
    if (timer.tick(delta, interval_, chapter_index(), rs)) _draw();
}

// The pool and the weights are filled side by side, so the index drawn from the weights picks the
// matching event. The pool points into the list, which must not change until the event has fired.
void Events::_draw() {
    const EventScene scene = _scene();
    const int chapter = chapter_index() + 1;
    std::vector<const EventDef*> pool;
    std::vector<double> weights;
    for (const EventDef& def : list) {
        double w = def.weight_for(chapter);
        if (w <= 0.0 || !_eligible(def, scene)) continue;
        pool.push_back(&def);
        weights.push_back(w);
    }
    // The timer has already set its next interval, so when nothing fits, this turn simply passes
    // without an event.
    if (pool.empty()) return;
    int i = rs.weighted(weights);
    if (i >= 0) fire(pool[static_cast<size_t>(i)]->id);
}

bool Events::_eligible(const EventDef& def, const EventScene& scene) const {
    // Leaving out running events keeps a draw from restarting their time, and leaving out waiting
    // snags keeps a draw from being spent on one that is already planned.
    if (active_ev.contains(def.id) || pending.contains(def.id)) return false;
    return event_eligible(event_kind(def.id), scene);
}

EventScene Events::_scene() const {
    EventScene s;
    if (const Player* p = player_.get()) {
        s.riding = p->riding();
        s.electric = s.riding && Game::get().is_electric(p->vehicle_kind);
        s.speed = std::abs(p->speed);
    }
    if (links_.battery) s.battery = *links_.battery;
    s.flat = flat;
    if (const DayNight* dn = daynight_.get()) {
        s.rain_target = dn->rain_target;
        s.hour = dn->hour;
    } else {
        // Without a clock there is no sky to rain from.
        s.rain_target = 1.0f;
    }
    s.roadblock = roadblock_.standing();
    return s;
}

}  // namespace game
