#pragma once
// The theme's drawn pictures, made pixel by pixel when the theme is built:
// the check box (ticked and not) and the slider knob. Each pixel is judged
// at its centre, and edges fade by clamp(0.5 - d, 0, 1), d being the signed
// distance to the shape's edge.
#include <memory>

#include "engine/ui/canvas_texture.h"
#include "engine/ui/color.h"

namespace game {

// 40 x 40: a 38 px rounded square (radius 8) with a 4 px ink border, turquoise
// with a cream tick when ticked, cream when not.
eng::Image check_box_image(bool ticked);
// 34 x 34: a disc of radius 15 with a 3.5 px ink ring around `inside`.
eng::Image slider_knob_image(eng::Color inside);

}  // namespace game
