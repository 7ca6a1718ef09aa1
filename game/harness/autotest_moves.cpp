// The player's moves the autotest makes: walking with the stick, riding
// the autopilot, the action keys and the interface's focus and accept.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/harness/autotest.h"
#include "game/level/level.h"
#include "game/level/nav.h"
#include "game/traffic/traffic.h"
#include "game/traffic/traffic_car.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr float NEAR_ENOUGH = 30.0f;   // m: a held-up ride ends on foot within this
constexpr float MOUNT_NEAR = 2.4f;     // m: close enough to get on
constexpr double WALK_STUCK = 3.0;     // s without half a metre on foot
constexpr double SIDESTEP = 0.6;       // s
constexpr double RIDE_STUCK = 30.0;    // s without 2 m: a judged trip fails
constexpr double REPATH_AFTER = 10.0;  // s without 2 m: a fresh route
constexpr double BACK_AFTER = 4.0;     // s without 2 m: reverse out first
constexpr double BACK_FOR = 2.0;       // s of reversing
constexpr int MAX_BACKS = 3;           // a trip that needs more is held, not unlucky
constexpr float NOSE_LOOK = 2.5f;      // m ahead a rider looks for ground it may not enter
// Past the vehicle's own look for banned ground behind, room to stop in
// from reversing.
constexpr float TAIL_ROOM = 0.8f;       // m
constexpr double RIDE_TIMEOUT = 300.0;  // s a ride may take before it counts as hung
constexpr float CAR_AHEAD = 9.0f;       // m: a traffic car's centre this far ahead blocks
constexpr float CAR_ASIDE = 2.2f;       // m off the rider's line
constexpr float PASS_ASIDE = 3.0f;      // m to the right it is passed
constexpr float PASS_ALONG = 14.0f;     // m on, past a bus's length
constexpr float STEP_ASIDE = 1.6f;      // m aside round anything else
constexpr float STEP_ALONG = 5.0f;      // m on

constexpr float STOP_REACH = 3.0f;  // m from where a route stops short of its goal
constexpr float KERB_ROOM = 0.6f;   // m between a stopped vehicle's nose and a ban

std::string route_mode(const std::string& kind) {
    return kind == "ebike" || kind.empty() ? "bicycle" : kind;
}

// The autopilot's route to `to` for the courier's vehicle. A goal on ground
// the vehicle may not enter (a counter across the sidewalk from the road)
// is ridden to the edge of it, as a player parks at the kerb: the route's
// straight last leg over that ground would only run it into a ban stop.
std::vector<glm::vec3> vehicle_route(World& w, glm::vec3 from, glm::vec3 to) {
    const Player& p = *w.player;
    const NavMode mode = Nav::mode_from(route_mode(p.vehicle_kind));
    return w.nav->ridable_part(w.nav->path(from, to, mode), mode, p.ban_look() + KERB_ROOM);
}

// Two points round what holds the rider up: a traffic car standing in its
// way is passed on the right, in the rider's own lane, and anything else (a
// menu board on a square, a post) a little to the right or else the left;
// none when that ground is not the rider's to take.
std::vector<glm::vec3> way_round(const World& w, const Player& p) {
    const glm::vec3 at = p.global_position();
    const glm::vec3 fwd(std::sin(p.heading), 0.0f, std::cos(p.heading));
    const glm::vec3 right(-fwd.z, 0.0f, fwd.x);
    const bool car =
        w.traffic &&
        std::any_of(w.traffic->cars().begin(), w.traffic->cars().end(), [&](const TrafficCar* c) {
            const glm::vec3 o = c->global_position() - at;
            const float f = glm::dot(o, fwd), side = std::abs(glm::dot(o, right));
            return f > 0.0f && f < CAR_AHEAD && side < CAR_ASIDE;
        });
    const NavMode mode = Nav::mode_from(route_mode(p.vehicle_kind));
    const std::string_view ban = Game::get().veh(p.vehicle_kind).ban;
    auto ridable = [&](const std::vector<glm::vec3>& pts) {
        return std::all_of(pts.begin(), pts.end(), [&](const glm::vec3& q) {
            const char code = w.level->surface_at(q);
            return Nav::weight(mode, code) >= 0.0f && ban.find(code) == std::string_view::npos;
        });
    };
    // A car is passed on the right only: its left is the oncoming lane. An
    // e-car, kept off the sidewalk, goes round nothing else.
    if (!car && ban.find('s') != std::string_view::npos) return {};
    const int sides = car ? 1 : 2;
    for (int k = 0; k < sides; ++k) {
        const float side = k == 0 ? 1.0f : -1.0f;
        const glm::vec3 aside = right * side * (car ? PASS_ASIDE : STEP_ASIDE);
        std::vector<glm::vec3> out = {at + aside + fwd * 2.0f,
                                      at + aside + fwd * (car ? PASS_ALONG : STEP_ALONG)};
        if (ridable(out)) return out;
    }
    return {};
}

}  // namespace

