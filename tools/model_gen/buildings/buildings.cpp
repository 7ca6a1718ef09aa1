// Writes every building and catalogues it.
#include "tools/model_gen/buildings/buildings.h"

#include "tools/model_gen/generators.h"

namespace model_gen {

void make_buildings(Output& out) {
    make_houses(out);
    make_restaurants(out);
    make_shops(out);
    make_towers(out);
    make_landmarks(out);
}

}  // namespace model_gen
