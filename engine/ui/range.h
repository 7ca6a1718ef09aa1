#pragma once
// A value between a minimum and a maximum, snapped to a step: the model
// behind sliders and progress bars.
#include "engine/ui/control.h"

namespace eng {

class Range : public Control {
  public:
    explicit Range(std::string name = {}) : Control(std::move(name)) {}

    void set_range(double min, double max);
    void set_step(double step);
    // Clamped and snapped; value_changed is emitted only on a change.
    void set_value(double v);
    // Sets the value without emitting value_changed.
    void set_value_no_signal(double v);
    double value() const { return value_; }
    double min() const { return min_; }
    double max() const { return max_; }
    double step() const { return step_; }
    // Where the value lies between min and max, 0..1.
    double ratio() const;
    void set_ratio(double r) { set_value(min_ + (max_ - min_) * r); }

    Signal<double> value_changed;

  private:
    double fix(double v) const;
    double min_ = 0.0, max_ = 1.0, step_ = 0.0, value_ = 0.0;
};

}  // namespace eng
