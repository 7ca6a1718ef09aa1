#pragma once
// A street-facing place with a serving niche: the shell leaves an open bay
// in the ground floor where the cook stands behind a counter, so the
// courier picks up from the pavement; beside it a door and a shop window,
// upper floors as a house.
#include <string>

#include "tools/model_gen/buildings/kit.h"

namespace model_gen {

struct Storefront {
    float w = 10.0f, d = 9.0f;
    int floors = 2;
    std::string wall = "#f3e6c8";
    std::string accent = pal::CORAL;
    std::string roof = "#c8643c";
    RoofKind roof_kind = RoofKind::Gable;
    int windows = 3;
    std::string icon;  // sign shape; empty for none
    float bay_width = 2.6f, bay_height = 2.7f, bay_depth = 1.3f;
    bool counter = true;
};

struct StorefrontSpots {
    Spot door, cook, counter, bay;
    float height = 0.0f;  // to the top of the roof
};

// Builds the shell, bay, door, window, awning and sign into the kit.
StorefrontSpots build_storefront(Kit& k, const Storefront& s);
// The sign shapes on a board over the awning and on a blade at the corner.
eng::meshgen::MeshBuilder storefront_sign(Kit& k, const Storefront& s);

}  // namespace model_gen
