#include "game/harness/tour.h"

#include <cctype>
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

// "x,z,yaw" as three numbers, or nothing.
std::optional<TourSpot> parse_spot(const std::string& v) {
    float n[3];
    const char* p = v.c_str();
    const char* end = v.c_str() + v.size();
    for (int i = 0; i < 3; ++i) {
        // strtof, not from_chars: the browser build's library has no
        // floating-point from_chars. The string ends in a NUL.
        if (p == end || std::isspace(static_cast<unsigned char>(*p))) return std::nullopt;
        char* next = nullptr;
        n[i] = std::strtof(p, &next);
        if (next == p) return std::nullopt;
        p = next;
        if (i < 2) {
            if (p == end || *p != ',') return std::nullopt;
            ++p;
        }
    }
    if (p != end) return std::nullopt;
    return TourSpot{v, {n[0], 0.0f, n[1]}, glm::radians(n[2])};
}

// A file name's share of a spot's name.
std::string file_part(const std::string& s) {
    std::string out;
    for (char c : s)
        out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
    return out;
}

}  // namespace

Tour::Tour(HarnessHost host, std::filesystem::path out)
    : Harness("Tour", std::move(host), std::move(out)) {}

std::vector<TourSpot> Tour::spots(const std::vector<std::string>& values) {
    const Game& g = Game::get();
    const auto& layout = g.level.layout;
    std::vector<TourSpot> out;
    if (values.empty()) {
        for (const Marker& m : layout.markers)
            out.push_back({m.name + "_" + std::to_string(out.size()), m.pos, m.yaw});
        for (const Restaurant& r : g.level.orders.restaurants)
            out.push_back({"counter_" + r.id, r.pickup, 0.0f});
        for (const Exit& e : layout.district.exits)
            out.push_back({"exit_" + e.to, e.rect.center(), 0.0f});
        const auto& doors = g.level.orders.doors;
        for (size_t i = 0; i < DOOR_SAMPLE && !doors.empty(); ++i) {
            const Door& d = doors[i * doors.size() / DOOR_SAMPLE];
            out.push_back({"door_" + d.id, d.pos, d.yaw});
        }
        return out;
    }
    for (const std::string& v : values) {
        if (auto s = parse_spot(v)) {
            out.push_back(*s);
        } else if (const Marker* m = layout.marker(v)) {
            out.push_back({v, m->pos, m->yaw});
        } else {
            eng::log_warn("tour: no marker \"" + v + "\" and not x,z,yaw; skipped");
        }
    }
    return out;
}

void Tour::tick(double delta) {
    World* w = world();
    if (!w) return;
    if (!planned_) {
        planned_ = true;
        if (!host_.draws) {
            eng::log_warn("tour: nothing is drawn headless; run it with --offscreen");
            finish(1);
            return;
        }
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
                if (++*frames < SETTLE_FRAMES) return false;
                shoot(shot_name);
                return true;
            });
        }
    }
}

}  // namespace game
