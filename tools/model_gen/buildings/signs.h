#pragma once
// Shop signs as shapes and colours: a slice of pizza, a burger, a sushi roll,
// a cup of coffee, a cake... each about 1.2 m across, facing +z, centred on
// the origin. Lettering is the level's 3D text, not the model's.
#include <string>

#include "engine/meshgen/mesh_builder.h"
#include "tools/model_gen/materials.h"

namespace model_gen {

// Known icons: pizza, burger, sushi, coffee, cake, ramen, pelmeni, bliny,
// burrito, fish, shawarma, wrench, bag. Unknown names give a plain star.
eng::meshgen::MeshBuilder sign_icon(Mats& mats, const std::string& icon);

}  // namespace model_gen
