/*
 * Reads the events file into typed data and picks an event's draw weight for a chapter. Faults are
 * noted through Field while reading goes on, so an event with errors is still added.
 */
#include "game/core/events_data.h"

#include <algorithm>

namespace game {

double EventDef::weight_for(int chapter) const {
    if (weight.empty()) return 0.0;
    // Weights {1, 2, 3} in chapter 5 give index 4, held to 2, so 3; chapters below 1 use the
    // first.
    size_t i = static_cast<size_t>(std::max(chapter - 1, 0));
    return weight[std::min(i, weight.size() - 1)];
}

EventsData parse_events(const Field& root) {
    EventsData e;
    root["events"].each(
        [&](const Field& f) {
            EventDef d;
            d.id = f["id"].text();
            d.title = f["title"].text_or("");
            d.text = f["text"].text_or("");
            d.weight = f["weight"].nums();
            // nums has already reported a missing weight, hence the exists test.
            if (f["weight"].exists() && d.weight.empty()) f["weight"].error("is empty");
            if (f["duration"].exists()) d.duration = f["duration"].num();
            e.events.push_back(std::move(d));
        },
        false);
    e.base_interval_s = root["base_interval_s"].min_max_or(e.base_interval_s);
    if (const Field ch = root["chapters"]; ch.exists()) {
        std::vector<std::string> given(e.chapters.begin(), e.chapters.end());
        std::vector<std::string> titles = ch.texts_or(given);
        if (titles.size() != e.chapters.size()) ch.warning("should hold five titles");
        // Three titles replace the first three and leave the other defaults; a sixth is ignored.
        for (size_t i = 0; i < std::min(titles.size(), e.chapters.size()); ++i)
            e.chapters[i] = titles[i];
    }
    return e;
}

}  // namespace game
