/*
 * Walks the four generated JSON documents and reports each required key it does not find, going on
 * after a fault so that one run lists as many as it can. Dotted paths are resolved by at_path, and
 * KeyCheck puts the document's name before each message. It tests mostly for presence, plus list
 * lengths and a few rules that tie keys together. In main it runs before SelfCheck, which is
 * skipped if anything is reported here.
 */
#include "required_keys.h"

#include <sstream>
#include <string>
#include <vector>

namespace district_gen {

namespace {

// The value at a dotted path ("rules.max_offers"), or nullptr.
const eng::Json* at_path(const eng::Json& j, const std::string& path) {
    // Goes down one object for each part between dots. A list cannot be stepped into, so entries
    // of lists are checked through each() instead. A key holding null counts as found, because
    // only contains is asked.
    const eng::Json* cur = &j;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '.')) {
        if (!cur->is_object() || !cur->contains(part)) return nullptr;
        cur = &(*cur)[part];
    }
    return cur;
}

// Binds one document's name to the shared report. It keeps the pointer and the reference it is
// given, so both must outlive it; here the names are string literals.
class KeyCheck {
  public:
    KeyCheck(const char* file, Report& report) : file_(file), report_(report) {}

    // Every path must exist; `where` prefixes the message for list entries.
    void need(const eng::Json& j, std::initializer_list<const char*> paths,
              const std::string& where = "") {
        // The loop does not stop at the first missing path, so each gets its own message.
        for (const char* p : paths)
            if (!at_path(j, p))
                report_.fault(std::string(file_) + ": " + where + p + " is missing");
    }
    // A list at path, each entry holding the given keys; `min` entries at least.
    void each(const eng::Json& j, const char* path, std::initializer_list<const char*> keys,
              size_t min = 0) {
        // Something that is not a list ends the check with one fault, as there are no entries to
        // go through.
        const eng::Json* l = at_path(j, path);
        if (!l || !l->is_array()) {
            report_.fault(std::string(file_) + ": " + path + " is missing or not a list");
            return;
        }
        // A list that is too short is reported, but the entries it does have are still checked.
        if (l->size() < min)
            report_.fault(std::string(file_) + ": " + path + " needs at least " +
                          std::to_string(min) + " entr" + (min == 1 ? "y" : "ies"));
        // The index goes into the message: the first path without its loop key reads "layout:
        // traffic.paths[0].loop is missing".
        for (size_t i = 0; i < l->size(); ++i)
            need((*l)[i], keys, std::string(path) + "[" + std::to_string(i) + "].");
    }

  private:
    const char* file_;
    Report& report_;
};

}  // namespace

