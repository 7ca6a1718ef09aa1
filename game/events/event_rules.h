#pragma once
// The kinds of random event the city knows, and when each may be drawn.
// The district's events file names them by id and weighs them; what an
// event does and when it makes sense is the game's own business, so an id
// the game does not know is simply never drawn.
#include <string_view>

namespace game {

enum class EventKind {
    BatteryLow,
    FlatTire,
    Rain,
    Heat,
    Roadblock,
    RestaurantDelay,
    WrongAddress,
    NoAnswer,
    Intercom,
    BrokenLift,
    Unknown,
};

// "battery_low", "flat_tire", ...; Unknown for anything else.
EventKind event_kind(std::string_view id);
// Hidden snags wait for the next accepted order instead of happening now.
bool is_snag(EventKind kind);
// Seconds a timed event (rain, road works) runs when the file gives no
// duration; 0 for the others.
double default_duration(EventKind kind);

// What the draw looks at in the street when it decides.
struct EventScene {
    bool riding = false;
    bool electric = false;  // the ridden vehicle runs on a battery
    double battery = 100.0;
    float speed = 0.0f;  // m/s, either way
    bool flat = false;
    float rain_target = 0.0f;
    double hour = 8.0;
    bool roadblock = false;  // road works stand somewhere
};

// Whether an event of this kind makes sense now. Whether it is already
// running or waiting for an order is the caller's to check.
bool event_eligible(EventKind kind, const EventScene& scene);

}  // namespace game
