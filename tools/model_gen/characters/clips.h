#pragma once
// Every clip a character carries, grouped by what the body does.
#include <vector>

#include "engine/meshgen/clip.h"
#include "tools/model_gen/characters/look.h"
#include "tools/model_gen/characters/rig.h"

namespace model_gen {

using Clips = std::vector<eng::meshgen::Clip>;

// Ground speeds at which the courier's clips play at rate 1.
inline constexpr float WALK_SPEED = 0.993f;
inline constexpr float RUN_SPEED = 2.274f;
inline constexpr float SNEAK_SPEED = 2.2f;
inline constexpr float CLIMB_SPEED = 1.632f;

void add_locomotion(Clips& out, const Rig& r, const Look& look);
void add_riding(Clips& out, const Rig& r);
void add_falls(Clips& out, const Rig& r);
void add_gestures(Clips& out, const Rig& r);

}  // namespace model_gen