void check_required_keys(const eng::Json& layout, const eng::Json& population,
                         const eng::Json& orders, const eng::Json& events, Report& report) {
    KeyCheck lay("layout", report);
    lay.need(layout, {"grid.w", "grid.h", "grid.cell", "grid.origin", "grid.rows", "ground",
                      "instances", "lighting", "markers", "traffic.paths", "traffic.crossings"});
    // Without a minimum the list may be empty; only the entries that exist must be complete.
    lay.each(layout, "instances", {"gltf", "pos", "yaw", "group", "asset"});
    lay.each(layout, "traffic.paths", {"points", "loop"}, 1);
    lay.each(layout, "traffic.crossings", {"id", "rect", "cycle", "offset"});
    lay.each(layout, "markers", {"name", "pos"});
    for (const char* key : {"morning", "noon", "evening", "night", "rain"}) {
        const eng::Json* k = at_path(layout, std::string("lighting.") + key);
        if (!k) {
            report.fault(std::string("layout: lighting.") + key + " is missing");
            // A lighting state that is absent altogether gives one fault here instead of ten for
            // its keys.
            continue;
        }
        lay.need(*k,
                 {"sun_color", "sky_top", "sky_horizon", "ambient", "fog_color", "sun_energy",
                  "sun_pitch", "sun_yaw", "ambient_energy", "fog_density"},
                 std::string("lighting.") + key + ".");
    }

    KeyCheck pop("population", report);
    pop.need(population, {"player.pos", "player.yaw", "traffic.count_by_hour"});
    pop.each(population, "npcs", {"pos", "yaw", "model", "anim", "schedule", "behaviour"});
    pop.each(population, "cooks", {"pos", "yaw", "restaurant"}, 1);
    pop.each(population, "police", {"pos", "yaw"});
    pop.each(population, "rivals", {"model", "jacket", "pos", "speed"});
    // The empty key list means nothing is asked of the entries; the list only has to exist and
    // hold at least one. The paints work the same way.
    pop.each(population, "traffic.models", {}, 1);
    pop.each(population, "traffic.paints", {}, 1);

    KeyCheck ord("orders", report);
    ord.need(orders,
             {"rules.max_offers", "rules.offer_interval_s", "rules.base_pay", "rules.pay_per_100m",
              "rules.night_bonus", "rules.rain_bonus", "rules.rush_bonus", "rules.rush_hours",
              "rules.time_base_s", "rules.time_per_100m_s", "rules.rival_take_s", "rules.food",
              "rules.tip_on_time", "rules.streak_bonus", "restaurants"});
    // Restaurants are an object keyed by id rather than a list, so each() does not fit, and the id
    // takes the place of the index in the messages.
    if (const eng::Json* rs = eng::json_obj(orders, "restaurants")) {
        if (rs->empty()) report.fault("orders: restaurants is empty");
        for (const auto& [id, r] : rs->items()) {
            ord.need(r, {"name", "pickup", "items", "cook", "parking"}, "restaurants." + id + ".");
            // The test for the key comes first so that the lookups after it are made only when it
            // exists. This also turns away an items value that is empty or not a list, which
            // need() would accept.
            if (!r.contains("items") || !r["items"].is_array() || r["items"].empty())
                report.fault("orders: restaurants." + id + ".items needs at least one item");
        }
    }
    ord.each(orders, "doors", {"id", "pos", "yaw", "label", "floors", "number", "entrance"}, 1);
    ord.each(orders, "regulars", {"id", "address", "name", "model", "trait", "tip", "lines"}, 1);
    for (const char* trait : {"polite", "capricious", "no_call", "leave_at_door"}) {
        const eng::Json* l = at_path(orders, std::string("random_lines.") + trait);
        if (!l || !l->is_array() || l->empty())
            report.fault(std::string("orders: random_lines.") + trait + " needs at least one line");
    }
    // This key depends on another: a street is required only of a door whose plate is present and
    // not null. The door is named by its id rather than by its index.
    if (const eng::Json* doors = eng::json_arr(orders, "doors"))
        for (const auto& d : *doors)
            if (d.contains("plate") && !d["plate"].is_null() && !d.contains("street"))
                report.fault("orders: door «" + eng::json_str(d, "id") +
                             "» has a plate but no street");

    KeyCheck ev("events", report);
    ev.each(events, "events", {"id", "title", "text", "weight"});
    // The ids are gathered first because the events may stand in any order; what counts is that
    // each required one occurs somewhere.
    std::vector<std::string> ids;
    if (const eng::Json* l = eng::json_arr(events, "events"))
        for (const auto& e : *l)
            ids.push_back(eng::json_str(e, "id"));
    for (const char* id :
         {"battery_low", "flat_tire", "rain", "heat", "roadblock", "restaurant_delay",
          "wrong_address", "no_answer", "intercom", "broken_lift"})
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            report.fault(std::string("events: event «") + id + "» is missing");
    // Exactly five are required, so a sixth title is a fault just as a missing one is.
    const eng::Json* ch = eng::json_arr(events, "chapters");
    if (!ch || ch->size() != 5) report.fault("events: chapters needs five titles");
}

}  // namespace district_gen
