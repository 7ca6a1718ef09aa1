#pragma once
// Easing curves for tweens: t in [0, 1] to eased progress.
namespace eng {

enum class Trans { Linear, Sine, Quad, Cubic, Back };
enum class EaseDir { In, Out, InOut };

double ease(double t, Trans trans, EaseDir dir = EaseDir::InOut);

}  // namespace eng
