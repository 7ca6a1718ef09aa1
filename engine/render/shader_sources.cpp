/*
 * Assembles the GLSL text of the surface, depth, sky and upscale programs from shared string
 * pieces, without calling GL or keeping state. frame_defines and surface_defines turn a word of
 * flags into #defines, and these pick the #ifdef branches inside the pieces that the source
 * functions join. A define string has to stand ahead of its source text, since array sizes, loop
 * counts and the stage interface are settled by the preprocessor. Depending on the flags,
 * lighting, fog or the whole finished colour moves from the fragment stage to the vertex stage.
 * Surfaces and sky end in the same display_color, so both get the same tone mapping and
 * adjustments.
 */
#include "engine/render/shader_sources.h"

#include "engine/render/frame_blocks.h"
#include "engine/render/material.h"

namespace eng {

namespace {

// Shared by every 3D program. Must match FrameBlock and LightsBlock.
const char* const BLOCKS = R"(
layout(std140) uniform Frame {
    mat4 u_view_proj;
    mat4 u_inv_view_proj;
    vec4 u_camera_pos;
    vec4 u_camera_dir;
    vec4 u_ambient;
    vec4 u_fog;
    vec4 u_post;
    vec4 u_adjust;
    vec4 u_dir_color[MAX_DIR];
    vec4 u_dir_dir[MAX_DIR];
    vec4 u_counts;
    vec4 u_grid;
    mat4 u_shadow_matrix[MAX_CASCADES];
    vec4 u_shadow_bias[MAX_CASCADES];
    vec4 u_sky_top;
    vec4 u_sky_horizon;
    vec4 u_ground_horizon;
    vec4 u_ground_bottom;
    vec4 u_sky_params;
};
#define u_time u_camera_pos.w
)";

// In u_point_pos, w is the light's range: point_light_sum divides the distance by it, so it must
// not be zero, not even in the dark slot 0. The window (1 - x^4)^2 brings the light smoothly to
// nothing at the range: at half of it x is 0.5 and the factor is 0.9375 squared, about 0.88; at
// the full range it is 0. Entries are whole vec4s, so std140 packs them without padding.
const char* const LIGHTS_BLOCK = R"(
layout(std140) uniform Lights {
    vec4 u_point_pos[MAX_POINTS];
    vec4 u_point_color[MAX_POINTS];
};
)";

// Colour helpers for both stages.
const char* const COLOR_FUNCS = R"(
vec3 to_linear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }
)";

// Diffuse light and the ambient's faint sheen on a surface, for either
// stage (the low-end path finishes plain surfaces per vertex).
const char* const MATTE_FUNCS = R"(
vec3 matte_color(vec3 albedo, float metallic, float specular, vec3 diffuse) {
    vec3 spec_col = mix(vec3(0.08 * specular), albedo, metallic);
    return albedo * (1.0 - metallic) * diffuse + u_ambient.rgb * spec_col * 0.25;
}
)";

// The point lights of the grid cell under `p` (POINTS_N of them), for
// either stage: per pixel normally, per vertex on the low-end path.
const char* const POINT_FUNCS = R"(
uniform usampler2D u_light_grid;
vec3 point_light_sum(vec3 p, vec3 n) {
    vec3 sum = vec3(0.0);
    vec2 cell = floor((p.xz - u_grid.xy) / u_grid.z);
    if (cell.x >= 0.0 && cell.y >= 0.0 && cell.x < u_grid.w && cell.y < u_grid.w) {
        uvec4 ids = texelFetch(u_light_grid, ivec2(cell), 0);
        // Most cells are dark: skip them. Slot 0 of the light block is a dark
        // light, so the empty entries of a lit cell add nothing.
        if (ids.x != 0u) {
            for (int k = 0; k < POINTS_N; ++k) {
            int li = int(ids[k]);
            vec3 d = u_point_pos[li].xyz - p;
            float dist = length(d);
            float x = dist / u_point_pos[li].w;
            float x2 = x * x;
            float nd = clamp(1.0 - x2 * x2, 0.0, 1.0);
            sum += u_point_color[li].rgb *
                   (nd * nd / max(dist, 0.5) * max(dot(n, d / max(dist, 0.0001)), 0.0));
            }
        }
    }
    return sum;
}
)";