void Autotest::walk_to(const std::string& name, std::function<glm::vec3()> goal, float reach,
                       std::function<bool()> enough) {
    struct Walk {
        std::vector<glm::vec3> route;
        glm::vec3 progress_at{0.0f};
        double since_progress = 0.0;
        double sidestep = 0.0;  // seconds left of stepping aside
    };
    auto state = std::make_shared<Walk>();
    script_.then(name, 240.0, [this, goal, reach, state, enough](double age) {
        std::vector<glm::vec3>* route = &state->route;
        World* w = world();
        if (!w || !w->ui_free()) return false;
        Player& p = *w->player;
        const glm::vec3 to = goal();
        const glm::vec3 at = p.global_position();
        auto stop = [this] {
            for (const char* a : {"move_forward", "move_back", "move_left", "move_right"})
                release(a);
        };
        if (flat_distance(at, to) <= reach || (enough && enough())) {
            stop();
            return true;
        }
        if (Game::get().flag("dbgtrip") && std::fmod(age, 10.0) < 1.0 / 60.0)
            eng::log_info("walk: at " + num_text(at.x) + " " + num_text(at.z) + " to " +
                          num_text(to.x) + " " + num_text(to.z) + ", " +
                          std::to_string(route->size()) + " points left");
        // A fresh route now and then, so a bump off the line is no trap.
        if (route->empty() || std::fmod(age, 8.0) < 1.0 / 60.0) {
            *route = w->nav->path(at, to, "foot");
            route->push_back(to);
        }
        while (route->size() > 1 && flat_distance(at, route->front()) < 1.2f)
            route->erase(route->begin());
        glm::vec3 d = route->front() - at;
        d.y = 0.0f;
        if (glm::length(d) < 1e-3f) return false;
        d = glm::normalize(d);
        // Caught on a corner: a step to the side, then a fresh route.
        state->since_progress += 1.0 / 60.0;
        if (flat_distance(at, state->progress_at) > 0.5f) {
            state->progress_at = at;
            state->since_progress = 0.0;
        }
        if (state->since_progress > WALK_STUCK) {
            state->since_progress = 0.0;
            state->sidestep = SIDESTEP;
            route->clear();
        }
        if (state->sidestep > 0.0) {
            state->sidestep -= 1.0 / 60.0;
            d = glm::vec3(-d.z, 0.0f, d.x);
        }
        // The stick is read against the camera's yaw.
        const float yaw = p.view_yaw;
        const glm::vec3 fwd(-std::sin(yaw), 0.0f, -std::cos(yaw));
        const glm::vec3 right(std::cos(yaw), 0.0f, -std::sin(yaw));
        const float y = glm::dot(d, fwd), x = glm::dot(d, right);
        auto axis = [this](const char* neg, const char* pos, float v) {
            if (v > 0.05f) {
                hold(pos, std::min(1.0f, v));
                release(neg);
            } else if (v < -0.05f) {
                hold(neg, std::min(1.0f, -v));
                release(pos);
            } else {
                release(neg);
                release(pos);
            }
        };
        axis("move_back", "move_forward", y);
        axis("move_left", "move_right", x);
        return false;
    });
}

