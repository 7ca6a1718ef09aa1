#pragma once
// The district map for the HUD minimap and the phone: the surface grid
// drawn cell by cell in the interface's palette, north (the smallest z) at
// the top, buildings outlined in ink so blocks read at a glance, and the
// no-parking zones hatched red as they are painted on the street.
#include <vector>

#include "engine/gfx/image.h"
#include "geom.h"
#include "surface_painter.h"

namespace district_gen {

class MapPicture {
  public:
    // Pixels per grid cell.
    static constexpr int SCALE = 6;

    static eng::Image draw(const SurfacePainter& surface, const std::vector<Rect>& zones);
};

}  // namespace district_gen
