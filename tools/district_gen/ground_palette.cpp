#include "ground_palette.h"

namespace district_gen {

namespace {

eng::meshgen::Material plain(const char* name, const char* hex, float roughness = 0.9f,
                             float metallic = 0.0f) {
    eng::meshgen::Material mat;
    mat.name = name;
    mat.color = eng::meshgen::hex(hex);
    mat.roughness = roughness;
    mat.metallic = metallic;
    return mat;
}

}  // namespace

// Every matt colour is a tint of one white material, so that a tile of the
// ground draws in one call however many colours it has.
GroundPalette::GroundPalette(eng::meshgen::Model& m)
    : base(m.material(plain("ground", "#ffffff"))) {
    auto colour = [&](const char* name, const char* hex) {
        eng::meshgen::Material mat = plain(name, hex);
        mat.tint_of = base;
        return m.material(mat);
    };
    asphalt = colour("ground_asphalt", "#5d5866");
    marking = colour("ground_marking", "#f3ead6");
    zebra = colour("ground_zebra", "#f6efe0");
    kerb = colour("ground_kerb", "#b7b0a8");
    wall = colour("ground_wall", "#a3978a");
    paving[0] = colour("ground_paving", "#e6dac3");
    paving[1] = colour("ground_paving_b", "#dbcdb3");
    cobble[0] = colour("ground_cobble", "#c9a77f");
    cobble[1] = colour("ground_cobble_b", "#b99670");
    cobble[2] = colour("ground_cobble_c", "#d5b58e");
    quay[0] = colour("ground_quay", "#d3c7ae");
    quay[1] = colour("ground_quay_b", "#c6b99e");
    grass[0] = colour("ground_grass", "#86cda5");
    grass[1] = colour("ground_grass_b", "#7cc29a");
    // Courtyards behind the houses: worn lawn, duller than the parks.
    yard[0] = colour("ground_yard", "#aebf95");
    yard[1] = colour("ground_yard_b", "#a5b68b");
    path = colour("ground_path", "#ecdaa8");
    bed = colour("ground_river_bed", "#3f5b64");
    tread = colour("ground_step", "#d4c6aa");
    riser = colour("ground_step_riser", "#b4a689");
    no_parking = colour("ground_no_parking", "#d8342c");
    rail = m.material(plain("ground_rail", "#8d8b93", 0.4f, 0.6f));
}

}  // namespace district_gen
