#pragma once
// How near the parked vehicle the courier must stand to get on it. The play
// scene checks it; getting off always leaves the courier within it, so the
// courier can get back on without a step.
namespace game {

inline constexpr float MOUNT_REACH = 2.6f;

}  // namespace game
