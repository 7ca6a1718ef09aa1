#pragma once
// GLSL sources of the 3D programs, written once for GLSL 3.30 core and
// GLSL ES 3.00 (the preamble comes from glsl_preamble()).
#include <string>

namespace eng {

class Shader;

// Variant switches of the surface program, turned into #defines.
enum SurfaceFlags : unsigned {
    SURF_SHADOWS = 1u << 0,  // receives the sun's shadow
    SURF_LOW = 1u << 1,      // cheap shading: no highlights
    SURF_UNSHADED = 1u << 2,
    SURF_TEXTURE = 1u << 3,
    SURF_FADE = 1u << 4,  // dithered fade at the end of a drawing distance
    SURF_SCISSOR = 1u << 5,
    SURF_BLEND = 1u << 6,  // writes alpha for blending
    SURF_TWO_SIDED = 1u << 7,
    // What the whole frame decides (the same for every surface and the sky).
    SURF_FOG = 1u << 8,
    SURF_ADJUST = 1u << 9,
    SURF_POINTS = 1u << 10,        // point lights present
    SURF_CASCADE2 = 1u << 11,      // two shadow cascades
    SURF_POINTS_PIXEL = 1u << 17,  // point lights per pixel (else per vertex)
    SURF_GLOSSY = 1u << 18,        // a material smooth or metallic enough for highlights
};
// Tone mapping (0 linear, 1 filmic, 2 ACES) and the number of directional
// lights live in bit fields of the same flags.
inline constexpr unsigned SURF_TONEMAP_SHIFT = 12;
inline constexpr unsigned SURF_DIR_SHIFT = 14;

// Defines of the frame-wide switches, shared by surfaces and sky.
std::string frame_defines(unsigned flags);
std::string surface_defines(unsigned flags, const Shader* custom);
std::string surface_vertex_source(const Shader* custom);
std::string surface_fragment_source(const Shader* custom);
std::string depth_vertex_source();
const char* depth_fragment_source();
const char* sky_vertex_source();
// Draws a smaller 3D picture over the whole target (render scale).
const char* upscale_vertex_source();
const char* upscale_fragment_source();
std::string sky_fragment_source();

}  // namespace eng
