#pragma once
// The soak harness (--soak): the courier gets on the vehicle and rides on
// and on between the district's kitchens and doors on routes of the route
// finder, while the harness logs the frame times once a game minute. It
// leaves the rules alone; it only drives and watches.
#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/random.h"

namespace game {

class World;

class SoakHarness : public eng::Node {
  public:
    static constexpr double REPORT_EVERY = 60.0;  // game seconds
    static constexpr double STUCK_AFTER = 10.0;   // seconds without 2 m of progress

    explicit SoakHarness(World& world);

    void process(double delta) override;

    int legs = 0;     // routes started
    int reports = 0;  // log lines written

  private:
    void next_leg();
    void report();

    World& world_;
    eng::Rng rng_{99};
    std::vector<double> frame_ms_;
    std::optional<std::chrono::steady_clock::time_point> last_frame_;
    double since_report_ = 0.0, since_progress_ = 0.0;
    glm::vec3 progress_at_{0.0f};
};

}  // namespace game
