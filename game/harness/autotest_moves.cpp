// The player's moves the autotest makes: walking with the stick, riding
// the autopilot, the action keys and the interface's focus and accept.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/harness/autotest.h"
#include "game/level/nav.h"
#include "game/world/world.h"

namespace game {

namespace {

std::string route_mode(const std::string& kind) {
    return kind == "ebike" || kind.empty() ? "bicycle" : kind;
}

}  // namespace

void Autotest::walk_to(const std::string& name, std::function<glm::vec3()> goal, float reach) {
    auto route = std::make_shared<std::vector<glm::vec3>>();
    script_.then(name, 240.0, [this, goal, reach, route](double age) {
        World* w = world();
        if (!w || !w->ui_free()) return false;
        Player& p = *w->player;
        const glm::vec3 to = goal();
        const glm::vec3 at = p.global_position();
        auto stop = [this] {
            for (const char* a : {"move_forward", "move_back", "move_left", "move_right"})
                release(a);
        };
        if (flat_distance(at, to) <= reach) {
            stop();
            return true;
        }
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
                       bool judge) {
    auto state = std::make_shared<std::pair<int, size_t>>(-1, 0);  // rescues, hints at start
    script_.then(name, 300.0, [this, name, goal, reach, judge, state](double) {
        World* w = world();
        if (!w || !w->ui_free()) return false;
        Player& p = *w->player;
        if (!p.riding()) return false;
        if (state->first < 0) *state = {log_.count("unstuck"), hints_.size()};
        const glm::vec3 to = goal();
        const bool there = flat_distance(p.global_position(), to) <= reach;
        if (p.autopilot.empty() && !there)
            p.autopilot = w->nav->path(p.global_position(), to, route_mode(p.vehicle_kind));
        if (!there) return false;
        p.autopilot.clear();
        if (judge) {
            const int rescues = log_.count("unstuck") - state->first;
            int bans = 0;
            for (size_t i = state->second; i < hints_.size(); ++i)
                if (hints_[i] == "stairs" || hints_[i] == "ban_s" || hints_[i] == "ban_p") ++bans;
            checks_.check(
                name + ": no rescue and no ban stop", rescues == 0 && bans == 0,
                std::to_string(rescues) + " rescues, " + std::to_string(bans) + " ban stops",
                "none");
        }
        if (Game::get().flag("dbgtrip"))
            eng::log_info("trip: " + name + " arrived in mode " + p.vehicle_kind);
        return true;
    });
    // Stopping is the brake's job.
    hold_for("brake", 1.5);
}

void Autotest::mount() {
    walk_to(
        "walk to the vehicle",
        [this] {
            World* w = world();
            return w && w->parked.body ? w->parked.body->global_position() : glm::vec3(0.0f);
        },
        World::MOUNT_REACH - 0.6f);
    script_.then("get on the vehicle", 10.0, [this](double age) {
        World* w = world();
        if (!w) return false;
        if (w->player->riding()) return true;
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
        if (!w || !w->ui_free()) return false;
        if (w->focus && w->focus->kind == kind && std::fmod(age, 1.0) < 1.0 / 60.0) {
            tap("interact");
            return true;
        }
        return false;
    });
}

void Autotest::press_button(const std::string& name, const std::string& text) {
    script_.then(name, 15.0, [this, text](double age) {
        auto* ui = tree()->root()->find_child_of_type<eng::UiSystem>(false);
        if (!ui) return false;
        // One key a few frames apart, as a hand would press them.
        if (std::fmod(age, 0.1) >= 1.0 / 60.0) return false;
        auto* b = dynamic_cast<eng::Button*>(ui->focus_owner());
        if (b && b->text().starts_with(text)) {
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