// Instances carry their model matrix as three rows (and, for colour
// passes, two factors: the alpha multiplier and the dithered fade-out).
const char* const INSTANCE_INPUTS = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 4) in vec4 a_row0;
layout(location = 5) in vec4 a_row1;
layout(location = 6) in vec4 a_row2;
vec3 instance_point(vec3 p) {
    vec4 h = vec4(p, 1.0);
    return vec3(dot(a_row0, h), dot(a_row1, h), dot(a_row2, h));
}
)";

// Vertex stage of every surface variant. user_vertex works in model space, before the instance
// rows place the point. The cofactor matrix leaves v_normal at any length, so whoever uses it
// normalizes it first. The first directional light goes to v_sun only when its w, the shadow
// strength, is above 0; otherwise it joins v_light. u_shadow_bias holds a depth offset in x and a
// world-space push along the normal in y. The per-vertex finish adds v_sun at full strength, so it
// suits programs built without SURF_SHADOWS.
const char* const SURFACE_VS = R"(
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 7) in vec4 a_inst;

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_inst;
out float v_depth;  // along the view axis: linear, so exact per vertex
#ifdef FOG_PER_VERTEX
out float v_fog;
#endif
#ifdef COLOR_PER_VERTEX
uniform vec4 u_albedo;
uniform vec4 u_emission;
uniform vec4 u_material;
out vec3 v_shown;  // the finished display colour
#endif
#ifdef VERTEX_LIGHT
out vec3 v_light;  // ambient and the lights that cast no shadow
out vec3 v_sun;    // the shadow-casting sun, before its shadow
#endif
#ifdef SHADOWS
// Shadow-map coordinates of each cascade: the light's projection is
// orthographic, so they interpolate exactly.
out vec3 v_shadow0;
#if CASCADES > 1
out vec3 v_shadow1;
#endif
#endif

void main() {
    vec3 pos = a_pos;
    vec3 nrm = a_normal;
#ifdef USER_VERTEX
    user_vertex(pos, nrm);
#endif
    v_world = instance_point(pos);
    // Normals go through the cofactor matrix, which stays right under
    // non-uniform scale without an inverse per vertex.
    vec3 c0 = vec3(a_row0.x, a_row1.x, a_row2.x);
    vec3 c1 = vec3(a_row0.y, a_row1.y, a_row2.y);
    vec3 c2 = vec3(a_row0.z, a_row1.z, a_row2.z);
    v_normal = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1)) * nrm;
    v_uv = a_uv;
    v_color = vec4(to_linear(a_color.rgb), a_color.a);
    v_inst = a_inst.xy;
#ifdef VERTEX_LIGHT
    // Faces of low-poly models are flat, so light from far away is the same
    // over a whole face: it costs nothing per pixel.
    vec3 n = normalize(v_normal);
    v_light = u_ambient.rgb * (0.8 + 0.2 * n.y);
    v_sun = vec3(0.0);
    for (int i = 0; i < DIR_COUNT; ++i) {
        vec3 c = u_dir_color[i].rgb * max(dot(n, -u_dir_dir[i].xyz), 0.0);
        if (i == 0 && u_dir_color[0].w > 0.0)
            v_sun = c;
        else
            v_light += c;
    }
#if POINTS_PER_VERTEX > 0
    v_light += point_light_sum(v_world, n);
#endif
#endif
#ifdef SHADOWS
    vec3 sn = normalize(v_normal);
    v_shadow0 = (u_shadow_matrix[0] * vec4(v_world + sn * u_shadow_bias[0].y, 1.0)).xyz;
    v_shadow0.z -= u_shadow_bias[0].x;
#if CASCADES > 1
    v_shadow1 = (u_shadow_matrix[1] * vec4(v_world + sn * u_shadow_bias[1].y, 1.0)).xyz;
    v_shadow1.z -= u_shadow_bias[1].x;
#endif
#endif
    v_depth = dot(v_world - u_camera_pos.xyz, u_camera_dir.xyz);
#ifdef FOG_PER_VERTEX
    v_fog = 1.0 - exp2(-u_fog.w * 1.442695 * max(v_depth, 0.0));
#endif
#ifdef COLOR_PER_VERTEX
    // Without textures, highlights or shadows nothing a plain surface shows
    // changes inside a face but what its vertices carry: the whole finish
    // (light, fog, tone mapping, adjustments) runs here, and each pixel
    // only passes it on.
    vec3 albedo = u_albedo.rgb * v_color.rgb;
#ifdef UNSHADED
    vec3 lit = albedo;
