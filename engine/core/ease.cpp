#include "engine/core/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {
// Every curve is written as its ease-in form; out and in-out mirror it.
double ease_in(double t, Trans trans) {
    switch (trans) {
        case Trans::Linear:
            return t;
        case Trans::Sine:
            return 1.0 - std::cos(t * std::numbers::pi / 2.0);
        case Trans::Quad:
            return t * t;
        case Trans::Cubic:
            return t * t * t;
        case Trans::Back: {
            // The common overshoot constant: about 10% past the target.
            constexpr double s = 1.70158;
            return t * t * ((s + 1.0) * t - s);
        }
    }
    return t;
}
}  // namespace

double ease(double t, Trans trans, EaseDir dir) {
    t = std::clamp(t, 0.0, 1.0);
    switch (dir) {
        case EaseDir::In:
            return ease_in(t, trans);
        case EaseDir::Out:
            return 1.0 - ease_in(1.0 - t, trans);
        case EaseDir::InOut:
            return t < 0.5 ? ease_in(2.0 * t, trans) / 2.0
                           : 1.0 - ease_in(2.0 - 2.0 * t, trans) / 2.0;
    }
    return t;
}

}  // namespace eng
