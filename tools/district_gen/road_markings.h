#pragma once
// Paint and steel over the carriageways: a dashed centre line along every
// asphalt street, and where the tram runs, its two rails with a solid line
// on either side of the tracks instead. Markings stop at junctions and
// crossings, so they never run across another street or a zebra.
#include "engine/core/json.h"
#include "ground_cells.h"
#include "ground_palette.h"
#include "ground_surface.h"
#include "surface_painter.h"

namespace district_gen {

class RoadMarkings {
  public:
    RoadMarkings(const eng::Json& plan, const SurfacePainter& painter, const GroundPalette& pal,
                 GroundSurface& surface);

  private:
    struct Street {
        std::vector<glm::vec2> line;
        float half_road = 3.0f;
        bool asphalt = true;
    };
    // A strip from a to b, `width` wide, a little over the ground.
    void strip(glm::vec2 a, glm::vec2 b, float width, float lift, int mat);
    // Whether p lies on open carriageway of street `own`: asphalt, and off
    // every other street's carriageway.
    bool open_road(glm::vec2 p, size_t own) const;
    void dashes(size_t k);
    void tram(glm::vec2 a, glm::vec2 b, size_t street);

    const SurfacePainter& painter_;
    const GroundPalette& pal_;
    GroundSurface& surface_;
    std::vector<Street> streets_;
};

}  // namespace district_gen
