/*
 * Supplies the fragment shaders of the screen effects and the macros that shape them.
 * post_fragment_source() picks a text by pass, and post_defines() turns a flag word into the
 * define lines that SSAO_FS and COMPOSITE_FS depend on; the other texts use no macros. The texts
 * hold no version directive and no default float precision, which GLSL ES demands, so both must be
 * put in front when a program is built.
 */
#include "engine/render/post_sources.h"

namespace eng {

namespace {

// Turns depth into a factor that the composite multiplies in: 1 is open, and the empty background
// at depth 1.0 leaves early as 1. The sampling disc shrinks with distance: a 0.5 m radius at 400
// pixels per metre covers 40 pixels at 5 m, while at 2 m its 100 are capped to 48. A sample must
// rise 0.02 of the radius, 1 cm here, before it shades. The radius has to be above 0, which
// plan_post() ensures, because vv is divided by its square.
const char* const SSAO_FS = R"(
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
uniform sampler2D u_depth;
uniform mat4 u_inv_proj;
uniform vec4 u_occlusion;  // radius (m), intensity, detail, pixels per metre at 1 m
uniform vec2 u_texel;  // one texel of the depth picture

// The point seen through the depth texel under `uv`, placed at that
// texel's own centre: a depth read anywhere else in the texel would put
// the point off its surface, and flat ground would shade itself.
vec3 view_pos(vec2 uv) {
    vec2 size = 1.0 / u_texel;
    vec2 t = clamp(floor(uv * size), vec2(0.0), size - 1.0);
    float d = texelFetch(u_depth, ivec2(t), 0).r;
    vec2 c = (t + 0.5) * u_texel;
    vec4 p = u_inv_proj * vec4(c * 2.0 - 1.0, d * 2.0 - 1.0, 1.0);
    return p.xyz / p.w;
}

// Samples on a spiral over a disc of `radius_px`. Each one that rises
// above the surface shades it by the cosine of its elevation, less with
// distance, up to nothing at `radius` metres: the share of the sky it hides.
float occlusion(vec3 p, vec3 n, float radius, float radius_px, float turn, int count) {
    float r2 = radius * radius;
    float sum = 0.0;
    for (int i = 0; i < count; ++i) {
        float fi = float(i) + 0.5;
        float a = fi * 2.39996323 + turn;
        vec2 off = vec2(cos(a), sin(a)) * (sqrt(fi / float(count)) * radius_px);
        vec3 v = view_pos(v_uv + off * u_texel) - p;
        float vv = dot(v, v);
        float rise = (dot(v, n) - 0.02 * radius) / (sqrt(vv) + 0.01 * radius);
        float fall = max(1.0 - vv / r2, 0.0);
        sum += max(rise, 0.0) * sqrt(fall);
    }
    return sum / float(count);
}

void main() {
    if (texelFetch(u_depth, ivec2(v_uv / u_texel), 0).r >= 1.0) {
        o_color = vec4(1.0);
        return;
    }
    vec3 p = view_pos(v_uv);
    // The normal from the nearer neighbour on each axis, so that edges of
    // objects do not tilt it.
    vec3 px1 = view_pos(v_uv + vec2(u_texel.x, 0.0)) - p;
    vec3 px0 = p - view_pos(v_uv - vec2(u_texel.x, 0.0));
    vec3 py1 = view_pos(v_uv + vec2(0.0, u_texel.y)) - p;
    vec3 py0 = p - view_pos(v_uv - vec2(0.0, u_texel.y));
    vec3 dx = abs(px1.z) < abs(px0.z) ? px1 : px0;
    vec3 dy = abs(py1.z) < abs(py0.z) ? py1 : py0;
    vec3 n = normalize(cross(dx, dy));
    // A turn of the spiral per pixel in a 4x4 tile, which the composite's
    // 4x4 blur evens out.
    ivec2 q = ivec2(mod(gl_FragCoord.xy, 4.0));
    const float bayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                      3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
    float turn = bayer[q.x + q.y * 4] * (6.2831853 / 16.0);
    float depth = max(-p.z, 0.05);
    // Near the camera the disc would spread its few samples thinly over a
    // large part of the screen: the radius shrinks there instead.
    float radius_px = min(u_occlusion.x * u_occlusion.w / depth, 48.0);
    float big = occlusion(p, n, u_occlusion.x, radius_px, turn, SAMPLES);
    float fine = occlusion(p, n, u_occlusion.x * 0.3, radius_px * 0.3, turn, 4);
    float occ = clamp(big + fine * u_occlusion.z * 0.5, 0.0, 1.0);
    float ao = pow(1.0 - occ, u_occlusion.y);
    o_color = vec4(ao, ao, ao, 1.0);
}
)";

// Four bilinear taps cover the 4x4 source texels under each target texel.
const char* const BRIGHT_FS = R"(
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
uniform sampler2D u_src;
uniform vec2 u_texel;  // one source texel
uniform vec4 u_glow;   // glow from, glow full, share of every pixel (bloom)

vec3 glowing(vec2 uv) {
    vec3 c = texture(u_src, uv).rgb;
    float l = max(c.r, max(c.g, c.b));
    return c * max(smoothstep(u_glow.x, u_glow.y, l), u_glow.z);
}

void main() {
    vec3 c = glowing(v_uv + vec2(-u_texel.x, -u_texel.y)) + glowing(v_uv + vec2(u_texel.x, -u_texel.y)) +
             glowing(v_uv + vec2(-u_texel.x, u_texel.y)) + glowing(v_uv + vec2(u_texel.x, u_texel.y));
    o_color = vec4(c * 0.25, 1.0);
}
)";

