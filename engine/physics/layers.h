#pragma once
// Collision layers are plain bit sets: an object is on the layers of its
// `layer` bits and collides with (sees) objects on its `mask` bits. What
// each bit means is the game's business.
#include <cstdint>

namespace eng {

using LayerBits = uint32_t;
inline constexpr LayerBits ALL_LAYERS = 0xffffffffu;

}  // namespace eng
