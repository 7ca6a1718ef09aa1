/*
 * Draws the way up as a floor number, a bar and a status line, and runs the clock that ends it.
 * Each frame process() lets the screen's `proc` update the fields, advances the ride or knock
 * clock depending on the mode, and redraws through show(). arrive() and ride() start those clocks
 * and share done_, which is called once when the wait is over.
 */
#include "game/ui/stairwell_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/color_rect.h"
#include "game/ui/text_format.h"
#include "game/ui/ui_kit.h"

namespace game {

namespace {

constexpr eng::Color WELL_BG = eng::rgb_hex(0x1d1a18);
constexpr eng::Color WELL_BG_NIGHT = eng::rgb_hex(0x121015);
constexpr eng::Color LAMP = eng::rgb_hex(0xffd59a);
constexpr float FLOOR_TEXT = 150.0f;
constexpr float BAR_W = 640.0f;
// A shade past a whole floor counts as that floor (no flicker at the landing).
constexpr double LANDING_SLACK = 0.02;

}  // namespace

std::unique_ptr<StairwellPanel> StairwellPanel::make(const std::string& mode, int floors,
                                                     bool night) {
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<StairwellPanel>(new StairwellPanel(mode, floors, night));
}

StairwellPanel::StairwellPanel(const std::string& mode, int floors, bool night)
    : eng::Control("StairwellPanel"), mode_(mode), floors_(std::max(1, floors)), night_(night) {
    fill_parent();
    set_mouse_filter(eng::MouseFilter::Ignore);
    set_process_mode(eng::ProcessMode::Pausable);
    add<eng::ColorRect>(night ? WELL_BG_NIGHT : WELL_BG)->fill_parent();
    eng::VBoxContainer* col = UiKit::vbox(UiKit::center(this), 18);
    floor_ = UiKit::label(col, "", FLOOR_TEXT, LAMP, false, eng::HAlign::Center);
    UiKit::set_weight(floor_, 800);
    bar_ = UiKit::bar(col, 0.0, UiKit::TURQ, BAR_W, 22);
    status_ = UiKit::label(col, "", 30, UiKit::CREAM, false, eng::HAlign::Center);
    show();
    set_process(true);
}

void StairwellPanel::arrive(std::function<void()> done) {
    if (arrive_t_ >= 0.0) return;
    arrive_t_ = 0.0;
    moving = false;
    done_ = std::move(done);
    show();
}

// Unlike arrive(), a second call is not ignored: it restarts the clock and replaces the pending
// callback.
void StairwellPanel::ride(double seconds, std::function<void()> done) {
    ride_t_ = 0.0;
    ride_dur_ = std::max(0.0, seconds);
    done_ = std::move(done);
    show();
}

int StairwellPanel::shown_floor() const {
    if (mode_ == "lift") {
        if (ride_t_ < 0.0) return 1;
        if (ride_t_ >= ride_dur_) return floors_;
        // Truncates, so a number changes once its share of the ride is complete: 5 floors in 8 s
        // show 2 from second 2 to second 4.
        return 1 + static_cast<int>((floors_ - 1) * ride_t_ / std::max(ride_dur_, 1e-6));
    }
    return std::min(floors_, 1 + static_cast<int>(std::floor(progress + LANDING_SLACK)));
}

void StairwellPanel::process(double delta) {
    if (proc) proc(delta);
    double* clock = mode_ == "lift" ? &ride_t_ : &arrive_t_;
    double wait = mode_ == "lift" ? ride_dur_ + RIDE_TAIL : KNOCK_SECONDS;
    // The clock runs only while a callback is pending. After that it keeps its last value, so the
    // lift stays shown as arrived.
    if (*clock >= 0.0 && done_) {
        *clock += delta;
        if (*clock >= wait) {
            // Once only: the callback may close the screen and free this view.
            std::function<void()> done = std::move(done_);
            // A moved-from std::function may still hold something; clearing it makes sure the test
            // above fails from now on.
            done_ = nullptr;
            show();
            done();
            return;
        }
    }
    show();
}

void StairwellPanel::show() {
    floor_->set_text(text_format("%d", shown_floor()));
    double way = 0.0;
    std::string what;
    if (mode_ == "lift") {
        way = ride_t_ < 0.0 ? 0.0 : std::min(1.0, ride_t_ / std::max(ride_dur_, 1e-6));
        what = ride_t_ >= ride_dur_ ? "Дзынь! Двери открываются" : "Лифт едет вверх...";
    } else {
        // A single floor has no way to climb and shows a full bar, which also avoids dividing by
        // zero. With 5 floors, progress 1 gives 0.25.
        way = floors_ > 1 ? progress / (floors_ - 1) : 1.0;
        // The first match wins: the knock hides tiredness, and tiredness shows even while
        // standing.
        what = arrive_t_ >= 0.0 ? "Тук-тук..."
               : tired          ? "Ноги гудят, еле идёшь..."
               : moving         ? "Шаг за шагом вверх"
                                : "Площадка";
    }
    bar_->set_value(way);
    status_->set_text(what);
}

}  // namespace game