// The mean of four bilinear taps at the corners of a rectangle around the
// pixel (u_taps: its left and bottom, right and top offsets in uv). Taps at
// texel corners read four texels each: +-1 source texel halves a picture
// over a 4x4 footprint; (-1.5, +0.5) of its own texels is a 4x4 box, which
// evens out the occlusion's per-pixel turns.
const char* const TAPS_FS = R"(
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
uniform sampler2D u_src;
uniform vec4 u_taps;
void main() {
    o_color = 0.25 * (texture(u_src, v_uv + u_taps.xy) + texture(u_src, v_uv + u_taps.zy) +
                      texture(u_src, v_uv + u_taps.xw) + texture(u_src, v_uv + u_taps.zw));
}
)";

// Nine gaussian taps read as five bilinear ones.
const char* const BLUR_FS = R"(
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
uniform sampler2D u_src;
uniform vec2 u_step;  // one texel along the blur's direction, times its spread
void main() {
    vec2 a = u_step * 1.3846153846, b = u_step * 3.2307692308;
    vec4 c = texture(u_src, v_uv) * 0.2270270270;
    c += (texture(u_src, v_uv + a) + texture(u_src, v_uv - a)) * 0.3162162162;
    c += (texture(u_src, v_uv + b) + texture(u_src, v_uv - b)) * 0.0702702703;
    o_color = c;
}
)";

// The order of steps in main() matters. Edge smoothing compares the pixel with its neighbours in
// u_scene, so it runs before other effects change the colour; occlusion comes before glow, so glow
// is not darkened; adjustments act on the finished mix. The depth formula gives back metres: d =
// -1 yields the near distance and d = 1 the far one. With blur from 20 over 10, a point at 25 m
// takes half its colour from u_dof. Contrast pivots on 0.5: at 1.2, a channel of 0.8 becomes 0.86.
const char* const COMPOSITE_FS = R"(
in vec2 v_uv;
layout(location = 0) out vec4 o_color;
uniform sampler2D u_scene;
uniform sampler2D u_depth;
uniform sampler2D u_ao;
uniform sampler2D u_glow0;
uniform sampler2D u_glow1;
uniform sampler2D u_glow2;
uniform sampler2D u_dof;
uniform vec4 u_texel;   // one scene texel
uniform vec4 u_adjust;  // brightness, contrast, saturation
uniform vec4 u_glow;    // intensity
uniform vec4 u_focus;   // blur from, blur over, camera near, camera far

