// What each event does when it fires, how the timed ones end, and the
// snags handed to an accepted order.
#include <algorithm>

#include "game/city/day_night.h"
#include "game/events/events.h"
#include "game/events/order_snags.h"

namespace game {

namespace {

constexpr float EVENT_TOAST_S = 2.5f;
constexpr float FIXED_TOAST_S = 2.0f;
constexpr float PUNCTURE_VOLUME = 0.5f;
constexpr float PUNCTURE_PITCH = 0.6f;

}  // namespace

// A snag only joins the waiting set, which holds an id once however often it fires, and gets no
// banner. The other known events act at once and are then announced, while Heat and Unknown return
// before that and show nothing.
void Events::fire(const std::string& id) {
    const EventKind kind = event_kind(id);
    if (is_snag(kind)) {
        pending.insert(id);
        return;
    }
    switch (kind) {
        case EventKind::BatteryLow:
            // The scare can only lower the charge: 60 drops to 14, but 10 stays 10.
            if (links_.battery) *links_.battery = std::min(*links_.battery, BATTERY_SCARE);
            break;
        case EventKind::FlatTire:
            flat = true;
            sound.emit("splash", PUNCTURE_VOLUME, PUNCTURE_PITCH);
            break;
        case EventKind::Rain:
            if (DayNight* dn = daynight_.get()) dn->rain_target = 1.0f;
            // Firing again while it rains replaces the time left and does not add to it.
            active_ev[id] = _duration(id, kind);
            break;
        case EventKind::Roadblock:
            _start_roadblock();
            active_ev[id] = _duration(id, kind);
            break;
        default:
            return;
    }
    _announce(id);
}

void Events::_start_roadblock() {
    // A district without works sites still hears about the works.
    if (sites_.empty()) return;
    const GroundRect& site = rs.pick(sites_);
    roadblock_.put_up(site, *this, rs, links_.nav);
    // Sent after the works are up, so that whoever looks for a route again finds the street
    // already closed.
    refresh_gps.emit();
}

// An event fired by an id that the district does not list has no texts, so the id itself becomes
// the title.
void Events::_announce(const std::string& id) {
    if (const EventDef* def = _def(id))
        banner.emit(def->title, def->text);
    else
        banner.emit(id, "");
}

// The pointer leads into the list and is good only until the list changes.
const EventDef* Events::_def(const std::string& id) const {
    auto it = std::find_if(list.begin(), list.end(), [&](const EventDef& d) { return d.id == id; });
    return it == list.end() ? nullptr : &*it;
}

// A duration in the file wins, even one of 0; without it rain runs 180 s and road works 200 s.
double Events::_duration(const std::string& id, EventKind kind) const {
    const EventDef* def = _def(id);
    return def && def->duration ? *def->duration : default_duration(kind);
}

// Ended ids are gathered first because erasing inside the loop would break its iterator. Each is
// erased before _end runs, so whoever hears its signals finds the event already gone.
void Events::_count_down(double delta) {
    std::vector<std::string> ended;
    for (auto& [id, left] : active_ev) {
        left -= delta;
        if (left <= 0.0) ended.push_back(id);
    }
    for (const std::string& id : ended) {
        active_ev.erase(id);
        _end(id);
    }
}

void Events::_end(const std::string& id) {
    switch (event_kind(id)) {
        case EventKind::Rain:
            if (DayNight* dn = daynight_.get()) dn->rain_target = 0.0f;
            toast.emit("Дождь закончился. Лужи скоро высохнут.", EVENT_TOAST_S);
            break;
        case EventKind::Roadblock:
            // In a district without sites nothing was put up, so there is nothing to take down and
            // only the toast is shown.
            if (roadblock_.standing()) {
                roadblock_.take_down(links_.nav);
                refresh_gps.emit();
            }
            toast.emit("Перекрытие сняли — дорога свободна.", EVENT_TOAST_S);
            break;
        default:
            break;
    }
}

void Events::on_accept(const OrderPtr& order) {
    // Returning here keeps the waiting snags for a later order, since the set is cleared only once
    // they have been planted.
    if (!order || !events_allowed()) return;
    for (const std::string& id : pending)
        plant_snag(*order, event_kind(id), doors_);
    pending.clear();
}

bool Events::fix_flat() {
    if (!flat) return false;
    flat = false;
    toast.emit("Колесо как новое!", FIXED_TOAST_S);
    return true;
}

}  // namespace game
