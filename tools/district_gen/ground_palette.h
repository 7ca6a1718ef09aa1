#pragma once
// The ground's materials: plain colours in the game's warm palette, muted
// so that buildings, people and vehicles stand out against the streets.
#include "engine/meshgen/model.h"

namespace district_gen {

struct GroundPalette {
    explicit GroundPalette(eng::meshgen::Model& m);

    int base;
    int asphalt, marking, zebra, kerb, wall;
    int paving[2], cobble[3], quay[2], grass[2], yard[2];
    int path, bed, tread, riser, rail;
    int no_parking;
};

}  // namespace district_gen
