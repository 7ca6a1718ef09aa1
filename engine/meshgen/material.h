#pragma once
// A flat PBR material as the models use it: one colour, no textures.
#include <string>

#include "engine/meshgen/color.h"

namespace eng::meshgen {

struct Material {
    std::string name;
    Rgba color;
    float metallic = 0.0f;
    float roughness = 0.8f;
    // Glow colour written as emissiveFactor; black means no glow.
    Rgba emissive{0.0f, 0.0f, 0.0f, 1.0f};
    // Alpha below 1 is written with alphaMode BLEND (glass).
    bool double_sided = false;
    // Not drawn as a material of its own: its faces join those of material
    // `tint_of` in one primitive, coloured per vertex by `color`. Many
    // flat colours on one material draw as one call.
    int tint_of = -1;

    bool operator==(const Material&) const = default;
};

}  // namespace eng::meshgen
