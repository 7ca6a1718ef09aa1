/*
 * Rides the courier from goal to goal unattended and records what the frames cost, until a frame
 * limit, a failure or the end of the bisect stops the run. A tick times the frame, and once there
 * is a world with a player it counts play, steers, and reports when the game minute changes. Frame
 * times gather in lists that a report boils down to one sample, logs, writes out and empties. In a
 * bisect, frames past the warm-up also go to the current segment, and changing segment rebuilds
 * the scene with other switches set.
 */
#include "game/harness/soak.h"

#include <algorithm>
#include <cstdio>
#include <glm/geometric.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "game/city/day_night.h"
#include "game/core/flag_help.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/level/nav.h"
#include "game/people/people.h"
#include "game/traffic/traffic.h"
#include "game/world/world.h"

namespace game {

namespace {
// Serves as the table's label and as the value next_segment() compares with, so it must differ
// from the switch names.
constexpr const char* ALL_OFF = "all off";
}  // namespace

SoakHarness::SoakHarness(HarnessHost host, std::filesystem::path out)
    : Harness("SoakHarness", std::move(host), std::move(out)) {
    bisect_ = Game::get().flag("bisect");
    eng::global_rng().set_seed(SEED);
    csv_ = SoakSample::csv_header() + "\n";
    eng::write_text_atomic(out_dir() / "soak.csv", csv_);
    // tick() writes to segments_.back(), so a bisect needs its baseline before the first timed
    // frame.
    if (bisect_) segments_.push_back({"baseline", {}});
    // A limit with an error is passed over; frame_limit_ then stays 0, which tick() takes as no
    // end.
    if (auto limit = frame_limit(Game::get().flags); limit && limit->error.empty())
        frame_limit_ = limit->value;
}

void SoakHarness::tick(double delta) {
    if (done_) return;
    auto now = std::chrono::steady_clock::now();
    // The first tick has no earlier timestamp and gives no time. Timing comes before the world
    // check, so frames spent without a world still count in the next report.
    if (last_frame_) {
        double ms = std::chrono::duration<double, std::milli>(now - *last_frame_).count();
        frame_ms_.push_back(ms);
        physics_ms_.push_back(tree()->physics_ms());
        if (host_.draw_cost) render_ms_.push_back(host_.draw_cost().render_ms);
        // The 121st frame is the first one kept and the 1920th the last, which makes 1800 for a
        // segment.
        if (bisect_ && ++segment_frames_ > SEGMENT_WARM_UP) segments_.back().frame_ms.push_back(ms);
    }
    last_frame_ = now;
    World* w = world();
    if (!w || !w->player) {
        // A rebuild's frames are not riding.
        segment_frames_ = 0;
        return;
    }
    // Play is counted first so that the shift's end and the frame limit below include this frame.
    count_played(*w);
    drive(*w, delta);
    watch_minute(*w);
    watch_shift(*w);
    if (frame_limit_ > 0 && played >= frame_limit_) {
        eng::log_info("soak done: " + totals());
        done_ = true;
        finish(failure_.empty() ? 0 : 1);
        return;
    }
    if (bisect_ && segment_frames_ >= SEGMENT_WARM_UP + SEGMENT_FRAMES) next_segment();
}

void SoakHarness::drive(World& w, double delta) {
    Player& p = *w.player;
    const bool down = p.fallen > 0.0f;
    // Only the change from up to down counts, so lying there for many frames is one fall.
    if (down && !was_down_) ++falls_;
    was_down_ = down;
    // A still courier fails the run, whatever the reason.
    if (!w.screens || w.ui_free()) standing_ += delta;
    // Distance is measured from the last mark, not the last frame, so slow movement adds up and
    // still clears the timer.
    if (glm::distance(p.global_position(), still_at_) > 1.0f) {
        still_at_ = p.global_position();
        standing_ = 0.0;
    }
    if (standing_ > STANDING_FAILS) fail("the courier has not moved for 60 s");
    // Whatever screen a snag opened is closed the way a player would.
    if (!w.ui_free()) {
        tap("pause");
        return;
    }
    // Down after a knock or busy getting off: back on once it can.
    if (!p.riding()) {
        if (p.busy <= 0.0f) tap("mount");
        return;
    }
    // Reached only while riding with no screen open, so getting back on does not use up the 10 s.
    since_progress_ += delta;
    if (glm::distance(p.global_position(), progress_at_) > 2.0f) {
        progress_at_ = p.global_position();
        since_progress_ = 0.0;
    }
    // An empty autopilot has no route left to ride. If the route finder returns an empty path, the
    // next riding tick draws a goal again.
    if (p.autopilot.empty() || since_progress_ > STUCK_AFTER) {
        since_progress_ = 0.0;
        next_leg(w);
    }
}

void SoakHarness::next_leg(World& w) {
    const Game& g = Game::get();
    std::vector<glm::vec3> goals;
    for (const Restaurant& r : g.level.orders.restaurants)
        goals.push_back(r.pickup);
    for (const Door& d : g.level.orders.doors)
        goals.push_back(d.pos);
    if (goals.empty()) return;
    Player& p = *w.player;
    // Pickups and doors share one list with equal chances: with 5 kitchens and 45 doors, one draw
    // in ten is a kitchen.
    glm::vec3 goal = goals[rng_.randi_range(0, static_cast<int>(goals.size()) - 1)];
    // Both bicycles ride the bicycle's routes.
    std::string mode = p.vehicle_kind == "ebike" ? "bicycle" : p.vehicle_kind;
    p.autopilot = w.nav->path(p.global_position(), goal, mode);
    ++legs;
}

void SoakHarness::watch_minute(World& w) {
    if (!w.daynight) return;
    int minute = static_cast<int>(w.daynight->hour * 60.0);
    if (minute_ < 0) minute_ = minute;
    // The first reading has just set minute_ to this minute, so it returns here and the first
    // report waits for a change.
    if (minute == minute_) return;
    minute_ = minute;
    report(w, minute);
}

void SoakHarness::count_played(const World& w) {
    // The harness runs on through the pause its own taps close, so play is
    // what the shift clock ran; past 23:00, when the clock stands, every
    // frame counts, so a run past the shift still ends. A rebuilt scene's
    // clock counts from naught again.
    if (!w.daynight) return;
    // A step from 500 to 502 adds 2. A drop from 500 to 3 means a new clock, so its 3 frames are
    // added, not a negative difference.
    const long long run = w.daynight->frames_run;
    if (run != clock_frames_)
        played += run > clock_frames_ ? run - clock_frames_ : run;
    else if (!w.daynight->running)
        ++played;
    clock_frames_ = run;
}

void SoakHarness::watch_shift(World& w) {
    // shift_at is also the latch: once it is above 0, a rebuilt scene's clock cannot move it.
    if (shift_at > 0 || !w.daynight || w.daynight->hour < DayNight::END_H) return;
    shift_at = played;
    eng::log_info("soak: the shift is over (23:00) after " + std::to_string(played) +
                  " frames of play; " + totals());
}

std::string SoakHarness::totals() const {
    return std::to_string(played) + " frames, " + std::to_string(legs) + " routes, " +
           std::to_string(falls_) + " falls, " + std::to_string(log_.count("unstuck")) +
           " rescues, " + std::to_string(reports) + " minutes logged";
}

void SoakHarness::report(World& w, int minute) {
    SoakSample s;
    s.minute = minute;
    // Counts the frames timed since the last report, paused ones included, so it can exceed the
    // growth of `played`.
    s.frames = static_cast<int>(frame_ms_.size());
    s.p50 = quantile(frame_ms_, 0.5);
    s.p90 = quantile(frame_ms_, 0.9);
    s.p99 = quantile(frame_ms_, 0.99);
    s.max = quantile(frame_ms_, 1.0);
    s.physics_ms = quantile(physics_ms_, 0.5);
    s.render_ms = quantile(render_ms_, 0.5);
    if (host_.draw_cost) {
        // These two are readings of a single frame, unlike the medians above.
        DrawCost c = host_.draw_cost();
        s.draw_calls = c.draw_calls;
        s.triangles = c.triangles;
    }
    s.rss_mb = resident_mb();
    s.people = w.people ? static_cast<int>(w.people->pedestrians.size()) : 0;
    s.cars = w.traffic ? static_cast<int>(w.traffic->cars().size()) : 0;
    s.falls = falls_;
    s.rescues = log_.count("unstuck");
    // The lists start afresh for the next minute, while falls and rescues run on as totals.
    frame_ms_.clear();
    physics_ms_.clear();
    render_ms_.clear();
    samples_.push_back(s);
    ++reports;

    char line[200];
    std::snprintf(line, sizeof line,
                  "soak %02d:%02d: %d frames, p50 %.2f p90 %.2f p99 %.2f max %.2f ms, physics "
                  "%.2f, render %.2f ms, %d draws, %lld tris, %.0f MB, %d people, %d cars",
                  minute / 60, minute % 60, s.frames, s.p50, s.p90, s.p99, s.max, s.physics_ms,
                  s.render_ms, s.draw_calls, s.triangles, s.rss_mb, s.people, s.cars);
    eng::log_info(line);
    if (Game::get().flag("dbgcars") && w.traffic) {
        int standing = 0;
        for (const TrafficCar* c : w.traffic->cars())
            if (c->motion.v < 0.1f) ++standing;
        eng::log_info("soak cars: " + std::to_string(w.traffic->cars().size()) + " on the road, " +
                      std::to_string(standing) + " standing, " +
                      std::to_string(w.traffic->wanted()) + " wanted");
    }
    csv_ += s.csv_row() + "\n";
    eng::write_text_atomic(out_dir() / "soak.csv", csv_);
    write_json();
    check_memory();
}

void SoakHarness::check_memory() {
    // Past the warm-up, memory that rose at every sample of the last ten
    // and by more than the limit since the warm-up is a leak.
    constexpr size_t LAST = 10;
    // At the minimum of 12 samples the loop below runs from 2 to 11, so samples_[i - 1] exists.
    if (samples_.size() < WARM_UP_MINUTES + LAST) return;
    const double base = samples_[WARM_UP_MINUTES].rss_mb;
    // One level or falling step ends the check. Where resident_mb() gives 0, samples are equal and
    // this returns.
    for (size_t i = samples_.size() - LAST; i < samples_.size(); ++i)
        if (samples_[i].rss_mb <= samples_[i - 1].rss_mb) return;
    // From a base of 500 MB, 564 passes and 565 fails.
    if (samples_.back().rss_mb - base > RSS_GROWTH_MB) fail("resident memory keeps growing");
}

void SoakHarness::fail(const std::string& why) {
    // The first reason stands; later ones are dropped.
    if (!failure_.empty()) return;
    failure_ = why;
    eng::log_error("soak failed: " + why);
    // failure_ is set before this write so that soak.json carries the reason.
    write_json();
    finish(1);
}

void SoakHarness::write_json() const {
    eng::Json j = {{"legs", legs},
                   {"frames", played},
                   {"shift_over_at", shift_at},
                   {"failure", failure_},
                   {"minutes", eng::Json::array()}};
    for (const SoakSample& s : samples_)
        j["minutes"].push_back(s.to_json());
    eng::write_text_atomic(out_dir() / "soak.json", j.dump(1));
}

void SoakHarness::next_segment() {
    Game& g = Game::get();
    // The number of segments begun picks the next step: 1 to 5 take one switch each, 6 takes them
    // all, and 7 prints the table.
    const size_t done = segments_.size();
    const size_t switches = std::size(SWITCHES);
    for (const char* s : SWITCHES)
        g.flags.remove(s);
    if (done > switches + 1) {
        print_table();
        finish(failure_.empty() ? 0 : 1);
        return;
    }
    // Segment 0 was the baseline; then each switch alone; then all of them.
    const std::string label = done <= switches ? SWITCHES[done - 1] : ALL_OFF;
    for (const char* s : SWITCHES)
        if (label == ALL_OFF || label == s) g.flags.set(s);
    // Adding a segment redirects tick()'s frame times to it, and the zeroed count starts its
    // warm-up.
    segments_.push_back({label, {}});
    segment_frames_ = 0;
    // The same start each time: a fresh state, the same draws.
    rng_.set_seed(SEED);
    eng::global_rng().set_seed(SEED);
    g.new_state();
    g.go_play = true;
    // The flags are set before this, so the rebuilt scene starts with them.
    if (g.reload_main_scene) g.reload_main_scene();
}

void SoakHarness::print_table() const {
    const double base = quantile(segments_.front().frame_ms, 0.5);
    std::string out = "feature      median ms   p99 ms   cost ms   share\n";
    for (const Segment& s : segments_) {
        const double med = quantile(s.frame_ms, 0.5);
        // A baseline of 10 ms against 8 ms with the switch set is a cost of 2 ms, a share of 20%.
        // A negative cost means the segment ran slower than the baseline.
        const double cost = base - med;
        char line[128];
        std::snprintf(line, sizeof line, "%-12s %9.3f %8.3f %9.3f %6.1f%%\n", s.label.c_str(), med,
                      quantile(s.frame_ms, 0.99), s.label == "baseline" ? 0.0 : cost,
                      base > 0.0 && s.label != "baseline" ? 100.0 * cost / base : 0.0);
        out += line;
    }
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
    eng::write_text_atomic(out_dir() / "bisect.txt", out);
}

}  // namespace game
