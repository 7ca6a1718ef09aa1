/*
 * Runs queued steps one at a time, calling the front one each frame until it finishes or times
 * out. Steps queued by a running step are set aside and put in behind it afterwards, so a step can
 * expand into others without disturbing the rest of the plan.
 */
#include "game/harness/script.h"

#include <algorithm>
#include <iterator>

namespace game {

void Script::then(std::string name, double timeout, Tick tick) {
    Step s{std::move(name), timeout, std::move(tick)};
    if (running_)
        front_.push_back(std::move(s));
    else
        steps_.push_back(std::move(s));
}

void Script::now(std::string name, std::function<void()> fn) {
    then(std::move(name), 1.0, [fn = std::move(fn)](double) {
        fn();
        return true;
    });
}

void Script::wait(double seconds) {
    // The extra second lets the wait end by its own test before it counts as timed out.
    then("wait", seconds + 1.0, [seconds](double age) { return age >= seconds; });
}

void Script::skip_to(const std::string& name) {
    // The front step stays, as run still has to remove it. If the name is not found, everything
    // behind it is dropped.
    front_.clear();
    if (steps_.empty()) return;
    auto end = std::find_if(steps_.begin() + 1, steps_.end(),
                            [&name](const Step& s) { return s.name == name; });
    steps_.erase(steps_.begin() + 1, end);
}

const std::string& Script::current() const {
    static const std::string none;
    return steps_.empty() ? none : steps_.front().name;
}

void Script::run(double delta) {
    if (steps_.empty()) return;
    Step& s = steps_.front();
    running_ = true;
    bool finished = s.tick(age_);
    running_ = false;
    // Added after the call, so a step first sees age 0.
    age_ += delta;
    if (!finished && age_ > s.timeout) {
        const std::string name = s.name;
        if (on_timeout) on_timeout(name);
        finished = true;
    }
    if (finished) {
        steps_.pop_front();
        age_ = 0.0;
    }
    // What the step queued runs right after it, in the order it was queued.
    if (front_.empty()) return;
    // A finished step is already gone, so its successors go to the very front; an unfinished one
    // keeps its place and they go behind it.
    auto at = finished ? steps_.begin() : steps_.begin() + 1;
    steps_.insert(at, std::make_move_iterator(front_.begin()),
                  std::make_move_iterator(front_.end()));
    front_.clear();
}

}  // namespace game
