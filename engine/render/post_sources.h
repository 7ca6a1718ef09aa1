#pragma once
// GLSL of the screen effects, written once for GLSL 3.30 core and GLSL ES
// 3.00. Every pass draws one triangle over its target (the upscale vertex
// program) and reads what the passes before it left in textures.
#include <string>

namespace eng {

enum class PostPass {
    Ssao,       // ambient occlusion from the depth picture
    Bright,     // the glowing part of the picture, a quarter the size
    Blur,       // one direction of a gaussian blur
    Taps,       // the mean of four taps: halving a picture, or a 4x4 box
    Composite,  // everything laid over the scene picture, into the target
};

// Switches of the composite pass, turned into #defines.
enum PostFlags : unsigned {
    POST_SSAO = 1u << 0,
    POST_GLOW = 1u << 1,
    POST_DOF = 1u << 2,
    POST_CHEAP_AA = 1u << 3,
    POST_ADJUST = 1u << 4,
    POST_TRANSPARENT = 1u << 5,
    POST_SOFT_EDGES = 1u << 6,
};
// Glow levels (1 ... 3) and blend mode (GlowBlend) live in bit fields.
inline constexpr unsigned POST_GLOW_LEVELS_SHIFT = 8;
inline constexpr unsigned POST_GLOW_BLEND_SHIFT = 10;
// The ambient occlusion's sample count.
inline constexpr unsigned POST_SAMPLES_SHIFT = 16;

std::string post_defines(unsigned flags);
const char* post_fragment_source(PostPass pass);

}  // namespace eng
