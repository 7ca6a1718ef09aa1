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

const char* const LIGHTS_BLOCK = R"(
layout(std140) uniform Lights {
    vec4 u_point_pos[MAX_POINTS];
    vec4 u_point_color[MAX_POINTS];
};
)";

// Instances carry their model matrix as three rows, and two factors: the
// alpha multiplier and the dithered fade-out.
const char* const SURFACE_VS = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_row0;
layout(location = 5) in vec4 a_row1;
layout(location = 6) in vec4 a_row2;
layout(location = 7) in vec4 a_inst;

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_inst;

void main() {
    vec3 pos = a_pos;
    vec3 nrm = a_normal;
#ifdef USER_VERTEX
    user_vertex(pos, nrm);
#endif
    vec4 p = vec4(pos, 1.0);
    v_world = vec3(dot(a_row0, p), dot(a_row1, p), dot(a_row2, p));
    // Normals go through the cofactor matrix, which stays right under
    // non-uniform scale without an inverse per vertex.
    vec3 c0 = vec3(a_row0.x, a_row1.x, a_row2.x);
    vec3 c1 = vec3(a_row0.y, a_row1.y, a_row2.y);
    vec3 c2 = vec3(a_row0.z, a_row1.z, a_row2.z);
    v_normal = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1)) * nrm;
    v_uv = a_uv;
    v_color = a_color;
    v_inst = a_inst.xy;
    gl_Position = u_view_proj * vec4(v_world, 1.0);
}
)";

const char* const SURFACE_FS_HEAD = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_inst;

layout(location = 0) out vec4 o_color;

uniform vec4 u_albedo;     // linear, alpha
uniform vec4 u_emission;   // linear × energy
uniform vec4 u_material;   // roughness, metallic, specular, alpha cutoff
uniform sampler2D u_albedo_tex;
uniform sampler2DShadow u_shadow_map;
uniform usampler2D u_light_grid;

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
    vec4 color;      // vertex colour
};
)";

const char* const SURFACE_FS_BODY = R"(
#ifdef SHADOWS
float sun_shadow(vec3 world, vec3 n) {
    float dist = dot(world - u_camera_pos.xyz, u_camera_dir.xyz);
    float max_d = u_counts.w;
    if (dist >= max_d) return 1.0;
    int c = (dist < u_shadow_bias[0].z || u_counts.y < 1.5) ? 0 : 1;
    vec4 sc = u_shadow_matrix[c] * vec4(world + n * u_shadow_bias[c].y, 1.0);
    sc.z -= u_shadow_bias[c].x;
    float t = u_counts.z;
    // Four bilinear compares: a soft 3x3-wide edge.
    float s = texture(u_shadow_map, vec3(sc.xy + vec2(-0.75, -0.75) * t, sc.z));
    s += texture(u_shadow_map, vec3(sc.xy + vec2(0.75, -0.75) * t, sc.z));
    s += texture(u_shadow_map, vec3(sc.xy + vec2(-0.75, 0.75) * t, sc.z));
    s += texture(u_shadow_map, vec3(sc.xy + vec2(0.75, 0.75) * t, sc.z));
    s *= 0.25;
    return mix(s, 1.0, smoothstep(max_d * 0.85, max_d, dist));
}
#endif

