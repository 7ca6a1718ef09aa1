#pragma once
// Cuts a rendered object out of its background: the same picture over black
// and over white tells how opaque each pixel is, even at soft edges.
#include "engine/gfx/image.h"

namespace eng {

// Reads the window's last frame (top row first).
Image read_frame(int width, int height);
// The object with a transparent background. `black` and `white` are the
// same view over a dark and a light background.
Image difference_matte(const Image& black, const Image& white);

}  // namespace eng
