/*
 * Moves the ramp on by dt, counting negative steps as zero and ending at once when seconds_ isn't
 * positive.
 */
#include "engine/audio/volume_fade.h"

#include <algorithm>

namespace eng {

float VolumeFade::advance(double dt) {
    if (!running_) return to_;
    elapsed_ += std::max(0.0, dt);
    double t = seconds_ > 0.0 ? std::min(1.0, elapsed_ / seconds_) : 1.0;
    if (t >= 1.0) running_ = false;
    return from_ + float(t) * (to_ - from_);
}

}  // namespace eng
