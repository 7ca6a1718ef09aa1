#pragma once
// GLSL sources of the 3D programs, written once for GLSL 3.30 core and
// GLSL ES 3.00 (the preamble comes from glsl_preamble()).
#include <string>

namespace eng {

class Shader;

// Variant switches of the surface program, turned into #defines.
enum SurfaceFlags : unsigned {
    SURF_SHADOWS = 1u << 0,  // receives the sun's shadow
    SURF_LOW = 1u << 1,      // cheap shading: no specular, two point lights per pixel
    SURF_UNSHADED = 1u << 2,
    SURF_TEXTURE = 1u << 3,
    SURF_FADE = 1u << 4,  // dithered fade at the end of a drawing distance
    SURF_SCISSOR = 1u << 5,
    SURF_BLEND = 1u << 6,  // writes alpha for blending
};

std::string surface_defines(unsigned flags, const Shader* custom);
std::string surface_vertex_source(const Shader* custom);
std::string surface_fragment_source(const Shader* custom);
const char* depth_vertex_source();
const char* depth_fragment_source();
const char* sky_vertex_source();
const char* sky_fragment_source();

}  // namespace eng
