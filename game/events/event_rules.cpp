/*
 * Turns event ids into kinds and answers, from the kind alone or with a snapshot of the scene, how
 * an event is to be handled. An id outside the table becomes Unknown, which is neither a snag nor
 * eligible, so it drops out of a draw without an error. A new kind needs a row in the table and,
 * unless it is a snag, a case in event_eligible.
 */
#include "game/events/event_rules.h"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr double RAIN_SECONDS = 180.0;
constexpr double ROADBLOCK_SECONDS = 200.0;
// A low-battery scare needs a battery worth scaring about.
constexpr double BATTERY_LOW_FROM = 25.0;
// A puncture while standing or crawling would go unnoticed.
constexpr float PUNCTURE_SPEED = 2.0f;
// A rain target at or above this counts as rain already on, so no second downpour is drawn over
// it.
constexpr float RAINING = 0.5f;
// No new downpour this close to the end of the shift.
constexpr double LAST_RAIN_HOUR = 21.5;

constexpr std::array<std::pair<std::string_view, EventKind>, 10> EVENT_IDS = {{
    {"battery_low", EventKind::BatteryLow},
    {"flat_tire", EventKind::FlatTire},
    {"rain", EventKind::Rain},
    {"heat", EventKind::Heat},
    {"roadblock", EventKind::Roadblock},
    {"restaurant_delay", EventKind::RestaurantDelay},
    {"wrong_address", EventKind::WrongAddress},
    {"no_answer", EventKind::NoAnswer},
    {"intercom", EventKind::Intercom},
    {"broken_lift", EventKind::BrokenLift},
}};

}  // namespace

EventKind event_kind(std::string_view id) {
    for (const auto& [name, kind] : EVENT_IDS)
        if (name == id) return kind;
    return EventKind::Unknown;
}

bool is_snag(EventKind kind) {
    switch (kind) {
        case EventKind::RestaurantDelay:
        case EventKind::WrongAddress:
        case EventKind::NoAnswer:
        case EventKind::Intercom:
        case EventKind::BrokenLift:
            return true;
        default:
            return false;
    }
}

double default_duration(EventKind kind) {
    if (kind == EventKind::Rain) return RAIN_SECONDS;
    if (kind == EventKind::Roadblock) return ROADBLOCK_SECONDS;
    return 0.0;
}

bool event_eligible(EventKind kind, const EventScene& s) {
    switch (kind) {
        case EventKind::BatteryLow:
            // The comparison is strict: a charge of exactly 25 is not eligible.
            return s.riding && s.electric && s.battery > BATTERY_LOW_FROM;
        case EventKind::FlatTire:
            return s.riding && !s.flat && s.speed > PUNCTURE_SPEED;
        case EventKind::Rain:
            return s.rain_target < RAINING && s.hour < LAST_RAIN_HOUR;
        case EventKind::Roadblock:
            return !s.roadblock;
        // Heat has an id but is refused in every scene, so a draw passes over it.
        case EventKind::Heat:
        case EventKind::Unknown:
            return false;
        default:
            // Snags wait for an order, so nothing in the present scene can rule them out.
            return is_snag(kind);
    }
}

}  // namespace game
