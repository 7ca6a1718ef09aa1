/*
 * Keeps the courier riding without a player and measures how long frames take. process() records
 * the real time since the last frame, remounts the courier when needed, and calls next_leg() when
 * the route is used up or progress stops. report() turns the collected times into one log line and
 * empties the list for the next round.
 */
#include "game/world/soak_harness.h"

#include <algorithm>
#include <cstdio>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/level/nav.h"
#include "game/world/world.h"

namespace game {

SoakHarness::SoakHarness(World& world) : eng::Node("SoakHarness"), world_(world) {
    set_process(true);
}

void SoakHarness::next_leg() {
    const Game& g = Game::get();
    std::vector<glm::vec3> goals;
    for (const Restaurant& r : g.level.orders.restaurants)
        goals.push_back(r.pickup);
    for (const Door& d : g.level.orders.doors)
        goals.push_back(d.pos);
    // With nowhere to go the autopilot is left as it was and no leg is counted.
    if (goals.empty()) return;
    Player& p = *world_.player;
    glm::vec3 goal = goals[rng_.randi_range(0, static_cast<int>(goals.size()) - 1)];
    // Both bicycles ride the bicycle's routes.
    std::string mode = p.vehicle_kind == "ebike" ? "bicycle" : p.vehicle_kind;
    p.autopilot = world_.nav->path(p.global_position(), goal, mode);
    ++legs;
}

void SoakHarness::process(double delta) {
    auto now = std::chrono::steady_clock::now();
    // Real time from a steady clock, not delta, which counts game time. The first frame has no
    // predecessor and adds nothing. Frames before the start or on foot are recorded too.
    if (last_frame_)
        frame_ms_.push_back(std::chrono::duration<double, std::milli>(now - *last_frame_).count());
    last_frame_ = now;
    if (!world_.started || !world_.player) return;
    Player& p = *world_.player;
    if (!p.riding()) {
        // Down after a knock or busy getting off: back on once it can.
        if (p.busy <= 0.0f) world_.mount_parked();
        return;
    }
    since_progress_ += delta;
    // The mark moves only after more than 2 m in a straight line from it, so circling on the spot
    // also counts as being stuck.
    if (glm::distance(p.global_position(), progress_at_) > 2.0f) {
        progress_at_ = p.global_position();
        since_progress_ = 0.0;
    }
    if (p.autopilot.empty() || since_progress_ > STUCK_AFTER) {
        since_progress_ = 0.0;
        next_leg();
    }
    since_report_ += delta;
    if (since_report_ >= REPORT_EVERY) report();
}

void SoakHarness::report() {
    since_report_ = 0.0;
    if (frame_ms_.empty()) return;
    std::sort(frame_ms_.begin(), frame_ms_.end());
    // Reads a quantile from the sorted times, rounding the index down. With 101 frames the median
    // is index 50, p99 index 99 and the worst index 100. The check for an empty list above keeps
    // size() - 1 from wrapping.
    auto at = [&](double q) { return frame_ms_[static_cast<size_t>(q * (frame_ms_.size() - 1))]; };
    char line[160];
    std::snprintf(line, sizeof line,
                  "soak: %zu frames, median %.1f ms, p99 %.1f ms, worst %.1f ms, %d routes",
                  frame_ms_.size(), at(0.5), at(0.99), frame_ms_.back(), legs);
    eng::log_info(line);
    frame_ms_.clear();
    ++reports;
}

}  // namespace game
