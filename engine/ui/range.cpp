/*
 * Keeps a value within its limits and on its step by passing each change of value, limits or step
 * through fix(); set_value() alone emits the signal.
 */
#include "engine/ui/range.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Range::set_range(double min, double max) {
    min_ = min;
    max_ = std::max(min, max);
    value_ = fix(value_);
}

void Range::set_step(double step) {
    step_ = std::max(0.0, step);
    value_ = fix(value_);
}

double Range::fix(double v) const {
    // Steps count from min_: with min 1 and step 2, 3.6 becomes 1 + round(1.3) * 2 = 3. Clamping
    // comes last, as the nearest step may lie past max_.
    if (step_ > 0.0) v = min_ + std::round((v - min_) / step_) * step_;
    return std::clamp(v, min_, max_);
}

void Range::set_value(double v) {
    v = fix(v);
    if (v == value_) return;
    value_ = v;
    value_changed.emit(v);
}

void Range::set_value_no_signal(double v) {
    value_ = fix(v);
}

double Range::ratio() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
}

}  // namespace eng
