#pragma once
// One district's description as authored under content/districts/<id>/:
// plan.json (ground, streets, buildings, places, traffic, markers),
// people.json (start, pedestrians, police, rivals, car models, effects),
// orders.json (rules, menus, regulars, lines, quests), events.json and
// lighting.json. The files are JSON; the generator expands them into the
// game's four district files.
#include <filesystem>
#include <string>

#include "engine/core/json.h"
#include "report.h"

namespace district_gen {

struct Description {
    std::string id;
    eng::Json plan, people, orders, events, lighting;
    // Every input byte, for the up-to-date stamp.
    std::string source_text;

    static constexpr const char* FILES[] = {"plan", "people", "orders", "events", "lighting"};

    // Reads <dir>/<file>.json for every file above; a missing or broken file
    // is a fault and leaves that part empty.
    static Description load(const std::filesystem::path& dir, Report& report);
};

}  // namespace district_gen
