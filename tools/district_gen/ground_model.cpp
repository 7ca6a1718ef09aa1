/*
 * Builds the whole ground model in the constructor: cells from the plan and the painted grid, two
 * passes that draw surface and markings into tiles, then one collider from the same cells. Writing
 * only saves the finished result.
 */
#include "ground_model.h"

#include <string>

#include "engine/meshgen/gltf_writer.h"
#include "ground_cells.h"
#include "ground_collider.h"
#include "ground_palette.h"
#include "ground_surface.h"
#include "road_markings.h"
#include "zone_markings.h"

namespace district_gen {

GroundModel::GroundModel(const eng::Json& plan, const SurfacePainter& painter) {
    const GroundCells cells(painter, plan);
    // Registers its materials in model_ once, so both passes below share the same material
    // numbers.
    const GroundPalette pal(model_);
    // Each tile twice: patterned for near sight, plain for far.
    for (bool plain : {false, true}) {
        GroundSurface surface(cells, pal, plain);
        RoadMarkings(plan, painter, pal, surface);
        ZoneMarkings(plan, painter, pal, surface);
        // Comes last in the pass, because it moves the meshes out of the surface.
        for (auto& [tile, mesh] : surface.tiles())
            if (!mesh.empty())
                model_.add_mesh_node("ground_" + std::to_string(tile.first) + "_" +
                                         std::to_string(tile.second) + (plain ? "_far" : ""),
                                     -1, std::move(mesh));
    }
    model_.add_collider("ground_collision", -1, ground_collider(cells), "trimesh", "static");
}

bool GroundModel::write(const std::filesystem::path& gltf) const {
    return eng::meshgen::write_gltf(model_, gltf);
}

}  // namespace district_gen
