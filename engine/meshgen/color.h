#pragma once
// Colours as authored and picked by eye: sRGB components in [0, 1]. The
// glTF writer turns them into the linear values the format stores.
#include <string_view>

namespace eng::meshgen {

struct Rgba {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Rgba&) const = default;
};

// "#rrggbb" or "#rrggbbaa"; anything else gives magenta so a typo shows.
Rgba hex(std::string_view text);
// One sRGB component to linear light, as the renderer converts it back.
float srgb_to_linear(float c);

}  // namespace eng::meshgen
