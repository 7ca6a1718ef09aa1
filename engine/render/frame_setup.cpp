/*
 * Picks the directional lights of a frame and packs camera, lights, shadow, fog, sky and tone
 * mapping values into the uniform block. The lights and sun from frame_directional_lights() are
 * meant to be passed on in FrameInputs to make_frame_block(). That function reads env and cascades
 * without a null check, needs a sun whenever there are cascades, and relies on the light and
 * cascade counts staying within the block's array sizes.
 */
#include "engine/render/frame_setup.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/color.h"
#include "engine/render/environment.h"
#include "engine/render/tone_curve.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/render_world.h"

namespace eng {

namespace {

// Energy is applied after the conversion, because the sRGB curve is not linear and scaling first
// would give another brightness.
glm::vec4 lin(glm::vec3 srgb, float energy) {
    return glm::vec4(srgb_to_linear(srgb) * energy, 0.0f);
}

}  // namespace

std::vector<const DirectionalLight3D*> frame_directional_lights(const RenderWorld& world,
                                                                const DirectionalLight3D** sun) {
    *sun = nullptr;
    // The first match in world order wins; later shadow-enabled lights still shine but get shadow
    // strength 0.
    for (const DirectionalLight3D* l : world.directional_lights())
        if (l->shadow_enabled && l->is_visible_in_tree()) {
            *sun = l;
            break;
        }
    // The sun goes first: the programs take the shadow from light 0.
    std::vector<const DirectionalLight3D*> dirs;
    if (*sun) dirs.push_back(*sun);
    for (const DirectionalLight3D* l : world.directional_lights())
        if (l != *sun && l->is_visible_in_tree() &&
            dirs.size() < static_cast<size_t>(MAX_DIRECTIONAL_LIGHTS))
            dirs.push_back(l);
    return dirs;
}

FrameBlock make_frame_block(const FrameInputs& in) {
    const Environment& env = *in.env;
    const std::vector<ShadowCascade>& cascades = *in.cascades;
    // Zeroed so that unused light and cascade slots hold no stray values.
    FrameBlock fb{};
    fb.view_proj = in.view_proj;
    fb.inv_view_proj = glm::inverse(in.view_proj);
    fb.camera_pos = glm::vec4(in.camera_pos, in.time);
    fb.camera_dir = glm::vec4(in.camera_forward, 0.0f);
    fb.ambient = lin(env.ambient_color, env.ambient_energy);
    fb.fog = env.fog_enabled ? glm::vec4(srgb_to_linear(env.fog_color), env.fog_density)
                             : glm::vec4(0.0f);
    // The white level is constant over the frame, so its scale is computed once here. The floor of
    // 0.05 keeps a zero or negative white out of the curve.
    fb.post = glm::vec4(env.exposure, 1.0f / filmic_curve(std::max(env.white, 0.05f)), 0.0f, 0.0f);
    fb.adjust = {env.brightness, env.contrast, env.saturation, env.fog_sky_affect};
    int nd = 0;
    for (const DirectionalLight3D* l : in.lights) {
        fb.dir_color[nd] = lin(l->color, l->energy);
        // Zero means no shadow, so the sun's strength is held at 0.05 or more while cascades
        // exist.
        fb.dir_color[nd].w =
            (l == in.sun && !cascades.empty()) ? std::clamp(l->shadow_strength, 0.05f, 1.0f) : 0.0f;
        fb.dir_dir[nd] = glm::vec4(l->direction(), l->show_in_sky ? 1.0f : 0.0f);
        ++nd;
    }
    // The cascades lie side by side, so two maps of 1024 give a texel width of 1 / 2048. The max()
    // avoids dividing by zero without cascades.
    fb.counts = {static_cast<float>(nd), static_cast<float>(cascades.size()),
                 1.0f / static_cast<float>(in.shadow_map_size *
                                           static_cast<int>(std::max<size_t>(cascades.size(), 1))),
                 cascades.empty() ? 0.0f : cascades.back().end};
    fb.grid = in.light_grid;
    // Maps light clip space into the cascade's part of the atlas.
    for (size_t c = 0; c < cascades.size(); ++c) {
        float n = static_cast<float>(cascades.size());
        glm::mat4 to_atlas(1.0f);
        to_atlas =
            glm::translate(to_atlas, glm::vec3((static_cast<float>(c) + 0.5f) / n, 0.5f, 0.5f));
        // With two cascades, x from -1 to 1 lands in 0 to 0.5 for the first and 0.5 to 1 for the
        // second; y and depth go to 0 to 1.
        to_atlas = glm::scale(to_atlas, glm::vec3(0.5f / n, 0.5f, 0.5f));
        fb.shadow_matrix[c] = to_atlas * cascades[c].view_proj;
        float depth_per_m = 0.5f / cascades[c].depth_range;
        // Both biases scale with the cascade's texel size, so coarser cascades get more. With bias
        // 1, texel 0.05 and depth range 100 the depth bias is 0.05 * 0.005 * 2 = 0.0005.
        fb.shadow_bias[c] = {in.sun->shadow_bias * cascades[c].texel * depth_per_m * 2.0f,
                             in.sun->shadow_normal_bias * cascades[c].texel, cascades[c].end, 0.0f};
    }
    const ProceduralSky& sky = env.sky;
    fb.sky_top = lin(sky.top_color, sky.energy);
    fb.sky_horizon = lin(sky.horizon_color, sky.energy);
    fb.ground_horizon = lin(sky.ground_horizon_color, sky.energy);
    fb.ground_bottom = lin(sky.ground_bottom_color, sky.energy);
    fb.sky_params = {sky.curve, sky.ground_curve, glm::radians(sky.sun_angle_max), sky.sun_curve};
    return fb;
}

}  // namespace eng
