/*
 * Builds a list of timed steps through chained calls, then plays it as time is fed to advance().
 * Steps joined by parallel() form a group that lasts as long as its longest step; group_ and
 * elapsed_ mark the current place in the list. Killing a tween ends it without emitting finished.
 */
#include "engine/core/tween.h"

#include <algorithm>

namespace eng {

Tween& Tween::tween_method(std::function<void(double)> fn, double from, double to, double seconds,
                           Trans trans, EaseDir dir) {
    Step s;
    s.fn = std::move(fn);
    s.from = from;
    s.to = to;
    s.seconds = std::max(0.0, seconds);
    s.trans = trans;
    s.dir = dir;
    s.with_previous = next_parallel_ && !steps_.empty();
    next_parallel_ = false;
    steps_.push_back(std::move(s));
    return *this;
}

Tween& Tween::tween_interval(double seconds) {
    return tween_method(nullptr, 0, 0, seconds);
}

// The callback sits on a zero-length step and runs once its whole group is over: beside a parallel
// 2 s step it fires after 2 s, not at the start.
Tween& Tween::tween_callback(std::function<void()> fn) {
    tween_method(nullptr, 0, 0, 0);
    steps_.back().callback = std::move(fn);
    return *this;
}

Tween& Tween::parallel() {
    next_parallel_ = true;
    return *this;
}

Tween& Tween::set_loops(int loops) {
    // Negative counts become 0 and so loop forever.
    loops_ = std::max(0, loops);
    return *this;
}

Tween& Tween::set_pause(TimerPause pause) {
    pause_ = pause;
    return *this;
}

Tween& Tween::set_speed_scale(double scale) {
    speed_ = std::max(0.0, scale);
    return *this;
}

void Tween::run_group(size_t first, size_t last, double t) {
    for (size_t i = first; i < last && !killed_; ++i) {
        Step& s = steps_[i];
        if (s.fn) {
            // A step shorter than its group holds its end value: one of 0.5 s at t = 1 gives k =
            // 1. A zero-length step goes straight to its end, which also avoids dividing by zero.
            double k = s.seconds > 0 ? std::min(1.0, t / s.seconds) : 1.0;
            s.fn(s.from + (s.to - s.from) * ease(k, s.trans, s.dir));
        }
    }
}

bool Tween::advance(double dt) {
    if (killed_ || finished_) return false;
    if (watched_ && owner_.expired()) {
        killed_ = true;
        return false;
    }
    dt *= speed_;
    // Several short steps may complete within one frame.
    while (!killed_) {
        if (group_ >= steps_.size()) {
            ++loops_done_;
            // A forever-looping tween that takes no time would spin here.
            bool timeless = std::all_of(steps_.begin(), steps_.end(),
                                        [](const Step& st) { return st.seconds <= 0.0; });
            if (steps_.empty() || (loops_ != 0 && loops_done_ >= loops_) ||
                (loops_ == 0 && timeless)) {
                finished_ = true;
                finished.emit();
                return false;
            }
            group_ = 0;
            elapsed_ = 0.0;
        }
        size_t last = group_ + 1;
        while (last < steps_.size() && steps_[last].with_previous)
            ++last;
        double length = 0.0;
        for (size_t i = group_; i < last; ++i)
            length = std::max(length, steps_[i].seconds);
        elapsed_ += dt;
        if (elapsed_ < length) {
            run_group(group_, last, elapsed_);
            return true;
        }
        // Time left over feeds the next group, so none is lost: a 0.1 s group at 0.08 given 0.05
        // reaches 0.13 and passes on 0.03.
        dt = elapsed_ - length;
        run_group(group_, last, length);
        for (size_t i = group_; i < last && !killed_; ++i)
            if (steps_[i].callback) steps_[i].callback();
        group_ = last;
        elapsed_ = 0.0;
    }
    return !killed_;
}

}  // namespace eng