#else
    vec3 lit = matte_color(albedo, u_material.y, u_material.z, v_light + v_sun);
#endif
    v_shown = finish_color(lit + u_emission.rgb, v_depth);
#endif
    gl_Position = u_view_proj * vec4(v_world, 1.0);
}
)";

// The inputs repeat the outputs of SURFACE_VS under the same switches, and a change to one list
// needs the same change in the other or the program will not link. SurfaceData is declared here,
// ahead of the custom code, because user_fragment takes it as a parameter. The samplers, with
// u_light_grid, are of different types, so each needs a texture unit of its own: GL rejects a draw
// where two types share a unit.
const char* const SURFACE_FS_HEAD = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_inst;
in float v_depth;
#ifdef FOG_PER_VERTEX
in float v_fog;
#endif
#ifdef COLOR_PER_VERTEX
in vec3 v_shown;
#endif
#ifdef VERTEX_LIGHT
in vec3 v_light;
in vec3 v_sun;
#endif
#ifdef SHADOWS
in vec3 v_shadow0;
#if CASCADES > 1
in vec3 v_shadow1;
#endif
#endif

layout(location = 0) out vec4 o_color;

uniform vec4 u_albedo;     // linear, alpha
uniform vec4 u_emission;   // linear × energy
uniform vec4 u_material;   // roughness, metallic, specular, alpha cutoff
uniform vec4 u_shine;      // shininess of the roughness (standard surfaces)
uniform sampler2D u_albedo_tex;
uniform sampler2DShadow u_shadow_map;

struct SurfaceData {
    vec3 albedo;
    float alpha;
    float roughness;
    float metallic;
    float specular;
    vec3 emission;
    vec3 normal;     // world space, unit
    vec3 world_pos;
    vec2 uv;
    vec4 color;      // vertex colour, linear
};
)";

// Fragment stage: fade, surface data, custom code, alpha test, light, then fog and tone mapping.
// light_surface does not normalize again, so user_fragment must leave s.normal at unit length.
// Shadows fade out over the last 15% of u_counts.w: with 100 m, from 85 m on. The dither
// thresholds run from 1/32 to 31/32, so a fade of 0 drops no pixel, 0.5 drops 8 of 16 and 1 drops
// them all. With custom fragment code the shininess is worked out per pixel, since roughness may
// have changed: 2 at roughness 1, 4096 at 0; otherwise it comes ready in u_shine.x.
const char* const SURFACE_FS_BODY = R"(
#ifdef SHADOWS
float sun_shadow() {
    float dist = v_depth;
    float max_d = u_counts.w;
    if (dist >= max_d) return 1.0;
#if CASCADES > 1
    vec3 sc = dist < u_shadow_bias[0].z ? v_shadow0 : v_shadow1;
#else
    vec3 sc = v_shadow0;
#endif
#ifdef SOFT_SHADOWS
    vec2 t = vec2(u_counts.z, u_counts.z * float(CASCADES)) * 0.5;
    // Two bilinear compares, crossed: a soft edge about two texels wide.
    float s = texture(u_shadow_map, vec3(sc.xy + vec2(-t.x, t.y), sc.z));
    s = 0.5 * (s + texture(u_shadow_map, vec3(sc.xy + vec2(t.x, -t.y), sc.z)));
#else
    // One bilinear compare: an edge one texel soft.
    float s = texture(u_shadow_map, sc);
#endif
    return mix(s, 1.0, smoothstep(max_d * 0.85, max_d, dist));
}
#endif

