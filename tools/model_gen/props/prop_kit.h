#pragma once
// Small helpers shared by the prop makers.
#include <glm/vec3.hpp>
#include <string>

#include "engine/meshgen/model.h"
#include "tools/model_gen/materials.h"

namespace model_gen {

// Props keep their own static bodies (on the props layer): one box shape.
void prop_box_collider(eng::meshgen::Model& m, const glm::vec3& centre, const glm::vec3& size);
// Solid pieces the level may turn into convex solids: closed boxes in one
// triangle-mesh shape.
struct BoxPiece {
    glm::vec3 centre;
    glm::vec3 size;
    float yaw = 0.0f;
};
void solid_collider(eng::meshgen::Model& m, const std::vector<BoxPiece>& pieces, int layer = 0,
                    std::string name = "collision");
// The layer whose shapes stop the courier's camera and nothing else.
inline constexpr int CAMERA_LAYER = 16;

}  // namespace model_gen
