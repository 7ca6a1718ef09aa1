#pragma once
// Where each of the game's pictures is taken from, found in the district's
// own layout so a moved square or workshop moves its picture with it.
#include <optional>

#include "city_view.h"
#include "game/core/layout_data.h"

namespace picture_gen {

// The title: the clock square at golden hour, the tower on the right third
// (the menu shades the left), seen from across the fountain.
std::optional<Look> title_look(const game::Layout& layout);
// The garage: inside the workshop's open bay, the tool wall behind the
// turntable.
std::optional<Look> garage_look(const game::Layout& layout);

}  // namespace picture_gen
