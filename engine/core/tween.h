#pragma once
// Timers and tweens owned by the scene tree. Each is bound to an owner's
// lifetime and silently ends when the owner dies, so a delayed action never
// touches a freed object. Each has a pause mode: held by the tree's pause, or
// running through it (a music fade).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/signal.h"

namespace eng {

enum class TimerPause { Held, Runs };

class Timer {
  public:
    double time_left() const { return left_; }
    bool is_done() const { return done_; }
    void cancel() { done_ = true; }

  private:
    friend class SceneTree;
    std::function<void()> fn_;
    std::weak_ptr<void> owner_;
    bool watched_ = false;
    double left_ = 0.0;
    TimerPause pause_ = TimerPause::Held;
    bool done_ = false;
};

// A sequence of steps run one after another; a step marked parallel() runs
// together with the step before it.
class Tween {
  public:
    // Calls fn with values from `from` to `to` over `seconds`.
    Tween& tween_method(std::function<void(double)> fn, double from, double to, double seconds,
                        Trans trans = Trans::Linear, EaseDir dir = EaseDir::InOut);
    Tween& tween_interval(double seconds);
    Tween& tween_callback(std::function<void()> fn);
    // The next step added starts together with the previous one.
    Tween& parallel();
    // 0 loops forever; the default runs once.
    Tween& set_loops(int loops);
    Tween& set_pause(TimerPause pause);
    Tween& set_speed_scale(double scale);

    void kill() { killed_ = true; }
    bool is_running() const { return !killed_ && !finished_; }

    Signal<> finished;

  private:
    friend class SceneTree;
    struct Step {
        std::function<void(double)> fn;
        std::function<void()> callback;
        double from = 0, to = 0, seconds = 0;
        Trans trans = Trans::Linear;
        EaseDir dir = EaseDir::InOut;
        bool with_previous = false;
    };
    // Advances by dt; returns true while there is more to do.
    bool advance(double dt);
    void run_group(size_t first, size_t last, double t_in_group);

    std::vector<Step> steps_;
    std::weak_ptr<void> owner_;
    bool watched_ = false;
    bool next_parallel_ = false;
    int loops_ = 1;
    int loops_done_ = 0;
    size_t group_ = 0;  // index of the first step of the running group
    double elapsed_ = 0.0;
    double speed_ = 1.0;
    TimerPause pause_ = TimerPause::Held;
    bool killed_ = false;
    bool finished_ = false;
};

}  // namespace eng
