#pragma once
// The title menu's own drawing of the city, shown when the title picture
// is missing: a sunny sky, a far skyline, a row of toy houses with lit
// windows, the clock tower, trees and the street. Fixed seeds, so it looks
// the same at every start; it scales with the area it is given.
#include "engine/ui/canvas.h"

namespace game {

void draw_city_sketch(eng::Canvas& canvas, glm::vec2 size);

}  // namespace game