vec4 scene_at(vec2 uv) {
    vec4 c = texture(u_scene, uv);
#ifdef TRANSPARENT
    // Edges against nothing hold colour already weighted by coverage.
    c.rgb = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
#endif
    return c;
}

#ifdef CHEAP_AA
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

// Where the brightness steps across a pixel, blends a few samples along
// the step: most of what multisampling gives for a handful of reads.
vec3 smooth_edges(vec3 c) {
    vec2 t = u_texel.xy;
    float nw = luma(texture(u_scene, v_uv + vec2(-t.x, t.y)).rgb);
    float ne = luma(texture(u_scene, v_uv + vec2(t.x, t.y)).rgb);
    float sw = luma(texture(u_scene, v_uv + vec2(-t.x, -t.y)).rgb);
    float se = luma(texture(u_scene, v_uv + vec2(t.x, -t.y)).rgb);
    float m = luma(c);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.05, hi * 0.125)) return c;
    vec2 dir = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 0.0078125);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0)) * t;
    vec3 inner = 0.5 * (texture(u_scene, v_uv - dir / 6.0).rgb + texture(u_scene, v_uv + dir / 6.0).rgb);
    vec3 outer = 0.5 * inner + 0.25 * (texture(u_scene, v_uv - dir * 0.5).rgb +
                                       texture(u_scene, v_uv + dir * 0.5).rgb);
    float lw = luma(outer);
    // Reaching too far crosses another edge: keep the tighter blend then.
    return (lw < lo || lw > hi) ? inner : outer;
}
#endif

#ifdef SOFT_EDGES
// The lowest quality's half-size picture of flat-shaded faces: only edges
// differ from their neighbours, so where the means of the 2x2 texels up
// and right and down and left (one filtered read each) stand off the
// texel, it moves toward their mean. Three reads, no branch: on a CPU
// rasteriser the full edge smoothing costs a third of the frame.
vec3 soften_edges(vec3 c) {
    float w = dot(c, vec3(0.299, 0.587, 0.114));
    vec2 h = 0.5 * u_texel.xy;
    vec3 a = texture(u_scene, v_uv + h).rgb;
    vec3 b = texture(u_scene, v_uv - h).rgb;
    float step_off = max(abs(dot(a, vec3(0.299, 0.587, 0.114)) - w),
                         abs(dot(b, vec3(0.299, 0.587, 0.114)) - w));
    return mix(c, 0.5 * (a + b), 0.7 * smoothstep(0.02, 0.12, step_off));
}
#endif

vec3 blend_glow(vec3 c, vec3 g) {
#if GLOW_BLEND == 0
    return c + g;
#elif GLOW_BLEND == 1
    return 1.0 - (1.0 - clamp(c, 0.0, 1.0)) * (1.0 - clamp(g, 0.0, 1.0));
#else
    // Soft light: glow lifts a colour toward its soft-lit self, never past it.
    vec3 s = clamp(g, 0.0, 1.0);
    c = clamp(c, 0.0, 1.0);
    vec3 d = mix(sqrt(c), ((16.0 * c - 12.0) * c + 4.0) * c, step(c, vec3(0.25)));
    return c + s * (d - c);
#endif
}

