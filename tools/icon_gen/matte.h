#pragma once
// Cuts a rendered object out of its background: the same picture over black
// and over white tells how opaque each pixel is, even at soft edges.
#include "engine/gfx/image.h"

namespace icon_gen {

// Reads the window's last frame (top row first).
eng::Image read_frame(int width, int height);
// The object with a transparent background. `black` and `white` are the
// same view over a dark and a light background.
eng::Image difference_matte(const eng::Image& black, const eng::Image& white);

}  // namespace icon_gen