void Autotest::ride_to(const std::string& name, std::function<glm::vec3()> goal, float reach,
                       bool judge, int remounts) {
    struct Trip {
        int rescues = -1;  // at the start
        int bans = 0;
        glm::vec3 progress_at{0.0f};
        double since_progress = 0.0, since_repath = 0.0;
        double backing = 0.0;  // seconds left of reversing
        double since_back = 0.0;
        int backs = 0;
        // Where the vehicle's route ends: the goal, or the last ground
        // short of it that the vehicle may ride.
        glm::vec3 stop{0.0f};
        std::vector<glm::vec3> detour;  // round a car that waits nose to nose
    };
    auto state = std::make_shared<Trip>();
    const std::string step = remounts < REMOUNTS ? name + " (back on)" : name;
    script_.then(step, RIDE_TIMEOUT, [this, name, goal, reach, judge, remounts, state](double age) {
        World* w = world();
        if (!w || !w->ui_free()) return false;
        Player& p = *w->player;
        const glm::vec3 to = goal();
        auto let_go = [this, &p] {
            p.autopilot.clear();
            for (const char* a : {"move_back", "move_left", "move_right"})
                release(a);
        };
        auto route = [w, &p, &to, state] {
            // Past a car waiting nose to nose first, when one was found.
            const glm::vec3 from =
                state->detour.empty() ? p.global_position() : state->detour.back();
            p.autopilot = state->detour;
            for (const glm::vec3& q : vehicle_route(*w, from, to))
                p.autopilot.push_back(q);
            state->detour.clear();
            state->stop = p.autopilot.empty() ? to : p.autopilot.back();
        };
        if (state->rescues < 0) {
            // A fall in the braking before this trip parks the vehicle on
            // the spot, beside the courier: back on it first.
            if (!p.riding()) {
                if (w->parked.body && std::fmod(age, 1.0) < 1.0 / 60.0 &&
                    flat_distance(w->parked.body->global_position(), p.global_position()) <=
                        MOUNT_NEAR)
                    tap("mount");
                return false;
            }
            *state = {.rescues = log_.count("unstuck"),
                      .bans = ban_stops_,
                      .progress_at = p.global_position(),
                      .detour = {}};
            route();
            // A trip that hangs must not end the shift under the rest of
            // the plan: the summary would hold every step after it. Late
            // in the day the clock goes back to the morning first (not
            // under an order's ride, whose times run on that clock).
            DayNight& clock = *w->daynight;
            if (judge &&
                clock.hour > DayNight::END_H - RIDE_TIMEOUT / DayNight::SEC_PER_HOUR - 0.5) {
                if (Game::get().flag("dbgtrip"))
                    eng::log_info("trip: " + name + " starts at " + num_text(clock.hour) +
                                  " h: the clock goes back to the morning");
                clock.hour = DayNight::START_H + 0.5;
            }
        }
        const glm::vec3 at = p.global_position();
        const bool there =
            flat_distance(at, to) <= reach || flat_distance(at, state->stop) <= STOP_REACH;
        if (Game::get().flag("dbgtrip") && std::fmod(age, 5.0) < 1.0 / 60.0)
            eng::log_info("trip: " + name + " at " + num_text(at.x) + " " + num_text(at.z) +
                          " on '" + std::string(1, p.surface) + "', speed " + num_text(p.speed) +
                          ", " + num_text(flat_distance(at, to)) + " m to go, " +
                          std::to_string(p.autopilot.size()) + " route points" +
                          (p.autopilot.empty() ? std::string()
                                               : " (next " + num_text(p.autopilot.front().x) + " " +
                                                     num_text(p.autopilot.front().z) + ")") +
                          ", heading " + num_text(p.heading) + ", " + num_text(w->daynight->hour) +
                          " h");
        const int rescues = log_.count("unstuck") - state->rescues;
        const int bans = ban_stops_ - state->bans;
        // A rescue or a fall puts the courier on foot: back on, and on with
        // the ride.
        const bool again = !p.riding() && !there;
        if (!there && !again) {
            // Held up (a car, a pedestrian): a fresh route from here.
            state->since_progress += 1.0 / 60.0;
            state->since_repath += 1.0 / 60.0;
            if (flat_distance(at, state->progress_at) > 2.0f) {
                state->progress_at = at;
                state->since_progress = state->since_repath = state->since_back = 0.0;
            }
            state->since_back += 1.0 / 60.0;
            if (judge && state->since_progress > RIDE_STUCK) {
                checks_.check(name + ": arrives", false,
                              "held at " + num_text(at.x) + " " + num_text(at.z) + " on '" +
                                  std::string(1, p.surface) + "'",
                              "within " + num_text(reach) + " m");
                let_go();
                return true;
            }
            if (state->since_repath > REPATH_AFTER) {
                state->since_repath = 0.0;
                // Near a goal no route of this vehicle reaches (a door up
                // steps), the rest is on foot.
                if (!judge && flat_distance(at, to) < NEAR_ENOUGH) {
                    p.autopilot.clear();
                    return true;
                }
                p.autopilot.clear();
                if (Game::get().flag("dbgtrip"))
                    eng::log_info("trip: " + name + " held up at " + num_text(at.x) + " " +
                                  num_text(at.z) + " on '" + std::string(1, p.surface) +
                                  "', speed " + num_text(p.speed));
            }
            // Backing out, as a rider does with a kerb or a ban line at the
            // nose or after standing: the wheel turned so that the nose
            // swings toward the way on, then a fresh route.
            const glm::vec3 forward{std::sin(p.heading), 0.0f, std::cos(p.heading)};
            const std::string_view ban = Game::get().veh(p.vehicle_kind).ban;
            auto banned = [&](glm::vec3 q) {
                return !ban.empty() &&
                       ban.find(w->level->surface_at(q)) != std::string_view::npos &&
                       ban.find(p.surface) == std::string_view::npos;
            };
            if (state->backing > 0.0) {
                state->backing -= 1.0 / 60.0;
                // A rider backing out watches the kerb behind as well.
                const bool kerb_behind = banned(at - forward * (p.ban_look() + TAIL_ROOM));
                if (state->backing > 0.0 && !kerb_behind) return false;
                for (const char* a : {"move_back", "move_left", "move_right"})
                    release(a);
                route();
                return false;
            }
            const bool banned_ahead = std::abs(p.speed) < 0.5f && banned(at + forward * NOSE_LOOK);
            if ((banned_ahead || state->since_back > BACK_AFTER) && state->backs < MAX_BACKS) {
                ++state->backs;
                state->since_back = 0.0;
                state->backing = BACK_FOR;
                p.autopilot.clear();
                glm::vec3 next = to;
                for (const glm::vec3& q : vehicle_route(*w, at, to))
                    if (flat_distance(q, at) > NOSE_LOOK) {
                        next = q;
                        break;
                    }
                // Held by something on the way (a car waiting nose to nose
                // where the route ran against the traffic, a board on a
                // square): round it, as a rider steers.
                if (!banned_ahead) state->detour = way_round(*w, p);
                if (!state->detour.empty()) next = state->detour.front();
                const float diff = std::remainder(
                    std::atan2(next.x - at.x, next.z - at.z) - p.heading, 2.0f * glm::pi<float>());
                const float wheel = std::clamp(2.2f * diff, -1.0f, 1.0f);
                hold("move_back");
                if (wheel > 0.05f) hold("move_right", wheel);
                if (wheel < -0.05f) hold("move_left", -wheel);
                if (Game::get().flag("dbgtrip"))
                    eng::log_info("trip: " + name + " backs out at " + num_text(at.x) + " " +
                                  num_text(at.z) +
                                  (banned_ahead            ? ", banned ground ahead"
                                   : state->detour.empty() ? ", held"
                                                           : ", round what holds it"));
                return false;
            }
            if (p.autopilot.empty()) route();
            return false;
        }
        let_go();
        if (judge)
            checks_.check(
                name + ": no rescue and no ban stop", rescues == 0 && bans == 0,
                std::to_string(rescues) + " rescues, " + std::to_string(bans) + " ban stops",
                "none");
        if (again && remounts > 0) {
            mount();
            ride_to(name, goal, reach, false, remounts - 1);
        } else if (again) {
            checks_.check(name + ": arrives", false,
                          "off the vehicle " + std::to_string(REMOUNTS + 1) + " times, last at " +
                              num_text(at.x) + " " + num_text(at.z),
                          "within " + num_text(reach) + " m");
        } else if (Game::get().flag("dbgtrip")) {
            eng::log_info("trip: " + name + " arrived in mode " + p.vehicle_kind);
        }
        return true;
    });
    // Stopping is the brake's job.
    hold_for("brake", 1.5);
}

