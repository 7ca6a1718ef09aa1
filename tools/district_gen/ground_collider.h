#pragma once
// The ground as the physics sees it: closed boxes, one for each run of
// columns with the same solid parts, and a sloped solid under every stair
// flight. Neighbouring solids overlap by a few millimetres instead of
// sharing corners, so each stays its own convex piece once the level welds
// the mesh, and no ray or foot finds a seam between them.
#include "engine/meshgen/mesh_builder.h"
#include "ground_cells.h"

namespace district_gen {

eng::meshgen::MeshBuilder ground_collider(const GroundCells& cells);

}  // namespace district_gen