vec3 light_surface(SurfaceData s) {
    vec3 n = s.normal;
#ifdef VERTEX_LIGHT
    vec3 diffuse = v_light;
    vec3 sun = v_sun;
#else
    vec3 diffuse = u_ambient.rgb * (0.8 + 0.2 * n.y);
    vec3 sun = vec3(0.0);
    for (int i = 0; i < DIR_COUNT; ++i) {
        vec3 c = u_dir_color[i].rgb * max(dot(n, -u_dir_dir[i].xyz), 0.0);
        if (i == 0 && u_dir_color[0].w > 0.0)
            sun = c;
        else
            diffuse += c;
    }
#endif
    float shadow = 1.0;
#ifdef SHADOWS
    // Faces turned from the sun need no shadow lookup.
    // The sun's shadow strength (w) lets an overcast sky light the shade.
    if (sun.r + sun.g + sun.b > 0.0) shadow = mix(1.0, sun_shadow(), u_dir_color[0].w);
#endif
    diffuse += sun * shadow;
#if POINTS_PER_PIXEL > 0
    diffuse += point_light_sum(s.world_pos, n);
#endif
    vec3 c = matte_color(s.albedo, s.metallic, s.specular, diffuse);
#ifdef GLOSSY
#ifdef USER_FRAGMENT
    float shininess = exp2(11.0 * (1.0 - s.roughness) + 1.0);
#else
    float shininess = u_shine.x;
#endif
#if DIR_COUNT > 0
    // Highlights from the main light only: the city is matte, and each
    // highlight costs a power per pixel.
    vec3 l0 = -u_dir_dir[0].xyz;
    vec3 h0 = normalize(l0 - normalize(s.world_pos - u_camera_pos.xyz));
    vec3 spec_col = mix(vec3(0.08 * s.specular), s.albedo, s.metallic);
    c += u_dir_color[0].rgb * spec_col *
         (max(dot(n, l0), 0.0) * shadow * pow(max(dot(n, h0), 0.0), shininess) *
          ((shininess + 8.0) * 0.0398));
#endif
#endif
    return c;
}

#ifdef FADE
float bayer4(vec2 p) {
    ivec2 q = ivec2(mod(p, 4.0));
    int i = q.x + q.y * 4;
    const float m[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                  3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
    return (m[i] + 0.5) / 16.0;
}
#endif

void main() {
#ifdef FADE
    if (v_inst.y > bayer4(gl_FragCoord.xy)) discard;
#endif
#ifdef COLOR_PER_VERTEX
    float alpha = u_albedo.a * v_color.a * v_inst.x;
#ifdef SCISSOR
    if (alpha < u_material.w) discard;
#endif
    vec3 shown = v_shown;
#else
    SurfaceData s;
    vec4 base = u_albedo * v_color;
#ifdef TEXTURE
    vec4 tex = texture(u_albedo_tex, v_uv);
    base *= vec4(to_linear(tex.rgb), tex.a);
#endif
    s.albedo = base.rgb;
    s.alpha = base.a;
    s.roughness = u_material.x;
    s.metallic = u_material.y;
    s.specular = u_material.z;
    s.emission = u_emission.rgb;
    vec3 n = normalize(v_normal);
    s.normal = gl_FrontFacing ? n : -n;
    s.world_pos = v_world;
    s.uv = v_uv;
    s.color = v_color;
#ifdef USER_FRAGMENT
    user_fragment(s);
#endif
    float alpha = s.alpha * v_inst.x;
#ifdef SCISSOR
    if (alpha < u_material.w) discard;
#endif
#ifdef UNSHADED
    vec3 c = s.albedo + s.emission;
#else
    vec3 c = light_surface(s) + s.emission;
#endif
#ifdef FOG_PER_VERTEX
    vec3 shown = display_color(mix(c, u_fog.rgb, v_fog));
#else
    vec3 shown = finish_color(c, v_depth);
#endif
#endif
#ifdef BLEND
    o_color = vec4(shown, clamp(alpha, 0.0, 1.0));
#else
    o_color = vec4(shown, 1.0);
#endif
}
)";

// The last steps of every pixel, for surfaces and sky alike: fog, tone
// mapping to the display's sRGB, and the colour adjustments.
const char* const COMMON_FS = R"(
vec3 to_srgb(vec3 c) {
    c = max(c, vec3(0.0));
    vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
    return clamp(0.662002687 * s1 + 0.684122060 * s2 - 0.323583601 * s3 - 0.0225411470 * c,
                 0.0, 1.0);
}

vec3 display_color(vec3 c) {
    c *= u_post.x;
#if TONEMAP == 1
    // A filmic curve with the display's gamma built in; u_post.y rescales
    // it so that the white point maps to 1.
    vec3 x = max(vec3(0.0), c - 0.004);
    c = min((x * (6.2 * x + 0.5)) / (x * (6.2 * x + 1.7) + 0.06) * u_post.y, vec3(1.0));
#elif TONEMAP == 2
    c = to_srgb((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14));
#else
    c = to_srgb(c);
#endif
#ifdef ADJUST
    c *= u_adjust.x;
    c = mix(vec3(0.5), c, u_adjust.y);
    c = mix(vec3(dot(c, vec3(0.299, 0.587, 0.114))), c, u_adjust.z);
#endif
    return c;
}