vec3 light_surface(SurfaceData s) {
    vec3 n = s.normal;
    vec3 v = normalize(u_camera_pos.xyz - s.world_pos);
    vec3 diffuse_col = s.albedo * (1.0 - s.metallic);
    vec3 spec_col = mix(vec3(0.08 * s.specular), s.albedo, s.metallic);
    // Ambient from above is a little stronger than from below, which keeps
    // faces in shade apart from each other.
    vec3 diffuse = u_ambient.rgb * (0.8 + 0.2 * n.y);
    vec3 specular = u_ambient.rgb * spec_col * 0.25;
#ifndef LOW
    float shininess = exp2(11.0 * (1.0 - s.roughness) + 1.0);
    float spec_norm = (shininess + 8.0) * 0.0398;
#endif
    int dir_count = int(u_counts.x);
    for (int i = 0; i < MAX_DIR; ++i) {
        if (i >= dir_count) break;
        vec3 l = -u_dir_dir[i].xyz;
        float ndl = max(dot(n, l), 0.0);
        float shadow = 1.0;
#ifdef SHADOWS
        if (u_dir_color[i].w > 0.5 && ndl > 0.0) shadow = sun_shadow(s.world_pos, n);
#endif
        vec3 lc = u_dir_color[i].rgb * (ndl * shadow);
        diffuse += lc;
#ifndef LOW
        vec3 h = normalize(l + v);
        specular += lc * spec_col * (pow(max(dot(n, h), 0.0), shininess) * spec_norm);
#endif
    }
    vec2 cell = floor((s.world_pos.xz - u_grid.xy) / u_grid.z);
    if (cell.x >= 0.0 && cell.y >= 0.0 && cell.x < u_grid.w && cell.y < u_grid.w) {
        uvec4 ids = texelFetch(u_light_grid, ivec2(cell), 0);
        for (int k = 0; k < POINTS_PER_PIXEL; ++k) {
            uint id = ids[k];
            if (id == 0u) break;
            int li = int(id) - 1;
            vec3 d = u_point_pos[li].xyz - s.world_pos;
            float dist = length(d);
            float range = u_point_pos[li].w;
            float nd = clamp(1.0 - pow(dist / range, 4.0), 0.0, 1.0);
            float att = nd * nd / pow(max(dist, 0.5), u_point_color[li].w);
            vec3 l = d / max(dist, 0.0001);
            float ndl = max(dot(n, l), 0.0);
            vec3 lc = u_point_color[li].rgb * (att * ndl);
            diffuse += lc;
#ifndef LOW
            vec3 h = normalize(l + v);
            specular += lc * spec_col * (pow(max(dot(n, h), 0.0), shininess) * spec_norm);
#endif
        }
    }
    return diffuse_col * diffuse + specular;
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
    SurfaceData s;
    vec4 base = u_albedo * vec4(to_linear(v_color.rgb), v_color.a);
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
#ifdef BLEND
    o_color = vec4(finish_color(c, s.world_pos), clamp(alpha, 0.0, 1.0));
#else
    o_color = vec4(finish_color(c, s.world_pos), 1.0);
#endif
}
)";

const char* const COMMON_FS = R"(
vec3 to_linear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }
vec3 to_srgb(vec3 c) {
    c = max(c, vec3(0.0));
    vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
    return clamp(0.662002687 * s1 + 0.684122060 * s2 - 0.323583601 * s3 - 0.0225411470 * c,
                 0.0, 1.0);
}

vec3 tonemap(vec3 c) {
    c *= u_post.x;
    if (u_post.z > 1.5) {
        c = (c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14);
        return c;
    }
    if (u_post.z > 0.5) {
        // A filmic curve with its white point at u_post.y.
        const float A = 0.22, B = 0.3, C = 0.1, D = 0.2, E = 0.01, F = 0.3;
        vec3 x = c * 2.0;
        vec3 fc = ((x * (A * x + C * B) + D * E) / (x * (A * x + B) + D * F)) - E / F;
        float w = u_post.y;
        float fw = ((w * (A * w + C * B) + D * E) / (w * (A * w + B) + D * F)) - E / F;
        return fc / fw;
    }
    return c;
}

// Tone mapping, sRGB and the colour adjustments: the last steps of every
// pixel, for surfaces and sky alike.
vec3 display_color(vec3 c) {
    c = to_srgb(tonemap(c));
    if (u_post.w > 0.5) {
        c *= u_adjust.x;
        c = mix(vec3(0.5), c, u_adjust.y);
        c = mix(vec3(dot(c, vec3(0.299, 0.587, 0.114))), c, u_adjust.z);
    }
    return c;
}

vec3 finish_color(vec3 c, vec3 world) {
    if (u_fog.w > 0.0) {
        float f = 1.0 - exp(-u_fog.w * length(world - u_camera_pos.xyz));
        c = mix(c, u_fog.rgb, f);
    }
    return display_color(c);
}

)";

