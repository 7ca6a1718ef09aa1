#pragma once
// The courier's one-line tips are many small voices (weather, hunger, a
// banned path, a flat battery) that would drown the toast line if each
// spoke every tick. Every tip id waits out its own cooldown before it may
// speak again; ids are shared by everyone who gives tips.
#include <functional>
#include <map>
#include <string>

namespace game {

class HintCooldowns {
  public:
    static constexpr double DEFAULT_COOLDOWN = 25.0;

    // Seconds of play, as the courier's own frames count them: the same
    // tips at the same moments whatever the frame rate, paused or headless,
    // so a run with a fixed seed repeats. Tests may set a clock instead.
    std::function<double()> clock;
    void advance(double seconds) { played_ += seconds; }

    // True when `id` may show now; it is then silent for `cooldown` s.
    bool take(const std::string& id, double cooldown);

  private:
    // Id -> the time from which it may show again.
    std::map<std::string, double> next_;
    double played_ = 0.0;
};

}  // namespace game