// Fog by distance along the view axis, which the vertices hand over exactly.
vec3 finish_color(vec3 c, float depth) {
#ifdef FOG
    c = mix(c, u_fog.rgb, 1.0 - exp2(-u_fog.w * 1.442695 * max(depth, 0.0)));
#endif
    return display_color(c);
}
)";

// Places instances with the same instance_point as the colour pass, so a shadow lines up with its
// caster. The light's matrix is a plain uniform, not part of the Frame block, so it can change
// between draws for each cascade. Custom vertex code is not included: a surface bent by
// user_vertex casts the shadow of its unbent mesh.
const char* const DEPTH_VS = R"(
uniform mat4 u_light_view_proj;
void main() {
    gl_Position = u_light_view_proj * vec4(instance_point(a_pos), 1.0);
}
)";

// Depth is written by the fixed pipeline, but GLSL ES programs do not link without a fragment
// stage. With no discard here, cut-out and dithered surfaces cast solid shadows.
const char* const DEPTH_FS = R"(
void main() {}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), which cover
// the screen. Depth comes out as exactly 1, so over a buffer cleared to 1 the depth test must
// accept equal values (GL_LEQUAL); GL_LESS would drop the whole sky. v_dir is left unnormalized,
// because only the raw ray interpolates linearly.
const char* const SKY_VS = R"(
out vec3 v_dir;
void main() {
    // One triangle over the whole screen, at the far plane. The far plane's
    // points are an affine map of the screen's (their w is the same all
    // over), so the view ray interpolates exactly from the corners.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far_p = u_inv_view_proj * vec4(p, 1.0, 1.0);
    v_dir = far_p.xyz / far_p.w - u_camera_pos.xyz;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The same three-vertex triangle as the sky's, drawn without attributes. v_uv runs to 2 at the far
// corners, so the part on screen spans exactly 0 to 1.
const char* const UPSCALE_VS = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The picture it reads already holds display colours, so it is copied without a second tone
// mapping. How smooth the enlargement looks depends on the filter set on the texture.
const char* const UPSCALE_FS = R"(
in vec2 v_uv;
uniform sampler2D u_image;
layout(location = 0) out vec4 o_color;
void main() { o_color = vec4(texture(u_image, v_uv).rgb, 1.0); }
)";

// c is 1 straight up, 0 at the horizon and -1 straight down. The curve parameter bends the blend:
// with u_sky_params.x at 0.5 the exponent is 2, so halfway up k is 1 - 0.25 = 0.75; the floor of
// 0.001 keeps the division valid at 0. A light shows as a disc of 0.012 radians only if its
// direction's w is at least 0.5, and its glow starts at a 35% mix and ends at the angle
// u_sky_params.z. Haze falls with the eighth power: at dir.y = 0.1 it is 0.9^8, about 0.43, times
// u_adjust.w.
const char* const SKY_FS_BODY = R"(
in vec3 v_dir;
layout(location = 0) out vec4 o_color;

vec3 sky_color(vec3 dir) {
    float pi = 3.14159265;
    float v_angle = acos(clamp(dir.y, -1.0, 1.0));
    float c = 1.0 - v_angle / (pi * 0.5);
    vec3 col;
    if (dir.y >= 0.0) {
        float k = clamp(1.0 - pow(1.0 - c, 1.0 / max(u_sky_params.x, 0.001)), 0.0, 1.0);
        col = mix(u_sky_horizon.rgb, u_sky_top.rgb, k);
        for (int i = 0; i < DIR_COUNT; ++i) {
            float facing = dot(dir, -u_dir_dir[i].xyz);
            // Most of the sky lies outside every sun's glow: no angle there.
            if (u_dir_dir[i].w < 0.5 || facing < cos(u_sky_params.z)) continue;
            float a = acos(clamp(facing, -1.0, 1.0));
            vec3 sun = u_dir_color[i].rgb;
            float disc = 0.012;
            if (a < disc) {
                col = sun * 2.0;
            } else if (a < u_sky_params.z) {
                float g = (a - disc) / (u_sky_params.z - disc);
                float glow = clamp(1.0 - pow(g, u_sky_params.w), 0.0, 1.0);
                col = mix(col, sun, glow * glow * 0.35);
            }
        }
    } else {
        float k = clamp(1.0 - pow(1.0 + c, 1.0 / max(u_sky_params.y, 0.001)), 0.0, 1.0);
        col = mix(u_ground_horizon.rgb, u_ground_bottom.rgb, k);
    }
#ifdef FOG
    float haze = 1.0 - abs(dir.y);
    haze *= haze;
    haze *= haze;
    col = mix(col, u_fog.rgb, haze * haze * u_adjust.w);
#endif
    return col;
}

