#pragma once
// A harness's plan as a queue of steps run one after another, each called
// once a frame until it says it is done or its time runs out (game
// seconds). A step may queue further steps to run right after it.
#include <deque>
#include <functional>
#include <string>

namespace game {

class Script {
  public:
    // Called each frame with the step's age in seconds; true when done.
    using Tick = std::function<bool(double age)>;
    // Told the name of a step whose time ran out.
    std::function<void(const std::string&)> on_timeout;

    void then(std::string name, double timeout, Tick tick);
    // A step that runs once.
    void now(std::string name, std::function<void()> fn);
    // Waits `seconds`.
    void wait(double seconds);
    // From inside a running step: drops the steps queued after it up to
    // the step named `name`, which runs next (the rest of a leg whose
    // start failed, so that one fault is told once).
    void skip_to(const std::string& name);
    // Steps queued from inside a running step go right after it.
    bool done() const { return steps_.empty() && front_.empty(); }
    const std::string& current() const;
    void run(double delta);

  private:
    struct Step {
        std::string name;
        double timeout = 0.0;
        Tick tick;
    };
    std::deque<Step> steps_;
    std::deque<Step> front_;  // queued by the running step
    double age_ = 0.0;
    bool running_ = false;
};

}  // namespace game
