#pragma once
// Rain and snow around whoever the emitter follows: drops and flakes are
// born in a wide box above the parent (14 m for rain, 12 m for snow) and
// fall in world space, so the weather follows the player without covering
// the whole district. Switch them with set_emitting and thin them with
// set_amount_ratio (the strength of the shower).
namespace eng {

class Node3D;
class Particles3D;

// 1600 upright streaks falling at 22 ... 26 m/s.
Particles3D* add_rain(Node3D& parent);
// 1400 soft flakes drifting down in a swirl, the air already full when
// they start.
Particles3D* add_snow(Node3D& parent);

}  // namespace eng