void main() {
    vec3 dir = normalize(v_dir);
    o_color = vec4(display_color(sky_color(dir)), 1.0);
}
)";

// The array sizes in the GLSL blocks come from the C++ constants, so changing a limit resizes the
// shader side along with it. BLOCKS and LIGHTS_BLOCK do not compile without these lines ahead of
// them.
std::string block_defines() {
    return "#define MAX_DIR " + std::to_string(MAX_DIRECTIONAL_LIGHTS) + "\n#define MAX_CASCADES " +
           std::to_string(MAX_CASCADES) + "\n#define MAX_POINTS " +
           std::to_string(MAX_POINT_LIGHTS) + "\n";
}

}  // namespace

// Also carries the array sizes, so its result alone is enough to build the sky program.
std::string frame_defines(unsigned flags) {
    std::string d = block_defines();
    // Three bits, from 14 to 16, right below SURF_POINTS_PIXEL: a count above 7 would spill into
    // that flag. For two lights, 2 << 14 comes back here as 2. The count must also stay within
    // MAX_DIR, as the loops index the light arrays with it.
    d += "#define DIR_COUNT " + std::to_string((flags >> SURF_DIR_SHIFT) & 7u) + "\n";
    // Two bits; the unused value 3 falls into the same #else branch of display_color as 0.
    d += "#define TONEMAP " + std::to_string((flags >> SURF_TONEMAP_SHIFT) & 3u) + "\n";
    // Without it finish_color goes straight to display_color and the sky leaves out its haze.
    if (flags & SURF_FOG) d += "#define FOG 1\n";
    // Applied after tone mapping, on display values, in a fixed order: brightness, contrast around
    // 0.5, then saturation.
    if (flags & SURF_ADJUST) d += "#define ADJUST 1\n";
    return d;
}

// custom may be null, which means the standard surface; a non-null shader counts as custom even if
// both its sources are empty. Both stages of a program need the same result, because the varyings
// they share depend on these switches.
std::string surface_defines(unsigned flags, const Shader* custom) {
    std::string d = frame_defines(flags);
    // Point lights: four per vertex (with the lights from far away) unless
    // asked per pixel; surfaces lit per pixel take two per pixel.
    bool vertex_light = !custom && !(flags & SURF_TWO_SIDED);
    // SURF_POINTS_PIXEL matters only for surfaces lit per vertex; custom and two-sided ones take
    // their point lights per pixel either way.
    bool per_vertex = vertex_light && !(flags & SURF_POINTS_PIXEL);
    // Four is the ceiling: a grid cell is one uvec4 of light ids, and point_light_sum indexes it
    // up to POINTS_N.
    int points = (flags & SURF_POINTS) ? 4 : 0;
    // With SURF_POINTS set, a standard surface gets 0 here and 4 per vertex, the same with
    // SURF_POINTS_PIXEL gets 4 here and 0 per vertex, and a custom or two-sided one gets 2 here.
    // No light is counted in both stages.
    d += "#define POINTS_PER_PIXEL " +
         std::to_string(per_vertex ? 0 : points / (vertex_light ? 1 : 2)) + "\n";
    d += "#define POINTS_PER_VERTEX " + std::to_string(per_vertex ? points : 0) + "\n";
    // With two cascades the shaders read index 1 of the shadow arrays, so MAX_CASCADES must be at
    // least 2 for this flag.
    d += "#define CASCADES " + std::string((flags & SURF_CASCADE2) ? "2" : "1") + "\n";
    // The softer edge comes with the two cascades of the top quality.
    if (flags & SURF_CASCADE2) d += "#define SOFT_SHADOWS 1\n";
    // Highlights only where they show: glossy materials and custom ones
    // (water), never on the low-end path.
    if (!(flags & SURF_LOW) && ((flags & SURF_GLOSSY) || custom)) d += "#define GLOSSY 1\n";
    // Only the sun kept apart in v_sun or sun is darkened; the other lights and the ambient pass
    // through unshadowed.
    if (flags & SURF_SHADOWS) d += "#define SHADOWS 1\n";
    if (flags & SURF_UNSHADED) d += "#define UNSHADED 1\n";
    // The shader converts the texel with to_linear itself, so the texture must hand over sRGB
    // values as stored; an sRGB texture format would convert them twice.
    if (flags & SURF_TEXTURE) d += "#define TEXTURE 1\n";
    if (flags & SURF_FADE) d += "#define FADE 1\n";
    // Tests the alpha after texture, vertex colour, custom code and the instance's multiplier; a
    // value equal to the cutoff is kept.
    if (flags & SURF_SCISSOR) d += "#define SCISSOR 1\n";
    // The colour is not multiplied by alpha, so the blend function has to do it. Without this
    // switch alpha is written as 1.
    if (flags & SURF_BLEND) d += "#define BLEND 1\n";
    // Custom surfaces may bend the normal per pixel; two-sided ones turn it
    // round on their back: both are lit per pixel.
    if (vertex_light) d += "#define VERTEX_LIGHT 1\n";
    // On the low-end path the fog's exponential is taken per vertex: per
    // pixel it costs a software rasterizer about a fifth of the frame. Fog
    // changes little across anything smaller than a few hundred metres, so
    // only custom surfaces (a water plane wider than the district) keep it
    // per pixel.
    bool plain = !custom && !(flags & SURF_TEXTURE) && (vertex_light || (flags & SURF_UNSHADED));
    // Three outcomes on the low-end path: a plain surface finishes its whole colour per vertex, a
    // textured one in fog takes only the fog factor from its vertices, and a custom one does
    // everything per pixel. The second needs SURF_FOG as well, because the fragment stage mixes by
    // v_fog without asking for FOG again.
    if ((flags & SURF_LOW) && plain)
        d += "#define COLOR_PER_VERTEX 1\n";
    else if ((flags & SURF_LOW) && (flags & SURF_FOG) && !custom)
        d += "#define FOG_PER_VERTEX 1\n";
    // The same test guards the pasted code in surface_vertex_source, so user_vertex is called
    // exactly when there is custom code to define it.
    if (custom && !custom->vertex().empty()) d += "#define USER_VERTEX 1\n";
    if (custom && !custom->fragment().empty()) d += "#define USER_FRAGMENT 1\n";
    return d;
}

