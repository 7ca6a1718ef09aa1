// The autotest's rides: every vehicle to every counter and a sample of
// doors on the autopilot, and what riding the scooter costs its battery.
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/scene_tree.h"
#include "game/core/game.h"
#include "game/core/tables.h"
#include "game/courier/player.h"
#include "game/harness/autotest.h"
#include "game/level/nav.h"
#include "game/world/world.h"

namespace game {

namespace {
constexpr size_t DOOR_SAMPLE = 3;  // doors per vehicle, spread over the list
constexpr double MORNING = 8.5;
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
    // the morning's hour so that the shift does not end under the plan.
    script_.now("ride the " + kind + " in " + district, [kind, district] {
        Game& g = Game::get();
        g.state["owned"][kind] = true;
        g.state["vehicle"] = kind;
        g.state["district"] = district;
        g.state.erase("arrive_from");
        g.state["hour_resume"] = MORNING;
        g.go_play = true;
        if (g.reload_main_scene) g.reload_main_scene();
    });
    wait_for("the scene rebuilt with the " + kind, 30.0, [this, kind] {
        World* w = world();
        return w && w->parked.kind == kind;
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
    script_.then("battery: ride 100 m", 120.0, [this, start](double) {
        World* w = world();
        if (!w) return false;
        Player& p = *w->player;
        const glm::vec3 at = p.global_position();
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
            const OrdersData& o = Game::get().level.orders;
            const Restaurant& far = o.restaurants.back();
            p.autopilot = w->nav->path(at, far.pickup, "scooter");
        }
        return false;
    });
    hold_for("brake", 2.0);
}

}  // namespace game
