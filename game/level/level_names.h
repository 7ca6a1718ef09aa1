#pragma once
// The names the level builder keys its rules on: asset ids of small street
// furniture and never-faded pieces, the lit materials that glow at all
// hours, and the glow colour of each lit material.
#include <glm/vec3.hpp>
#include <string_view>

namespace game::level_names {

inline constexpr std::string_view EMIT_PREFIX = "EMIT_";
inline constexpr std::string_view TL_PREFIX = "TL_";
inline constexpr std::string_view INTERIOR_PREFIX = "INT_";
inline constexpr std::string_view LAMP_PREFIX = "TLAMP_";
inline constexpr std::string_view POND_PREFIX = "pond";
// A ground tile's plain twin, drawn instead of it from afar.
inline constexpr std::string_view FAR_SUFFIX = "_far";

bool starts_with(std::string_view s, std::string_view prefix);
bool ends_with(std::string_view s, std::string_view suffix);

// Small street furniture: props layer, short drawing distance.
bool is_small(std::string_view asset);
// Pieces of the street the camera must never see through.
bool never_fades(std::string_view asset);
// Lit materials that glow day and night (screens, brake and warning lights).
bool always_on(std::string_view material);
// A lit material's glow colour (sRGB 0..1), warm white when not listed.
glm::vec3 emit_color(std::string_view material);
// A mesh that makes up a building's outer shell.
bool is_shell(std::string_view mesh);

}  // namespace game::level_names
