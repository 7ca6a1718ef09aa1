#pragma once
// The game's input actions and their default bindings. Keys are bound by
// physical position, so W is "forward" under any layout, Cyrillic included.
#include "engine/input/input.h"

namespace game {

// Dead zone of every action this creates.
inline constexpr float ACTION_DEADZONE = 0.2f;

// Creates each action that does not exist yet and adds its bindings.
void build_input_actions(eng::Input& input);

}  // namespace game
