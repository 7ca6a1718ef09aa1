/*
 * Declares the makers that `make_buildings` calls in turn, each handed the same `Output` to write
 * to.
 */
#pragma once
#include "tools/model_gen/buildings/kit.h"
#include "tools/model_gen/output.h"

namespace model_gen {

void make_houses(Output& out);
void make_panel_blocks(Output& out);
void make_restaurants(Output& out);
void make_shops(Output& out);
void make_towers(Output& out);
void make_landmarks(Output& out);
void make_market(Output& out);

}  // namespace model_gen
