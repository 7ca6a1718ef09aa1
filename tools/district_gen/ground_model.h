#pragma once
// The district's ground and street model, <id>_ground.gltf: the drawn
// ground in tiles, named ground_<column>_<row>, each with a plain twin
// ground_<column>_<row>_far for distant sight, and one static collision
// shape, ground_collision, made of closed solids wound outwards.
#include <filesystem>

#include "engine/core/json.h"
#include "engine/meshgen/model.h"
#include "surface_painter.h"

namespace district_gen {

class GroundModel {
  public:
    // From the painted grid (lots included) and the plan's water, streets
    // and tram.
    GroundModel(const eng::Json& plan, const SurfacePainter& painter);

    const eng::meshgen::Model& model() const { return model_; }
    // False (and a log line) when the files cannot be written.
    bool write(const std::filesystem::path& gltf) const;

  private:
    eng::meshgen::Model model_;
};

}  // namespace district_gen
