#pragma once
// The gallery scene: every widget of the kit on one screen, with buttons
// shown in each of their states.
#include <memory>

#include "engine/core/node.h"
#include "engine/ui/ui_system.h"

namespace gallery {

// Builds the scene; the layer lays out in 1280 x 720 scaled to the window.
std::unique_ptr<eng::Node> build_gallery();
// Puts the demo buttons into their states through real input events
// (hover, a held touch, focus); call once the viewport size is known.
void pose_states(eng::UiSystem& ui, eng::Node& scene);

}  // namespace gallery