void Autotest::walk_away(const std::string& name, float metres) {
    // Toward the start, until the parked vehicle lies `metres` behind.
    walk_to(
        name, [] { return Game::get().level.population.player.pos; }, 1.0f,
        [this, metres] {
            World* w = world();
            return w && w->parked.body &&
                   flat_distance(w->player->global_position(), w->parked.body->global_position()) >
                       metres;
        });
}

void Autotest::mount(int tries) {
    // A thief may have it: it comes back parked somewhere.
    wait_for("the vehicle is parked", 300.0, [this] {
        World* w = world();
        return w && (w->player->riding() || w->parked.body);
    });
    walk_to(
        "walk to the vehicle",
        [this] {
            World* w = world();
            return w && w->parked.body ? w->parked.body->global_position()
                                       : w->player->global_position();
        },
        1.2f);
    script_.then("get on the vehicle", 10.0, [this, tries](double age) {
        World* w = world();
        if (!w) return false;
        if (w->player->riding()) return true;
        // Moved meanwhile (towed, stolen): after it again.
        if (!w->parked.body || flat_distance(w->parked.body->global_position(),
                                             w->player->global_position()) > MOUNT_NEAR) {
            if (tries > 0) mount(tries - 1);
            return true;
        }
        if (w->ui_free() && std::fmod(age, 1.0) < 1.0 / 60.0) tap("mount");
        return false;
    });
}

