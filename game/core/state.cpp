/*
 * Builds the starting save as one JSON object, reads values from it by key path and merges a
 * loaded save into a fresh one. The typed readers resolve their path through find_at and fall back
 * to the caller's default when it leads nowhere. The migration takes nested members from dict_at
 * and list_at, which guarantee the type. lay_save_over copies the file's keys first and migrates
 * afterwards, because the migration reads the merged state.
 */
#include "game/core/state.h"

#include <algorithm>
#include <cmath>

#include "game/core/app_info.h"
#include "game/core/tables.h"

namespace game {

Json new_state() {
    Json s = Json::object();
    s["version"] = VERSION;
    s["money"] = 25.0;
    s["rating"] = 4.0;
    s["votes"] = 5;
    s["day"] = 1;
    s["chapter"] = 1;
    s["tutorial"] = 0;
    // A brace list whose entries are all pairs starting with a string becomes a JSON object. Empty
    // members are spelled out as Json::object() or Json::array(), since empty braces would give
    // null.
    s["owned"] = {
        {"bicycle", true}, {"scooter", false}, {"ebike", false}, {"moped", false}, {"ecar", false}};
    s["vehicle"] = "bicycle";
    s["rented_today"] = false;
    s["charge"] = Json::object();
    s["snow_days"] = 0;
    s["upgrades"] = Json::object();
    s["gear"] = Json::object();
    s["helmet"] = "";
    s["items"] = {{"snack", 1}, {"repair_kit", 0}, {"powerbank", 0}, {"energy_drink", 0}};
    s["look"] = {{"gender", "m"}, {"hair", "short"}, {"jacket", JACKETS[0]}, {"cap", true}};
    s["quests"] = {{"cake", "locked"}, {"office_lunch", "locked"}};
    s["district"] = "old_town";
    s["unlocked"] = {{"city", false}, {"berezki", false}, {"gastro", false}};
    s["pass"] = false;
    s["dream"] = "locked";
    s["progress"] = {{"city", 0}, {"night", 0}, {"berezki", 0}};
    s["ending_seen"] = false;
    s["stats"] = {{"delivered", 0}, {"late", 0},    {"tips", 0.0}, {"fines", 0.0},
                  {"earned", 0.0},  {"spent", 0.0}, {"falls", 0}};
    s["daily"] = Json::array();
    s["seen_hints"] = Json::object();
    s["best_streak"] = 0;
    s["xp"] = 0;
    s["keepsakes"] = Json::array();
    s["weekly"] = Json::array();
    s["week"] = -1;
    return s;
}

// The pointer leads into root, so adding keys to root can invalidate it. An empty path yields root
// itself.
const Json* find_at(const Json& root, KeyPath path) {
    const Json* v = &root;
    for (std::string_view key : path) {
        if (!v->is_object()) return nullptr;
        auto it = v->find(key);
        if (it == v->end()) return nullptr;
        v = &*it;
    }
    return v;
}

double num_at(const Json& root, KeyPath path, double def) {
    const Json* v = find_at(root, path);
    return v ? eng::as_num(*v, def) : def;
}

long long int_at(const Json& root, KeyPath path, long long def) {
    const Json* v = find_at(root, path);
    if (!v || !v->is_number()) return def;
    // Whole numbers may come back from the file as reals (3.0); the fraction
    // of a true real is dropped, as an explicit integer conversion would.
    if (v->is_number_float()) {
        double d = v->get<double>();
        if (!std::isfinite(d)) return def;
        // Clamped while still a double, because converting one outside the integer range is
        // undefined: 1e300 becomes 1e15 here.
        d = std::clamp(d, -static_cast<double>(STATE_INT_LIMIT),
                       static_cast<double>(STATE_INT_LIMIT));
        return static_cast<long long>(d);
    }
    // Capped before the conversion to signed, where a value above the signed maximum would turn
    // negative.
    if (v->is_number_unsigned())
        return static_cast<long long>(
            std::min<unsigned long long>(v->get<unsigned long long>(), STATE_INT_LIMIT));
    return std::clamp(v->get<long long>(), -STATE_INT_LIMIT, STATE_INT_LIMIT);
}

bool bool_at(const Json& root, KeyPath path, bool def) {
    const Json* v = find_at(root, path);
    return v ? eng::as_bool(*v, def) : def;
}

std::string str_at(const Json& root, KeyPath path, std::string_view def) {
    const Json* v = find_at(root, path);
    return v ? eng::as_str(*v, def) : std::string(def);
}

namespace {
Json& member_of_type(Json& root, std::string_view key, Json::value_t type) {
    if (!root.is_object()) root = Json::object();
    // A missing key is inserted as null, so the type check below covers missing and mistyped
    // values alike; a mistyped one loses its contents.
    Json& v = root[std::string(key)];
    if (v.type() != type) v = Json(type);
    return v;
}
}  // namespace

Json& dict_at(Json& root, std::string_view key) {
    return member_of_type(root, key, Json::value_t::object);
}

Json& list_at(Json& root, std::string_view key) {
    return member_of_type(root, key, Json::value_t::array);
}

void migrate_without_xp(Json& state) {
    // A copy: adding keys to the state may move its members.
    const Json quests = dict_at(state, "quests");
    long long done = 0;
    for (const auto& [id, st] : quests.items())
        if (eng::as_str(st) == "done") ++done;
    // Ten deliveries and two finished quests give 10 * 14 + 40 * 2 = 220. The total is assigned,
    // not added, so a repeat does not double it.
    state["xp"] = int_at(state, {"stats", "delivered"}) * 14 + 40 * done;

    // Taken only after xp is written, as inserting that key could move the list.
    Json& keepsakes = list_at(state, "keepsakes");
    for (const auto& [id, st] : quests.items()) {
        if (eng::as_str(st) != "done" || !find_keepsake(id)) continue;
        if (std::find(keepsakes.begin(), keepsakes.end(), Json(id)) == keepsakes.end())
            keepsakes.push_back(id);
    }
}

void lay_save_over(Json& fresh, const Json& file) {
    for (const auto& [key, value] : file.items())
        fresh[key] = value;
    // Asks the file, because a fresh state from new_state already has an xp key.
    if (!file.contains("xp")) migrate_without_xp(fresh);
}

}  // namespace game
