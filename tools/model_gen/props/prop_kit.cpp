#include "tools/model_gen/props/prop_kit.h"

#include "engine/meshgen/shapes.h"

namespace model_gen {

using namespace eng::meshgen;

void prop_box_collider(Model& m, const glm::vec3& centre, const glm::vec3& size) {
    MeshBuilder mb;
    box(mb, at(centre), size, -1);
    m.add_collider("collision", -1, std::move(mb), "box", "static", 8);
}

void solid_collider(Model& m, const std::vector<BoxPiece>& pieces, int layer, std::string name) {
    MeshBuilder mb;
    // Each piece is shrunk by a few millimetres so that neighbours never
    // share corners: welded together they would stop being separate boxes.
    for (const BoxPiece& p : pieces)
        box(mb, at(p.centre) * rot_y(p.yaw), p.size - glm::vec3(0.01f), -1);
    m.add_collider(std::move(name), -1, std::move(mb), "trimesh", "static", layer);
}

}  // namespace model_gen
