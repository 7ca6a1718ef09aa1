#include "game/harness/tour.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glm/trigonometric.hpp>
#include <optional>

#include "engine/core/log.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/world/world.h"

namespace game {

namespace {

struct Look {
    const char* name;
    double hour;
    bool rain, snow;
};
constexpr Look LOOKS[] = {{"10-00", 10.0, false, false},
                          {"19-30", 19.5, false, false},
                          {"22-00", 22.0, false, false},
                          {"rain", 13.0, true, false},
                          {"snow", 13.0, false, true}};

// "x,z,yaw" as three numbers, or nothing. (strtof: the browser's library
// has no from_chars for reals.)
std::optional<TourSpot> parse_spot(const std::string& v) {
    float n[3];
    const char* p = v.c_str();
    for (int i = 0; i < 3; ++i) {
        char* end = nullptr;
        n[i] = std::strtof(p, &end);
        if (end == p || std::isspace(static_cast<unsigned char>(*p))) return std::nullopt;
        p = end;
        if (i < 2 && *p++ != ',') return std::nullopt;
    }
    if (*p != '\0') return std::nullopt;
    return TourSpot{v, {n[0], 0.0f, n[1]}, glm::radians(n[2])};
}

// A file name's share of a spot's name.
std::string file_part(const std::string& s) {
    std::string out;
    for (char c : s)
        out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
    return out;
}

// The yaw that looks from `from` to `to`.
float facing(glm::vec3 from, glm::vec3 to) {
    return std::atan2(to.x - from.x, to.z - from.z);
}

TourSpot before_door(const Door& d) {
    constexpr float STEP_BACK = 3.5f;  // m out from the door
    const glm::vec3 at = d.pos + glm::vec3(std::sin(d.yaw), 0.0f, std::cos(d.yaw)) * STEP_BACK;
    return {"door_" + d.id, at, facing(at, d.pos)};
}

}  // namespace

Tour::Tour(HarnessHost host, std::filesystem::path out)
    : Harness("Tour", std::move(host), std::move(out)) {}

std::vector<TourSpot> Tour::spots(const std::vector<std::string>& values) {
    const Game& g = Game::get();
    const auto& layout = g.level.layout;
    // The default spots, named as the flag may name them too.
    std::vector<TourSpot> all;
    for (const Marker& m : layout.markers)
        all.push_back({m.name + "_" + std::to_string(all.size()), m.pos, m.yaw});
    // A counter and a door are seen from the street, the courier facing
    // them: from the restaurant's parking, and from before the door.
    for (const Restaurant& r : g.level.orders.restaurants)
        all.push_back({"counter_" + r.id, r.parking, facing(r.parking, r.pickup)});
    for (const Exit& e : layout.district.exits)
        all.push_back({"exit_" + e.to, e.rect.center(), 0.0f});
    const auto& doors = g.level.orders.doors;
    for (size_t i = 0; i < DOOR_SAMPLE && !doors.empty(); ++i) {
        const Door& d = doors[i * doors.size() / DOOR_SAMPLE];
        all.push_back(before_door(d));
    }
    if (values.empty()) return all;
    std::vector<TourSpot> out;
    for (const std::string& v : values) {
        auto named =
            std::find_if(all.begin(), all.end(), [&](const TourSpot& s) { return s.name == v; });
        if (named != all.end()) {
            out.push_back(*named);
        } else if (const Marker* m = layout.marker(v)) {
            out.push_back({v, m->pos, m->yaw});
        } else if (const Door* d = g.level.orders.door(v)) {
            out.push_back(before_door(*d));
        } else if (auto s = parse_spot(v)) {
            out.push_back(*s);
        } else {
            eng::log_warn("tour: no spot \"" + v +
                          "\" (a marker, counter_ID, exit_ID, a door id or x,z,yaw); skipped");
        }
    }
    return out;
}

void Tour::tick(double delta) {
    World* w = world();
    if (!w) return;
    if (!planned_) {
        planned_ = true;
        if (!can_shoot()) return;
        plan(spots(Game::get().flags.values("tour")));
    }
    script_.run(delta);
    if (script_.done()) finish(0);
}

void Tour::plan(const std::vector<TourSpot>& list) {
    for (const TourSpot& spot : list) {
        for (const Look& look : LOOKS) {
            const std::string shot_name = "tour_" + file_part(spot.name) + "_" + look.name;
            auto frames = std::make_shared<int>(0);
            script_.then(shot_name, 10.0, [this, spot, look, shot_name, frames](double) {
                World* w = world();
                if (!w) return false;
                DayNight& day = *w->daynight;
                // Jumping to the spot and the hour: the tour looks, it does
                // not play.
                if (*frames == 0) {
                    Player& p = *w->player;
                    p.set_global_position(spot.pos + glm::vec3(0.0f, 0.3f, 0.0f));
                    p.heading = spot.yaw;
                    p.character().set_velocity(glm::vec3(0.0f));
                    day.hour = look.hour;
                    day.rain = day.rain_target = look.rain ? 1.0f : 0.0f;
                    day.snow = day.snow_target = look.snow ? 1.0f : 0.0f;
                    day.set_snow_day(look.snow);
                }
                // The camera swings behind the courier as the player's key
                // puts it.
                if (*frames == 2) tap("cam_reset");
                if (++*frames < SETTLE_FRAMES) return false;
                shoot(shot_name);
                return true;
            });
        }
    }
}

}  // namespace game
