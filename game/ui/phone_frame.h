#pragma once
// Where the phone app sits on the interface (1600 x 900 design units): a
// phone-shaped panel at the right edge, vertically centred. The touch
// controls keep their phone toggle clear of it.
#include <glm/vec2.hpp>

namespace game {

inline constexpr glm::vec2 PHONE_FRAME_SIZE{560.0f, 830.0f};
inline constexpr float PHONE_FRAME_MARGIN = 24.0f;  // from the right edge

}  // namespace game
