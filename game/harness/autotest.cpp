/*
 * Queues a whole play-through as script steps when constructed, then plays it back one tick at a
 * time. The constructor picks the plan groups from the command flags and calls them in playing
 * order, so a later group starts from the state an earlier one left. Each tick hooks up a scene on
 * first sight, checks the standing rules and runs the script, but only while a scene exists. Step
 * timeouts and broken rules land in the shared check log, which is written out once when the plan
 * is done or the time budget is spent.
 */
#include "game/harness/autotest.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/core/tables.h"
#include "game/courier/player.h"
#include "game/models/vehicle_model.h"
#include "game/orders/order.h"
#include "game/people/people.h"
#include "game/story/tutorial.h"
#include "game/ui/screens.h"
#include "game/world/world.h"

namespace game {

std::vector<std::string> Autotest::present_districts() {
    std::vector<std::string> out;
    for (const DistrictInfo& d : DISTRICTS) {
        auto p = eng::data_path("levels/" + std::string(d.id) + "_layout.json");
        std::error_code ec;
        // The error code overload keeps a file system error from throwing; such a district just
        // counts as absent, like one with no layout file.
        if (p && std::filesystem::is_regular_file(*p, ec)) out.emplace_back(d.id);
    }
    return out;
}

Autotest::Autotest(HarnessHost host, std::filesystem::path out)
    : Harness("Autotest", std::move(host), std::move(out)) {
    script_.on_timeout = [this](const std::string& step) {
        checks_.check(step, false, "timed out (" + situation() + ")", "done");
    };
    // Drawing every frame would make a run hours long on a software
    // renderer: only the milestones are drawn.
    if (host_.draw_shots_only) host_.draw_shots_only(true);
    // The platform's draws too, so that a run plays the same way again.
    eng::global_rng().set_seed(SEED);
    const Game& g = Game::get();
    const bool orders_only = g.flag("only5"), city_only = g.flag("only7");
    const bool trips_only = g.flag("only4"), travel_only = g.flag("only10");
    plan_start();
    if (orders_only || city_only || trips_only || travel_only) {
        // The tutorial's own checks are not asked for: its end is written,
        // and a new scene starts past it.
        script_.now("past the tutorial", [] {
            Game& g = Game::get();
            g.state["tutorial"] = TUTORIAL_DONE;
            g.state["chapter"] = 2;
        });
        // The district is read here, while the plan is being queued, not when the step runs.
        use_vehicle("bicycle", Game::get().district());
    }
    // With several flags given, the first in this chain wins: only5, only7, only4, then only10. A
    // full run goes through the groups below in order.
    if (orders_only) {
        plan_orders();
    } else if (city_only) {
        plan_city();
        plan_theft();
    } else if (trips_only) {
        for (const std::string& d : present_districts())
            plan_trips(d);
    } else if (travel_only) {
        plan_travel();
    } else {
        plan_tutorial();
        plan_orders();
        for (const std::string& d : present_districts())
            plan_trips(d);
        plan_vehicle();
        plan_city();
        plan_theft();
        plan_phone();
        plan_travel();
        plan_story();
        plan_day();
    }
}

Autotest::~Autotest() = default;

void Autotest::tick(double delta) {
    // Ticks that still arrive after end() do nothing, so the report is written and finish() called
    // only once.
    if (ended_) return;
    // Time counts between scenes as well, although no step runs then, so a reload that never ends
    // still runs into the budget.
    clock_ += delta;
    World* w = world();
    if (w && first_sight(*w)) {
        w->daynight->hour_changed.connect(*w, [this](int h) {
            if (h == 8) ++hours_8_;
        });
        w->player->ban_stop.connect(*w, [this, w](char ahead) {
            if (clock_ - last_ban_ > BAN_APART) {
                ++ban_stops_;
                if (Game::get().flag("dbgtrip")) {
                    const glm::vec3 at = w->player->global_position();
                    eng::log_info("trip: a ban stop at " + num_text(at.x) + " " + num_text(at.z) +
                                  ", '" + std::string(1, ahead) + "' ahead");
                }
            }
            // Moved on by every signal, counted or not, so one long stop stays one stop. Signals
            // at 10.0, 10.3 and 10.7 s count once: the last is 0.7 s after the first but only 0.4
            // s after the one before.
            last_ban_ = clock_;
        });
    }
    // Between two scenes (a reload) the plan waits: every step plays in one.
    if (w) {
        invariants(*w);
        script_.run(delta);
    }
    // Asked before the budget, so a plan that finishes on the very tick the time runs out is still
    // judged by its checks.
    if (script_.done()) {
        end(checks_.failed() == 0 ? "pass" : "fail", checks_.failed() == 0 ? 0 : 1);
    } else if (clock_ > BUDGET) {
        checks_.check("the plan finishes in time", false, "stuck at " + script_.current(),
                      "done within " + num_text(BUDGET) + " s");
        end("timeout", 2);
    }
}

void Autotest::invariants(World& w) {
    const Game& g = Game::get();
    const double money = g.get_num({"money"});
    const double rating = g.get_num({"rating"});
    checks_.once("every frame: money never below 0", money >= 0.0, num_text(money), ">= 0");
    checks_.once("every frame: rating within 1 ... 5", rating >= 1.0 && rating <= 5.0,
                 num_text(rating), "1 ... 5");
    const Player& p = *w.player;
    for (auto [name, v] : {std::pair{"stamina", p.stamina},
                           {"hunger", p.hunger},
                           {"phone", p.phone},
                           {"battery", w.battery}})
        checks_.once(std::string("every frame: ") + name + " within 0 ... 100",
                     v >= 0.0 && v <= 100.0, num_text(v), "0 ... 100");
    // Ridden, parked or ridden off by a thief: one of them, never two.
    int vehicles = (p.riding() && p.vehicle_model ? 1 : 0) + (w.parked.node ? 1 : 0);
    // The thief counts only while the vehicle's node hangs somewhere below the thief's own node,
    // so the parents are climbed to find out. A thief who merely refers to the vehicle while it is
    // still parked adds nothing, and the sum stays 1.
    if (w.people && w.people->thief && w.people->thief->veh) {
        for (const eng::Node* n = w.people->thief->veh->parent(); n; n = n->parent())
            if (n == w.people->thief->node) {
                ++vehicles;
                break;
            }
    }
    // Logged only on a breach, so unlike the rules above this one leaves no line in the report
    // while it holds. A sum of 0 means the vehicle was lost, 2 that it was doubled.
    if (vehicles != 1)
        checks_.once("every frame: exactly one vehicle of the courier in the world", false,
                     std::to_string(vehicles) + " (" + situation() + ")", "1");
}

std::string Autotest::situation() const {
    World* w = world();
    if (!w) return "no play scene";
    const glm::vec3 p = w->player->global_position();
    std::string s = "screen \"" + w->screens->top_name() + "\", courier at " + num_text(p.x) + " " +
                    num_text(p.z) + (w->player->riding() ? " riding" : " on foot");
    if (w->focus) s += ", focus " + w->focus->kind;
    // The state is printed as the enum's number, to be read against the order's state type.
    if (order_) s += ", order state " + std::to_string(static_cast<int>(order_->state));
    return s;
}

void Autotest::end(const std::string& outcome, int code) {
    ended_ = true;
    const std::filesystem::path report = out_dir() / "report.json";
    // The report goes to disk before finish() is told the exit code, so a run that ends this way
    // leaves its findings behind.
    checks_.write(report, outcome, clock_);
    eng::log_info("autotest: " + outcome + ", " + std::to_string(checks_.lines().size()) +
                  " checks, " + std::to_string(checks_.failed()) + " failed; " + report.string());
    finish(code);
}

void Autotest::shot(const std::string& name) {
    // Queued like any other step, so the picture shows the moment between the steps around it. The
    // name is captured by value because the step runs after this call has returned.
    script_.now("screenshot " + name, [this, name] { shoot(name); });
}

}  // namespace game
