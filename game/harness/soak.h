#pragma once
// The soak harness (--soak): the courier gets on the vehicle and rides on
// and on between the district's kitchens and doors on routes of the route
// finder. Once a game minute it logs what the minute cost (frame times,
// physics and drawing, draw calls, triangles, memory, people and cars, falls
// and rescues) as a line of soak.csv and the whole run as soak.json. It
// fails (exit 1) when memory keeps growing or the courier stands still for
// a minute. With --bisect it plays same-seed segments, the first with every
// feature, then with each switch off alone, then all off, and prints what
// each feature costs a frame. It leaves the rules alone; it only drives and
// watches. --frames N ends it after N frames of play, counted from the shift
// clock's first tick, so 54000 frames at 1/60 s are exactly one shift.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/harness/harness.h"
#include "game/harness/log_watch.h"
#include "game/harness/soak_sample.h"

namespace game {

class SoakHarness : public Harness {
  public:
    static constexpr double STUCK_AFTER = 10.0;     // s without 2 m of progress: a new route
    static constexpr double STANDING_FAILS = 60.0;  // s without moving: the run fails
    static constexpr double RSS_GROWTH_MB = 64.0;   // past the warm-up, always rising
    static constexpr int WARM_UP_MINUTES = 2;
    static constexpr int SEGMENT_FRAMES = 1800;  // one bisect segment, after its warm-up
    static constexpr int SEGMENT_WARM_UP = 120;  // frames not counted after a rebuild
    static constexpr uint64_t SEED = 99;
    // The switches the bisect weighs, one segment each.
    static constexpr const char* SWITCHES[] = {"nofx", "noglow", "nonpc", "noshadow", "trimesh"};

    SoakHarness(HarnessHost host, std::filesystem::path out);

    int legs = 0;            // routes started
    int reports = 0;         // minutes logged
    long long played = 0;    // frames of play: those the shift clock ran
    long long shift_at = 0;  // the frame of play the shift ended on, 0 before
    const std::vector<SoakSample>& samples() const { return samples_; }
    // Why the run failed, "" while it has not.
    const std::string& failure() const { return failure_; }

  protected:
    void tick(double delta) override;

  private:
    struct Segment {
        std::string label;  // "baseline", a switch, or "all off"
        std::vector<double> frame_ms;
    };
    void drive(World& w, double delta);
    void next_leg(World& w);
    void watch_minute(World& w);
    void count_played(const World& w);
    void watch_shift(World& w);
    // The run's closing line: what the rides came to.
    std::string totals() const;
    void report(World& w, int minute);
    void check_memory();
    void fail(const std::string& why);
    void write_json() const;
    // The bisect: start the next segment, or print the table at the end.
    void next_segment();
    void print_table() const;

    eng::Rng rng_{SEED};
    LogWatch log_{{"unstuck"}};
    std::vector<double> frame_ms_, physics_ms_, render_ms_;
    std::optional<std::chrono::steady_clock::time_point> last_frame_;
    double since_progress_ = 0.0, standing_ = 0.0;
    glm::vec3 progress_at_{0.0f}, still_at_{0.0f};
    int minute_ = -1;
    int falls_ = 0;
    bool was_down_ = false;
    std::vector<SoakSample> samples_;
    std::string failure_;
    std::string csv_;
    bool bisect_ = false;
    std::vector<Segment> segments_;
    int segment_frames_ = 0;
    long long frame_limit_ = 0;   // --frames: frames of play, 0 for no end
    long long clock_frames_ = 0;  // the clock's frames_run at the last tick
    bool done_ = false;           // the frames asked for are played
};

}  // namespace game
