#pragma once
// One entry point per family of models.
#include "tools/model_gen/output.h"

namespace model_gen {

void make_vehicles(Output& out);
void make_characters(Output& out);
void make_props(Output& out);
void make_buildings(Output& out);
// Still lifes of upgrades, gear, coins and tools for the garage pictures.
void make_icons(Output& out);

}  // namespace model_gen
