/*
 * Answers questions about asset, material and mesh names by scanning small fixed tables or
 * comparing a prefix or suffix. Table matches are exact and case-sensitive, so a variant needs its
 * own entry, as cafe_set and cafe_set_turq have. The tables are constants and no call leaves state
 * behind, so the order of calls does not matter.
 */
#include "game/level/level_names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/color.h"

namespace game::level_names {

namespace {

constexpr std::array<std::string_view, 15> SMALL = {
    "bench",    "trash_bin",     "flower_pot",   "crates",          "mailbox",
    "bollard",  "menu_board",    "traffic_cone", "string_lights",   "bike_rack",
    "cafe_set", "cafe_set_turq", "bush",         "charger_station", "barrier_works"};

constexpr std::array<std::string_view, 6> NO_FADE = {"parapet",  "bridge_stub", "stairs_wide",
                                                     "fountain", "clock_tower", "pond_large"};

constexpr std::array<std::string_view, 4> ALWAYS_ON = {"EMIT_screen", "EMIT_brake", "EMIT_warn",
                                                       "EMIT_battery"};

// The names in ALWAYS_ON have no entry here: Level::set_emission skips them before it asks for a
// colour.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> EMIT_COLORS = {{
    {"EMIT_window", "#ffd27a"},
    {"EMIT_lamp", "#ffd690"},
    {"EMIT_neon_pink", "#ff6f9d"},
    {"EMIT_neon_teal", "#38e0d0"},
    {"EMIT_clock", "#ffe9a8"},
    {"EMIT_sign_pizza", "#ffd34f"},
    {"EMIT_sign_pizza_crust", "#ffcf7a"},
    {"EMIT_sign_burger", "#ffb14f"},
    {"EMIT_sign_sushi", "#fff6e0"},
    {"EMIT_sign_coffee", "#fff7e6"},
    {"EMIT_sign_cake", "#ff8fb5"},
    {"EMIT_headlight", "#fff2c0"},
    {"EMIT_taxi", "#ffd94a"},
    {"EMIT_police", "#4a7dff"},
    {"EMIT_pad", "#38e0d0"},
}};

template <size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

bool starts_with(std::string_view s, std::string_view prefix) {
    // substr stops at the end of the name, so a name shorter than the prefix simply compares
    // unequal.
    return s.substr(0, prefix.size()) == prefix;
}

bool ends_with(std::string_view s, std::string_view suffix) {
    // The length test must come first: with a suffix longer than the name the subtraction would
    // wrap round and substr would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool is_small(std::string_view asset) {
    return listed(SMALL, asset);
}

bool never_fades(std::string_view asset) {
    return listed(NO_FADE, asset);
}

bool always_on(std::string_view material) {
    return listed(ALWAYS_ON, material);
}

glm::vec3 emit_color(std::string_view material) {
    for (const auto& [name, hex] : EMIT_COLORS)
        if (name == material) return glm::vec3(eng::color_from_hex(hex));
    return glm::vec3(eng::color_from_hex("#ffe0a0"));
}

bool is_shell(std::string_view mesh) {
    return ends_with(mesh, "_mesh") || ends_with(mesh, "_body");
}

}  // namespace game::level_names
