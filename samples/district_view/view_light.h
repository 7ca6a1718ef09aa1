#pragma once
// The district's own lighting keys applied straight to the view: the key
// nearest the hour (morning 8:00, noon 13:00, evening 19:00, night 22:30),
// or the rain key, on the sky, ambient light, fog and one sun.
#include <string>

#include "engine/core/json.h"

namespace eng {
class Node3D;
class RenderWorld;
}  // namespace eng

struct ViewLight {
    std::string key;     // which lighting key was used
    float emission = 0;  // its glow level for lit windows and signs
    bool dark = false;   // street lamps on
};

ViewLight apply_view_light(const eng::Json& lighting, float hour, bool rain,
                           eng::RenderWorld& world, eng::Node3D& parent);
