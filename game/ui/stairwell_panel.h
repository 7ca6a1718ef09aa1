#pragma once
// StairwellPanel: the view behind the lift and stairs screens, drawn flat:
// the floor the courier is on, a bar of the way up and a line saying what
// is happening. It keeps the clock of the way up: the stairs screen drives
// it every frame through `proc` and asks it to `arrive` (the knock, then
// the door opens), the lift screen starts a `ride`; it calls back when the
// knock or the ride is over. A 3D stairwell with the same fields and calls
// can take its place without the screens changing.
//
// Its frame is held while the game is paused, so the way up stops with it.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"

namespace game {

class StairwellPanel : public eng::Control {
  public:
    // The lift rings and its doors open this long after the ride itself.
    static constexpr double RIDE_TAIL = 2.0;
    // From the knock until the door has opened.
    static constexpr double KNOCK_SECONDS = 1.7;

    // `mode` "lift" or "stairs"; at least one floor.
    static std::unique_ptr<StairwellPanel> make(const std::string& mode, int floors, bool night);

    const std::string& mode() const { return mode_; }
    int floors() const { return floors_; }
    bool night() const { return night_; }

    // Written by the stairs screen: floors climbed (0 ... floors − 1), and
    // whether the courier climbs now, slowly.
    double progress = 0.0;
    bool moving = false;
    bool tired = false;
    // Called first in every frame with the delta in seconds.
    std::function<void(double)> proc;

    // Stairs: the knock; `done` runs KNOCK_SECONDS later. Ignored once
    // arriving.
    void arrive(std::function<void()> done);
    // Lift: a ride of `seconds`; `done` runs RIDE_TAIL after it ends.
    void ride(double seconds, std::function<void()> done);

    // The floor shown now and what the status line says.
    int shown_floor() const;
    const std::string& status() const { return status_->text(); }

    void process(double delta) override;

  private:
    StairwellPanel(const std::string& mode, int floors, bool night);
    void show();

    std::string mode_;
    int floors_ = 1;
    bool night_ = false;
    double arrive_t_ = -1.0;  // seconds since the knock, −1 before
    double ride_t_ = -1.0;    // seconds since the ride began, −1 before
    double ride_dur_ = 0.0;
    std::function<void()> done_;
    eng::Label* floor_ = nullptr;
    eng::Label* status_ = nullptr;
    eng::ProgressBar* bar_ = nullptr;
};

}  // namespace game
