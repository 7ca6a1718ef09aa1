#pragma once
// The GL buffers one view draws through: its scene picture, the steps of
// its screen effects, and the smaller picture of a render scale below 1.
// Each off-screen view keeps its own, so views of different sizes drawn in
// the same frame never rebuild each other's.
#include "engine/gfx/color_buffer.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_buffer.h"

namespace eng {

struct ViewBuffers {
    SceneBuffer scene;
    ColorBuffer ao, ao_tmp;
    ColorBuffer glow[3], glow_tmp[3];
    ColorBuffer dof, dof_tmp;
    RenderTarget scaled;
};

}  // namespace eng