void Autotest::get_off() {
    script_.then("get off", 10.0, [this](double age) {
        World* w = world();
        if (!w) return false;
        Player& p = *w->player;
        if (!p.riding()) return true;
        if (std::abs(p.speed) > 0.3f) {
            hold("brake");
            return false;
        }
        release("brake");
        if (w->ui_free() && std::fmod(age, 1.0) < 1.0 / 60.0) tap("mount");
        return false;
    });
}

void Autotest::use_focus(const std::string& name, const std::string& kind) {
    script_.then(name, 10.0, [this, kind](double age) {
        World* w = world();
        // A hand waits until the courier has finished what it was doing.
        if (!w || !w->ui_free() || w->player->busy > 0.0f) return false;
        if (w->focus && w->focus->kind == kind && std::fmod(age, 1.0) < 1.0 / 60.0) {
            tap("interact");
            return true;
        }
        return false;
    });
}

std::string Autotest::focused_button() const {
    auto* ui = tree() ? tree()->root()->find_child_of_type<eng::UiSystem>(false) : nullptr;
    auto* b = ui ? dynamic_cast<eng::Button*>(ui->focus_owner()) : nullptr;
    return b ? b->text() : std::string();
}

void Autotest::press_button(const std::string& name, const std::string& text) {
    script_.then(name, 15.0, [this, text](double age) {
        // One key a few frames apart, as a hand would press them.
        if (std::fmod(age, 0.1) >= 1.0 / 60.0) return false;
        if (focused_button().starts_with(text)) {
            tap("ui_accept");
            return true;
        }
        tap("ui_focus_next");
        return false;
    });
}

void Autotest::hold_for(const std::string& action, double seconds) {
    script_.then("hold " + action, seconds + 1.0, [this, action, seconds](double age) {
        if (age < seconds) {
            hold(action);
            return false;
        }
        release(action);
        return true;
    });
}

void Autotest::wait_for(const std::string& name, double timeout, std::function<bool()> ready) {
    script_.then(name, timeout, [ready](double) { return ready(); });
}

}  // namespace game
