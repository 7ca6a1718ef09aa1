// The autotest's rides: every vehicle to every counter and a sample of
// doors on the autopilot, and what riding the scooter costs its battery.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "game/core/game.h"
#include "game/core/tables.h"
#include "game/courier/player.h"
#include "game/harness/autotest.h"
#include "game/level/nav.h"
#include "game/people/people.h"
#include "game/world/world.h"

namespace game {

namespace {
constexpr size_t DOOR_SAMPLE = 3;  // doors per vehicle, spread over the list
constexpr double MORNING = 8.5;
constexpr float THEFT_AWAY = 20.0f;  // m: past the 14 m a thief minds
}  // namespace

void Autotest::use_vehicle(const std::string& kind, const std::string& district) {
    // Whatever is open is closed the player's way first.
    script_.then("close the screens", 30.0, [this](double age) {
        World* w = world();
        if (!w) return false;
        if (w->ui_free()) return true;
        // A screen that stops the game takes no pause key: its focused
        // button leads on.
        if (std::fmod(age, 0.25) < 1.0 / 60.0) tap(tree()->is_paused() ? "ui_accept" : "pause");
        return false;
    });
    // Buying takes days of pay: the garage's outcome is written instead,
    // and the scene rebuilt as a new start in the district would be, at
    // the morning's hour so that the shift does not end under the plan. The
    // battery starts full, as after a night on the charger: the trips of
    // one district empty an e-car, and riding to a charger between trips
    // would be a detour no check is about.
    script_.now("ride the " + kind + " in " + district, [kind, district] {
        Game& g = Game::get();
        g.state["owned"][kind] = true;
        g.set_charge(kind, 100.0);
        g.state["vehicle"] = kind;
        g.state["district"] = district;
        g.state.erase("arrive_from");
        g.state["hour_resume"] = MORNING;
        g.go_play = true;
        if (g.reload_main_scene) g.reload_main_scene();
    });
    wait_for("the scene rebuilt with the " + kind, 30.0, [this, kind] {
        World* w = world();
        if (!w || w->parked.kind != kind) return false;
        // The scene being left wrote its own charge back each frame until
        // it went: the full one is written again into the new one.
        w->battery = 100.0;
        Game::get().set_charge(kind, 100.0);
        return true;
    });
}

void Autotest::plan_trips(const std::string& district) {
    for (const VehKind& v : VEH) {
        const std::string kind(v.kind);
        use_vehicle(kind, district);
        mount();
        // Every counter once per vehicle, then a few doors across the list.
        script_.now("trips: the " + kind + "'s goals", [this, kind] {
            const OrdersData& o = Game::get().level.orders;
            std::vector<std::pair<std::string, glm::vec3>> goals;
            for (const Restaurant& r : o.restaurants)
                goals.emplace_back("counter " + r.id, r.pickup);
            for (size_t i = 0; i < DOOR_SAMPLE && !o.doors.empty(); ++i) {
                const Door& d = o.doors[(i * o.doors.size()) / DOOR_SAMPLE];
                goals.emplace_back("door " + d.id, d.pos);
            }
            for (const auto& [what, at] : goals) {
                glm::vec3 p = at;
                ride_to(
                    "trip by " + kind + " to " + what, [p] { return p; }, 6.0f, true);
            }
        });
    }
    use_vehicle("bicycle", district);
}

void Autotest::plan_vehicle() {
    auto start = std::make_shared<std::pair<double, glm::vec3>>();
    use_vehicle("scooter", Game::get().district());
    mount();
    script_.now("battery: a full scooter", [this, start] {
        World& w = *world();
        w.battery = 100.0;
        *start = {0.0, w.player->global_position()};
    });
    // Ride on until 100 m of ground lie behind, counting the way.
    script_.then("battery: ride 100 m", 120.0, [this, start](double age) {
        World* w = world();
        if (!w) return false;
        Player& p = *w->player;
        const glm::vec3 at = p.global_position();
        // Knocked off on the way: back on where it fell.
        if (!p.riding()) {
            if (w->parked.body && std::fmod(age, 1.0) < 1.0 / 60.0) tap("mount");
            start->second = at;
            return false;
        }
        start->first +=
            glm::distance(glm::vec2(at.x, at.z), glm::vec2(start->second.x, start->second.z));
        start->second = at;
        if (start->first >= 100.0) {
            p.autopilot.clear();
            checks_.near("battery: 100 m on the scooter costs about 5.5 %", 100.0 - w->battery,
                         5.5 * start->first / 100.0, 0.6);
            return true;
        }
        if (p.autopilot.empty()) {
            // To the kitchen farthest from here, so the way never runs out
            // short of 100 m.
            const OrdersData& o = Game::get().level.orders;
            const auto far = std::max_element(o.restaurants.begin(), o.restaurants.end(),
                                              [at](const Restaurant& a, const Restaurant& b) {
                                                  return flat_distance(at, a.pickup) <
                                                         flat_distance(at, b.pickup);
                                              });
            if (far != o.restaurants.end()) p.autopilot = w->nav->path(at, far->pickup, "scooter");
        }
        return false;
    });
    hold_for("brake", 2.0);
    plan_charging();
}

void Autotest::plan_charging() {
    script_.now("charging: find a charger", [this] {
        const auto chargers = Game::get().level.layout.markers_named("MARK_charger");
        if (chargers.empty())
            eng::log_info("autotest: no charger in " + Game::get().district());
        else
            plan_charge_at(chargers.front()->pos);
    });
}

void Autotest::plan_charge_at(glm::vec3 at) {
    auto before = std::make_shared<double>(0.0);
    ride_to(
        "charging: ride to a charger", [at] { return at; }, 2.5f);
    get_off();
    // Up to it until its prompt shows (the parked vehicle may stand between).
    walk_to(
        "charging: step up to it", [at] { return at; }, 1.0f,
        [this] {
            World* w = world();
            return w && w->focus && w->focus->kind == "charger";
        });
    use_focus("charging: plug in", "charger");
    script_.now("charging: from here", [this, before] {
        *before = world()->battery;
        // Room to charge into, whatever the ride left.
        if (*before > 60.0) world()->battery = *before = 40.0;
    });
    script_.wait(2.0);
    script_.now("charging: 2 s later", [this, before] {
        checks_.near("charging: +9 % a second at a charger", world()->battery - *before, 18.0, 1.0);
    });
}

void Autotest::plan_theft() {
    auto stolen = std::make_shared<bool>(false);
    use_vehicle("bicycle", Game::get().district());
    mount();
    get_off();
    // Within sight (14 m) nobody comes.
    walk_to(
        "theft: stay near the bicycle",
        [this] { return world()->parked.body->global_position() + glm::vec3(6.0f, 0.0f, 0.0f); },
        1.5f);
    script_.wait(45.0);
    script_.now("theft: watched, it stays", [this] {
        World& w = *world();
        checks_.check("theft: no thief while the courier is within 14 m",
                      !w.people->thief && w.parked.body, w.people->thief ? "a thief" : "none",
                      "none");
    });
    walk_away("theft: walk away from it", THEFT_AWAY);
    // Should it still be in sight, farther along the same way.
    walk_to(
        "theft: farther away",
        [this] {
            World* w = world();
            const glm::vec3 bike =
                w->parked.body ? w->parked.body->global_position() : glm::vec3(0.0f);
            const glm::vec3 me = w->player->global_position();
            glm::vec3 d = me - bike;
            d.y = 0.0f;
            return glm::length(d) > THEFT_AWAY ? me
                                               : me + glm::normalize(d + glm::vec3(1e-3f)) * 4.0f;
        },
        0.5f);
    wait_for("theft: unattended, a thief comes", 120.0, [this, stolen] {
        World* w = world();
        if (w && w->people->thief) *stolen = true;
        return *stolen;
    });
    script_.now("theft: the thief came", [this, stolen] {
        checks_.check("theft: unlocked, unattended over 30 s with the courier away, it is stolen",
                      *stolen, *stolen ? "a thief" : "none", "a thief");
    });
    // The bicycle comes back, one way or another, before the plan goes on.
    wait_for("theft: the bicycle is back", 300.0, [this] {
        World* w = world();
        return w && w->parked.body && !w->people->thief;
    });
}

}  // namespace game