const char* const DEPTH_VS = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 4) in vec4 a_row0;
layout(location = 5) in vec4 a_row1;
layout(location = 6) in vec4 a_row2;
uniform mat4 u_light_view_proj;
void main() {
    vec4 p = vec4(a_pos, 1.0);
    gl_Position = u_light_view_proj * vec4(dot(a_row0, p), dot(a_row1, p), dot(a_row2, p), 1.0);
}
)";

const char* const DEPTH_FS = R"(
void main() {}
)";

const char* const SKY_VS = R"(
out vec2 v_ndc;
void main() {
    // One triangle over the whole screen, at the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const SKY_FS_BODY = R"(
in vec2 v_ndc;
layout(location = 0) out vec4 o_color;

vec3 sky_color(vec3 dir) {
    float pi = 3.14159265;
    float v_angle = acos(clamp(dir.y, -1.0, 1.0));
    float c = 1.0 - v_angle / (pi * 0.5);
    vec3 col;
    if (dir.y >= 0.0) {
        float k = clamp(1.0 - pow(1.0 - c, 1.0 / max(u_sky_params.x, 0.001)), 0.0, 1.0);
        col = mix(u_sky_horizon.rgb, u_sky_top.rgb, k);
        int n = int(u_counts.x);
        for (int i = 0; i < MAX_DIR; ++i) {
            if (i >= n) break;
            if (u_dir_dir[i].w < 0.5) continue;
            float a = acos(clamp(dot(dir, -u_dir_dir[i].xyz), -1.0, 1.0));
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
    if (u_fog.w > 0.0) {
        float haze = pow(1.0 - abs(dir.y), 8.0) * u_adjust.w;
        col = mix(col, u_fog.rgb, haze);
    }
    return col;
}

void main() {
    vec4 far_p = u_inv_view_proj * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(far_p.xyz / far_p.w - u_camera_pos.xyz);
    o_color = vec4(display_color(sky_color(dir)), 1.0);
}
)";

std::string block_defines() {
    return "#define MAX_DIR " + std::to_string(MAX_DIRECTIONAL_LIGHTS) + "\n#define MAX_CASCADES " +
           std::to_string(MAX_CASCADES) + "\n#define MAX_POINTS " +
           std::to_string(MAX_POINT_LIGHTS) + "\n";
}

}  // namespace

std::string surface_defines(unsigned flags, const Shader* custom) {
    std::string d = block_defines();
    d += (flags & SURF_LOW) ? "#define LOW 1\n#define POINTS_PER_PIXEL 2\n"
                            : "#define POINTS_PER_PIXEL 4\n";
    if (flags & SURF_SHADOWS) d += "#define SHADOWS 1\n";
    if (flags & SURF_UNSHADED) d += "#define UNSHADED 1\n";
    if (flags & SURF_TEXTURE) d += "#define TEXTURE 1\n";
    if (flags & SURF_FADE) d += "#define FADE 1\n";
    if (flags & SURF_SCISSOR) d += "#define SCISSOR 1\n";
    if (flags & SURF_BLEND) d += "#define BLEND 1\n";
    if (custom && !custom->vertex().empty()) d += "#define USER_VERTEX 1\n";
    if (custom && !custom->fragment().empty()) d += "#define USER_FRAGMENT 1\n";
    return d;
}

std::string surface_vertex_source(const Shader* custom) {
    std::string s = BLOCKS;
    if (custom && !custom->vertex().empty()) s += custom->vertex() + "\n";
    return s + SURFACE_VS;
}

std::string surface_fragment_source(const Shader* custom) {
    // The user's code may call the colour helpers and read SurfaceData.
    std::string s = std::string(BLOCKS) + LIGHTS_BLOCK + SURFACE_FS_HEAD + COMMON_FS;
    if (custom && !custom->fragment().empty()) s += custom->fragment() + "\n";
    return s + SURFACE_FS_BODY;
}

const char* depth_vertex_source() {
    return DEPTH_VS;
}
const char* depth_fragment_source() {
    return DEPTH_FS;
}
const char* sky_vertex_source() {
    return SKY_VS;
}

const char* sky_fragment_source() {
    static const std::string src = block_defines() + BLOCKS + COMMON_FS + SKY_FS_BODY;
    return src.c_str();
}

}  // namespace eng