void main() {
    vec4 c = scene_at(v_uv);
#ifdef CHEAP_AA
    c.rgb = smooth_edges(c.rgb);
#endif
#ifdef SOFT_EDGES
    c.rgb = soften_edges(c.rgb);
#endif
#ifdef DOF
    float d = texture(u_depth, v_uv).r * 2.0 - 1.0;
    float z = 2.0 * u_focus.z * u_focus.w / (u_focus.w + u_focus.z - d * (u_focus.w - u_focus.z));
    c.rgb = mix(c.rgb, texture(u_dof, v_uv).rgb, clamp((z - u_focus.x) / u_focus.y, 0.0, 1.0));
#endif
#ifdef SSAO
    c.rgb *= texture(u_ao, v_uv).r;
#endif
#ifdef GLOW
    vec3 g = texture(u_glow0, v_uv).rgb;
#if GLOW_LEVELS > 1
    g += texture(u_glow1, v_uv).rgb;
#endif
#if GLOW_LEVELS > 2
    g += texture(u_glow2, v_uv).rgb;
#endif
    c.rgb = blend_glow(c.rgb, g * u_glow.x);
#endif
#ifdef ADJUST
    c.rgb *= u_adjust.x;
    c.rgb = mix(vec3(0.5), c.rgb, u_adjust.y);
    c.rgb = mix(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.rgb, u_adjust.z);
#endif
#ifdef TRANSPARENT
    o_color = vec4(clamp(c.rgb, 0.0, 1.0), c.a);
#else
    o_color = vec4(clamp(c.rgb, 0.0, 1.0), 1.0);
#endif
}
)";

}  // namespace

// Unpacks the flag word: bits 0 to 6 are switches, 8 and 9 the glow levels, 10 and 11 the blend
// mode, 16 to 21 the sample count. For example 0x100603 gives SSAO, GLOW, GLOW_LEVELS 2,
// GLOW_BLEND 1 and SAMPLES 16. A switch that is off must be left out, not written as 0, because
// the shader tests it with ifdef.
std::string post_defines(unsigned flags) {
    std::string d;
    if (flags & POST_SSAO) d += "#define SSAO 1\n";
    if (flags & POST_GLOW) d += "#define GLOW 1\n";
    if (flags & POST_DOF) d += "#define DOF 1\n";
    if (flags & POST_CHEAP_AA) d += "#define CHEAP_AA 1\n";
    if (flags & POST_SOFT_EDGES) d += "#define SOFT_EDGES 1\n";
    if (flags & POST_ADJUST) d += "#define ADJUST 1\n";
    // Changes both ends of the composite: colour is divided by alpha when read, so a half-covered
    // white edge stored as 0.5 becomes 1.0, and alpha is written out instead of 1.
    if (flags & POST_TRANSPARENT) d += "#define TRANSPARENT 1\n";
    // The numbers are written even when their effect is off, because GLOW_BLEND is tested in every
    // composite variant and GLSL rejects an undefined name in an if directive. The mask keeps 0 to
    // 3; a count of 4 would spill into the blend mode's bits.
    d += "#define GLOW_LEVELS " + std::to_string((flags >> POST_GLOW_LEVELS_SHIFT) & 3u) + "\n";
    // 0 adds the glow, 1 screens it, and 2 or 3 end up in the soft-light branch.
    d += "#define GLOW_BLEND " + std::to_string((flags >> POST_GLOW_BLEND_SHIFT) & 3u) + "\n";
    // Six bits hold up to 63; 64 would read back as 0 and leave occlusion() dividing by zero.
    d += "#define SAMPLES " + std::to_string((flags >> POST_SAMPLES_SHIFT) & 63u) + "\n";
    return d;
}

const char* post_fragment_source(PostPass pass) {
    switch (pass) {
        case PostPass::Ssao:
            return SSAO_FS;
        // Weighs each tap by its brightest channel: with glow from 0.8 and full at 1.0, a tap at
        // 0.9 keeps half its colour. The first must lie below the second, since smoothstep is
        // undefined otherwise.
        case PostPass::Bright:
            return BRIGHT_FS;
        // The weights sum to 1, so a blur keeps overall brightness. One draw covers one direction;
        // a round blur takes a second with u_step along the other axis. The outer taps sit between
        // texels, so the source needs linear filtering.
        case PostPass::Blur:
            return BLUR_FS;
        case PostPass::Taps:
            return TAPS_FS;
        case PostPass::Composite:
            return COMPOSITE_FS;
    }
    // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
    // when a new pass has no text.
    return TAPS_FS;
}

}  // namespace eng