// The tone mapping pieces belong here too, because the per-vertex finish calls finish_color in
// this stage. POINTS_N is set just before POINT_FUNCS, which lets both stages share that text with
// different light counts.
std::string surface_vertex_source(const Shader* custom) {
    std::string s = std::string(BLOCKS) + LIGHTS_BLOCK + INSTANCE_INPUTS + COLOR_FUNCS + COMMON_FS +
                    MATTE_FUNCS + "#define POINTS_N POINTS_PER_VERTEX\n" + POINT_FUNCS;
    // Goes after the shared pieces, so it can use u_time and the helpers, and before SURFACE_VS,
    // whose main calls it.
    if (custom && !custom->vertex().empty()) s += custom->vertex() + "\n";
    return s + SURFACE_VS;
}

std::string surface_fragment_source(const Shader* custom) {
    // The user's code may call the colour helpers and read SurfaceData.
    std::string s = std::string(BLOCKS) + LIGHTS_BLOCK + SURFACE_FS_HEAD + COLOR_FUNCS + COMMON_FS +
                    MATTE_FUNCS + "#define POINTS_N POINTS_PER_PIXEL\n" + POINT_FUNCS;
    // GLSL wants a function declared before its call, so the custom code sits between the
    // SurfaceData declaration in the head and the body.
    if (custom && !custom->fragment().empty()) s += custom->fragment() + "\n";
    return s + SURFACE_FS_BODY;
}

// Takes no defines: neither piece uses the Frame block or any switch.
std::string depth_vertex_source() {
    return std::string(INSTANCE_INPUTS) + DEPTH_VS;
}
// Points at a string literal, valid for the whole run; the caller must not free it.
const char* depth_fragment_source() {
    return DEPTH_FS;
}
const char* upscale_vertex_source() {
    return UPSCALE_VS;
}
const char* upscale_fragment_source() {
    return UPSCALE_FS;
}
std::string sky_vertex_source() {
    return std::string(BLOCKS) + SKY_VS;
}

// COMMON_FS comes before the body for display_color. The Lights block is left out, since the sky
// shows directional lights only.
std::string sky_fragment_source() {
    return std::string(BLOCKS) + COMMON_FS + SKY_FS_BODY;
}

}  // namespace eng
