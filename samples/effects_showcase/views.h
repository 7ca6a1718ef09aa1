#pragma once
// Off-screen views shown through the interface: a turntable preview over
// the street (transparent background, its own tone mapping and 4x
// multisampling), and the game's cut-open stairwell, which covers the
// window, so the street is not drawn at all while it shows.
namespace eng {
class Node;
class OffscreenView3D;
}  // namespace eng

eng::OffscreenView3D* add_preview(eng::Node& root, eng::Node& layer);
void add_stair_demo(eng::Node& layer, bool night);
