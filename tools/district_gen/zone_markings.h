#pragma once
// Red paint over the no-parking zones: a border round each zone and
// diagonal hatching inside it, so the player sees where a parked vehicle
// gets towed. Each ground cell's share is drawn at that cell's own height,
// so the paint follows the step from sidewalk to carriageway.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/json.h"
#include "geom.h"
#include "ground_palette.h"
#include "ground_surface.h"
#include "surface_painter.h"

namespace district_gen {

class ZoneMarkings {
  public:
    ZoneMarkings(const eng::Json& plan, const SurfacePainter& painter, const GroundPalette& pal,
                 GroundSurface& surface);

  private:
    void zone(const Rect& r);
    // The part of `cell` that the paint of zone `r` covers, drawn at height y.
    void cell(const Rect& r, const Rect& cell, float y);
    void polygon(std::vector<glm::vec2> pts, float y);

    const SurfacePainter& painter_;
    const GroundPalette& pal_;
    GroundSurface& surface_;
};

}  // namespace district_gen
