#pragma once
// The uniform blocks every 3D program shares, laid out as std140. The GLSL
// side is declared in shader_sources.cpp; the two must change together.
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace eng {

inline constexpr int MAX_DIRECTIONAL_LIGHTS = 4;
inline constexpr int MAX_POINT_LIGHTS = 128;
inline constexpr int MAX_CASCADES = 2;
inline constexpr int LIGHT_GRID_CELLS = 64;  // per side

struct FrameBlock {
    glm::mat4 view_proj;
    glm::mat4 inv_view_proj;
    glm::vec4 camera_pos;  // w: shader time in seconds
    glm::vec4 camera_dir;  // forward
    glm::vec4 ambient;     // linear colour × energy
    glm::vec4 fog;         // linear colour, w: density (0: no fog)
    glm::vec4 post;        // exposure, filmic white scale
    glm::vec4 adjust;      // brightness, contrast, saturation, fog sky affect
    glm::vec4 dir_color[MAX_DIRECTIONAL_LIGHTS];  // linear × energy, w: its shadow strength when it
                                                  // casts the shadow, else 0
    glm::vec4 dir_dir[MAX_DIRECTIONAL_LIGHTS];  // direction travelled, w: 1 when in the sky
    glm::vec4 counts;  // directional lights, cascades, shadow texel (u), shadow max distance
    glm::vec4 grid;    // light grid origin x, origin z, cell size, cells per side
    glm::mat4 shadow_matrix[MAX_CASCADES];
    glm::vec4 shadow_bias[MAX_CASCADES];  // depth bias, normal offset (m), cascade end distance
    glm::vec4 sky_top;                    // linear × energy
    glm::vec4 sky_horizon;
    glm::vec4 ground_horizon;
    glm::vec4 ground_bottom;
    glm::vec4 sky_params;  // curve, ground curve, sun glow angle (rad), sun curve
};

struct LightsBlock {
    glm::vec4 pos_range[MAX_POINT_LIGHTS];
    glm::vec4 color[MAX_POINT_LIGHTS];  // linear × energy
};

}  // namespace eng
