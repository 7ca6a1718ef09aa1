#pragma once
// The events file of a district (<district>_events.json): random event
// definitions, how often they are drawn, and the chapter titles.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/core/district_types.h"
#include "game/core/field_reader.h"

namespace game {

struct EventDef {
    std::string id;
    std::string title;  // announcement banner
    std::string text;
    // Draw weight by chapter (index chapter - 1); the last entry stands for
    // later chapters.
    std::vector<double> weight;
    std::optional<double> duration;  // seconds, for timed events

    double weight_for(int chapter) const;
};

inline const std::array<std::string, 5> DEFAULT_CHAPTERS = {
    "Первая смена", "Свой самокат", "Деловой центр", "Ночные смены", "Ресторан мечты"};

struct EventsData {
    std::vector<EventDef> events;
    MinMax base_interval_s{70.0, 120.0};
    std::array<std::string, 5> chapters = DEFAULT_CHAPTERS;
};

EventsData parse_events(const Field& root);

}  // namespace game
