// The autotest's day: the phone and the pause, travel and the save, the
// story as far as the districts go, the shift's end, the next day and the
// block screen.
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/ui_system.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/core/save_file.h"
#include "game/courier/courier_rig.h"
#include "game/courier/player.h"
#include "game/harness/autotest.h"
#include "game/orders/orders.h"
#include "game/ui/screens.h"
#include "game/world/world.h"

namespace game {

namespace {
// Its charge is what travel must carry over; a bicycle has none to lose.
constexpr const char* TRAVEL_VEHICLE = "ebike";

bool present(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

// Tests the two screens against each other: the pause must freeze the clock and the courier, the
// phone must let the clock run. The steps run after this function has returned, so what one step
// measures reaches the next through the shared pair.
void Autotest::plan_phone() {
    auto before = std::make_shared<std::pair<double, glm::vec3>>();
    get_off();
    script_.now("pause: press it", [this, before] {
        World& w = *world();
        *before = {w.daynight->hour, w.player->global_position()};
        // Held down through the whole pause, so that a courier the pause failed to stop would walk
        // away from the noted position. It is released before the menu closes.
        hold("move_forward");
        tap("pause");
    });
    script_.wait(2.0);
    script_.now("pause: everything stood still", [this, before] {
        World& w = *world();
        checks_.check("pause: the pause menu is up", w.screens->top_name() == "pause",
                      w.screens->top_name(), "pause");
        // Compared exactly, with no tolerance: a standing clock keeps the very same number, and
        // the smallest advance should fail.
        checks_.check("pause: the clock stands", w.daynight->hour == before->first,
                      num_text(w.daynight->hour), num_text(before->first));
        checks_.near("pause: the courier stands",
                     glm::distance(w.player->global_position(), before->second), 0.0, 0.01);
        release("move_forward");
        // The pause menu opens on «Продолжить».
        tap("ui_accept");
    });
    script_.wait(0.5);
    script_.now("phone: open it by its key", [this, before] {
        World& w = *world();
        // Read afresh, because the clock has had half a second to run since the pause. Against the
        // older reading the check below could pass even if the phone stopped the clock.
        before->first = w.daynight->hour;
        tap("phone");
    });
    script_.wait(2.0);
    script_.now("phone: the city goes on", [this, before] {
        World& w = *world();
        auto* ui = tree()->root()->find_child_of_type<eng::UiSystem>(false);
        checks_.check("phone: open", w.screens->top_name() == "phone", w.screens->top_name(),
                      "phone");
        checks_.check("phone: the clock runs while it is open", w.daynight->hour > before->first,
                      num_text(w.daynight->hour), "past " + num_text(before->first));
        checks_.check("phone: a control has the focus for the pad and keyboard",
                      ui && ui->focus_owner() != nullptr, "none", "a focused control");
        // Without a rig the clip is empty, which fails the check instead of crashing the run.
        const std::string clip = w.rig ? w.rig->animator().clip() : "";
        checks_.check("phone: the courier plays phone_check", clip == "phone_check", clip,
                      "phone_check");
    });
    shot("phone");
    script_.now("phone: close it by its key", [this] { tap("phone"); });
    script_.wait(0.5);
}

void Autotest::plan_travel() {
    script_.now("save: a round trip", [this] {
        Game& g = Game::get();
        g.save_game();
        auto back = SaveFile().read();
        // Saved, read back and compared within one step, so no game tick can change the state in
        // between. The whole state is compared, not chosen fields.
        checks_.check("save: what is loaded equals what was saved", back && *back == g.state,
                      back ? "different" : "unreadable", "equal");
    });
    const std::vector<std::string> here = present_districts();
    for (const std::string& from : here) {
        // The exits of a district are known once it is loaded, and each
        // leg starts afresh at its start: a ride that failed leaves the
        // courier anywhere, and the last leg left it in another district.
        use_vehicle(TRAVEL_VEHICLE, from);
        script_.now("travel: the exits of " + from, [this, from, here] {
            const Game& g = Game::get();
            // If the scene did not come up, the exits at hand belong to another district, and
            // planning legs from them under this name would only produce misleading failures.
            if (g.district() != from) {
                checks_.check("travel: a scene in " + from, false, g.district(), from);
                return;
            }
            bool first = true;
            for (const Exit& e : g.level.layout.district.exits) {
                if (!present(here, e.to)) continue;
                // The first leg uses the scene loaded just before this step; each later one loads
                // its own. Three usable exits thus take one start outside and two here.
                if (!first) use_vehicle(TRAVEL_VEHICLE, from);
                first = false;
                plan_one_trip(from, e);
            }
        });
    }
    script_.now("travel: the linked districts", [here] {
        eng::log_info("autotest: travel over " + std::to_string(here.size()) + " district(s)");
    });
}

// Queues one leg: ride to the exit, note the vehicle and charge, take the exit, and compare on
// arrival. The exit is a reference into the loaded layout, which the trip replaces, so the
// destination and the gate are copied out before any step runs.
void Autotest::plan_one_trip(const std::string& from, const Exit& exit) {
    auto kept = std::make_shared<std::pair<std::string, double>>();
    const std::string to = exit.to;
    const glm::vec3 gate = exit.rect.center();
    const std::string leg = "travel " + from + " -> " + to;
    script_.now("travel: open " + to, [to] {
        Game& g = Game::get();
        g.state["unlocked"][to] = true;
    });
    mount();
    ride_to(
        leg + ": ride to the exit", [gate] { return gate; }, 3.0f, true);
    script_.now(leg + ": what rides along", [this, leg, gate, kept] {
        World& w = *world();
        // Held short of the exit, the rest of the leg would only fail
        // after it.
        const float off = flat_distance(w.player->global_position(), gate);
        checks_.near(leg + ": rides up to the exit", off, 0.0, 3.0);
        if (off > 3.0f) {
            script_.skip_to(leg + ": over");
            return;
        }
        *kept = {w.current_vehicle(), w.battery};
    });
    use_focus(leg + ": at the exit", "exit");
    press_button(leg + ": go", "Поехать");
    wait_for(leg + ": arrive", 30.0, [to] { return Game::get().district() == to; });
    script_.now(leg + ": arrived", [this, from, to, leg, kept] {
        World& w = *world();
        const Game& g = Game::get();
        // From here on the level is the destination's, and its entries are keyed by the district
        // the courier came from.
        if (g.district() != to) return;  // the trip's own step failed already
        auto entry = g.level.layout.district.entries.find(from);
        checks_.check(leg + ": an entry from " + from,
                      entry != g.level.layout.district.entries.end(), "none", "one");
        // A missing entry has failed the check above already; the guard keeps the end iterator
        // from being dereferenced.
        if (entry != g.level.layout.district.entries.end())
            checks_.near(leg + ": at the entry",
                         glm::distance(w.player->global_position(), entry->second.pos), 0.0, 2.0);
        checks_.check(leg + ": the same vehicle", w.current_vehicle() == kept->first,
                      w.current_vehicle(), kept->first);
        // The charge was noted at the gate, after the ride there, so only what the change of scene
        // does to it is judged. With 80.0 noted, 79.6 passes and 79.4 fails.
        checks_.near(leg + ": the same charge", w.battery, kept->second, 0.5);
    });
    // Does nothing itself: it is the landing point for the skip above, so its name must stay the
    // same as the one given there.
    script_.now(leg + ": over", [] {});
}

void Autotest::plan_story() {
    const std::vector<std::string> here = present_districts();
    script_.now("story: as far as the districts go", [this, here] {
        const Game& g = Game::get();
        checks_.check("story: chapter 2 after the tutorial", g.get_int({"chapter"}) >= 2,
                      std::to_string(g.get_int({"chapter"})), "2 or more");
        if (!present(here, "city"))
            eng::log_info("autotest: the story stops at chapter 2: no «Сити» in the data");
    });
}

// Runs the shift's end, the next morning and the block screen in one chain. It belongs last in the
// plan, since nothing here closes the block screen again.
void Autotest::plan_day() {
    auto day = std::make_shared<long long>(0);
    script_.now("day: the clock near the end", [this, day] {
        *day = Game::get().get_int({"day"}, 1);
        // That is 22:59:24. The clock still has to run on by itself, so the game's own handling of
        // the shift's end is what opens the summary.
        world()->daynight->hour = 22.99;
    });
    wait_for("day: the summary opens", 10.0,
             [this] { return world() && world()->screens->top_name() == "summary"; });
    // Gives a second summary time to open before they are counted.
    script_.wait(1.0);
    script_.now("day: one summary, nothing active", [this] {
        World& w = *world();
        // The whole stack is counted, as a duplicate lying under the top screen would not show in
        // the top name.
        long summaries = std::count_if(w.screens->stack.begin(), w.screens->stack.end(),
                                       [](const Screens::Entry& e) { return e.name == "summary"; });
        checks_.check("day: the shift's end opens one summary", summaries == 1,
                      std::to_string(summaries), "1");
        checks_.check("day: the shift's end cancels the active orders", w.orders->active.empty(),
                      std::to_string(w.orders->active.size()), "0");
    });
    shot("summary");
    script_.now("day: the next day", [this] { tap("ui_accept"); });
    wait_for("day: the next day begins", 30.0, [this, day] {
        World* w = world();
        // Exactly one day on: after day 3 only day 4 will do. The interface must be free too, so
        // the summary is gone before the morning is checked.
        return w && Game::get().get_int({"day"}) == *day + 1 && w->ui_free();
    });
    script_.now("day: a new morning", [this] {
        World& w = *world();
        const Game& g = Game::get();
        // The clock may already be running when the wait above ends, hence the slack: 0.05 h is
        // three minutes, so up to 08:03 passes.
        checks_.near("day: the next day starts at 08:00", w.daynight->hour, 8.0, 0.05);
        // A missing list reads as an empty one and fails with 0.
        checks_.check("day: three daily tasks",
                      g.state.value("daily", eng::Json::array()).size() == 3,
                      std::to_string(g.state.value("daily", eng::Json::array()).size()), "3");
        // Low enough to block, yet inside the 1 to 5 that the every-frame check demands, so that
        // rule stays unbroken.
        Game::get().state["rating"] = 2.4;
    });
    wait_for("day: a rating of 2.4 blocks", 10.0,
             [this] { return world() && world()->screens->top_name() == "blocked"; });
    shot("blocked");
}

}  // namespace game
