#include "ground_palette.h"

namespace district_gen {

namespace {

int colour(eng::meshgen::Model& m, const char* name, const char* hex, float roughness = 0.9f,
           float metallic = 0.0f) {
    eng::meshgen::Material mat;
    mat.name = name;
    mat.color = eng::meshgen::hex(hex);
    mat.roughness = roughness;
    mat.metallic = metallic;
    return m.material(mat);
}

}  // namespace

GroundPalette::GroundPalette(eng::meshgen::Model& m)
    : asphalt(colour(m, "ground_asphalt", "#5d5866")),
      marking(colour(m, "ground_marking", "#f3ead6", 0.7f)),
      zebra(colour(m, "ground_zebra", "#f6efe0", 0.7f)),
      kerb(colour(m, "ground_kerb", "#b7b0a8")),
      wall(colour(m, "ground_wall", "#a3978a")),
      paving{colour(m, "ground_paving", "#e6dac3"), colour(m, "ground_paving_b", "#dbcdb3")},
      cobble{colour(m, "ground_cobble", "#c9a77f"), colour(m, "ground_cobble_b", "#b99670"),
             colour(m, "ground_cobble_c", "#d5b58e")},
      quay{colour(m, "ground_quay", "#d3c7ae"), colour(m, "ground_quay_b", "#c6b99e")},
      grass{colour(m, "ground_grass", "#86cda5"), colour(m, "ground_grass_b", "#7cc29a")},
      // Courtyards behind the houses: worn lawn, duller than the parks.
      yard{colour(m, "ground_yard", "#aebf95"), colour(m, "ground_yard_b", "#a5b68b")},
      path(colour(m, "ground_path", "#ecdaa8")),
      bed(colour(m, "ground_river_bed", "#3f5b64")),
      tread(colour(m, "ground_step", "#d4c6aa")),
      riser(colour(m, "ground_step_riser", "#b4a689")),
      rail(colour(m, "ground_rail", "#8d8b93", 0.4f, 0.6f)) {}

}  // namespace district_gen
