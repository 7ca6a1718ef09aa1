#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/shader_sources.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/geometry_instance3d.h"
#include "engine/scene/omni_light3d.h"
#include "engine/scene/render_world.h"

namespace eng {

namespace {

constexpr float LIGHT_CELL = 4.0f;
constexpr float GLOSSY_ROUGHNESS = 0.7f;
constexpr float OCCLUSION_DISTANCE = 160.0f;

// Shadow ranges per quality level: one map over 22 m, or two cascades to 60 m.
std::vector<float> cascade_ends(int quality) {
    if (quality >= 2) return {18.0f, 60.0f};
    return {22.0f};
}

glm::vec4 lin(glm::vec3 srgb, float energy) {
    return glm::vec4(srgb_to_linear(srgb) * energy, 0.0f);
}

// The filmic curve of the surface programs (display gamma included), for
// scaling its white point to 1.
float filmic_curve(float c) {
    float x = std::max(0.0f, c - 0.004f);
    return (x * (6.2f * x + 0.5f)) / (x * (6.2f * x + 1.7f) + 0.06f);
}

}  // namespace

Renderer::Renderer() : start_(std::chrono::steady_clock::now()) {}

Renderer::~Renderer() {
    if (!ready_) return;
    glDeleteBuffers(1, &frame_ubo_);
    glDeleteBuffers(1, &lights_ubo_);
    glDeleteBuffers(1, &instance_vbo_);
    glDeleteTextures(1, &grid_tex_);
    glDeleteVertexArrays(1, &empty_vao_);
}

bool Renderer::init() {
    if (ready_) return true;
    if (!programs_.surface(0, nullptr) || !programs_.sky(0) || !programs_.depth()) {
        log_error("renderer: the 3D programs do not build");
        return false;
    }
    glGenBuffers(1, &frame_ubo_);
    glBindBuffer(GL_UNIFORM_BUFFER, frame_ubo_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    glGenBuffers(1, &lights_ubo_);
    glBindBuffer(GL_UNIFORM_BUFFER, lights_ubo_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(LightsBlock), nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glGenBuffers(1, &instance_vbo_);
    glGenVertexArrays(1, &empty_vao_);
    glGenTextures(1, &grid_tex_);
    glBindTexture(GL_TEXTURE_2D, grid_tex_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    ready_ = true;
    return true;
}

double Renderer::shader_time() const {
    if (pinned_time_ >= 0.0) return pinned_time_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Renderer::prepare_lights(const RenderWorld& world, glm::vec3 camera) {
    std::vector<PointLightInfo> lights;
    lights.reserve(world.omni_lights().size());
    for (const OmniLight3D* l : world.omni_lights()) {
        if (!l->is_visible_in_tree() || l->energy <= 0.0f || l->range <= 0.0f) continue;
        PointLightInfo p;
        p.position = l->global_position();
        p.range = l->range;
        p.color = srgb_to_linear(l->color) * l->energy;
        lights.push_back(p);
    }
    light_grid_.build(std::move(lights), camera, LIGHT_CELL);
    stats_.point_lights = light_grid_.light_count();
    glBindBuffer(GL_UNIFORM_BUFFER, lights_ubo_);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(LightsBlock), &light_grid_.block());
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0 + UNIT_LIGHT_GRID);
    glBindTexture(GL_TEXTURE_2D, grid_tex_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8UI, LightGrid::CELLS, LightGrid::CELLS, 0,
                 GL_RGBA_INTEGER, GL_UNSIGNED_BYTE, light_grid_.cells().data());
}

void Renderer::upload_instances() {
    instances_.clear();
    auto append = [&](const std::vector<DrawItem>& items) {
        size_t base = instances_.size();
        for (const DrawItem& it : items)
            instances_.push_back(it.instance);
        return base;
    };
    for (int c = 0; c < MAX_CASCADES; ++c)
        caster_base_[c] = append(lists_.casters[c]);
    opaque_base_ = append(lists_.opaque);
    overlay_base_ = append(lists_.overlay);
    blended_base_ = append(lists_.blended);
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
    size_t bytes = instances_.size() * sizeof(InstanceData);
    if (bytes > instance_capacity_) {
        instance_capacity_ = std::max(bytes, instance_capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instance_capacity_), nullptr,
                     GL_STREAM_DRAW);
    }
    if (bytes)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

void Renderer::bind_instances(size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    size_t off = first * sizeof(InstanceData);
    for (GLuint a = 0; a < 4; ++a)
        glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(off + a * sizeof(glm::vec4)));
}

void Renderer::shadow_pass() {
    const GlProgram* p = programs_.depth();
    if (!p) return;
    int size = shadow_map_.size();
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_map_.framebuffer());
    glViewport(0, 0, size * static_cast<int>(cascades_.size()), size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both faces cast: thin walls and single-sided planes must block the sun.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    p->use();
    GLint vp = p->uniform("u_light_view_proj");
    for (size_t c = 0; c < cascades_.size(); ++c) {
        glViewport(static_cast<GLint>(c) * size, 0, size, size);
        glUniformMatrix4fv(vp, 1, GL_FALSE, glm::value_ptr(cascades_[c].view_proj));
        const auto& items = lists_.casters[c];
        for (size_t i = 0; i < items.size();) {
            size_t j = i + 1;
            while (j < items.size() && same_batch(items[i], items[j]))
                ++j;
            const DrawItem& it = items[i];
            const GpuSurface& s = cache_.surface(it.geometry->mesh(), it.surface);
            glBindVertexArray(s.vao);
            bind_instances(caster_base_[c] + i);
            glDrawElementsInstanced(GL_TRIANGLES, s.index_count, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(j - i));
            ++stats_.draw_calls;
            stats_.shadow_instances += static_cast<int>(j - i);
            i = j;
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::apply_material(const GlProgram& p, const Material& m) {
    glm::vec4 albedo(1.0f), emission(0.0f), params(1.0f, 0.0f, 0.5f, m.alpha_cutoff);
    if (auto* sm = dynamic_cast<const StandardMaterial*>(&m)) {
        albedo = glm::vec4(srgb_to_linear(glm::vec3(sm->albedo)), sm->albedo.a);
        if (sm->emission_enabled) emission = lin(sm->emission, sm->emission_energy);
        params = {sm->roughness, sm->metallic, sm->specular, m.alpha_cutoff};
        if (sm->albedo_texture && !sm->albedo_texture->empty()) {
            glActiveTexture(GL_TEXTURE0 + UNIT_ALBEDO);
            glBindTexture(GL_TEXTURE_2D, cache_.texture(sm->albedo_texture));
        }
    }
    glUniform4fv(p.uniform("u_albedo"), 1, glm::value_ptr(albedo));
    glUniform4fv(p.uniform("u_emission"), 1, glm::value_ptr(emission));
    glUniform4fv(p.uniform("u_material"), 1, glm::value_ptr(params));
    glUniform4f(p.uniform("u_shine"), std::exp2(11.0f * (1.0f - params.x) + 1.0f), 0.0f, 0.0f,
                0.0f);
    if (auto* cm = dynamic_cast<const ShaderMaterial*>(&m)) {
        for (const auto& [name, value] : cm->params()) {
            GLint u = p.uniform(name.c_str());
            if (u < 0) continue;
            std::visit(
                [u](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, float>)
                        glUniform1f(u, v);
                    else if constexpr (std::is_same_v<T, int>)
                        glUniform1i(u, v);
                    else if constexpr (std::is_same_v<T, glm::vec2>)
                        glUniform2fv(u, 1, glm::value_ptr(v));
                    else if constexpr (std::is_same_v<T, glm::vec3>)
                        glUniform3fv(u, 1, glm::value_ptr(v));
                    else
                        glUniform4fv(u, 1, glm::value_ptr(v));
                },
                value);
        }
    }
    switch (m.cull) {
        case CullMode::Back:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            break;
        case CullMode::Front:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            break;
        case CullMode::Disabled:
            glDisable(GL_CULL_FACE);
            break;
    }
    if (m.depth_test) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void Renderer::draw_batch(const GlProgram& p, const DrawItem& item, size_t first, size_t count,
                          bool blend_pass) {
    apply_material(p, *item.material);
    // Blended surfaces never write depth, so what lies behind them in the
    // same pass still shows.
    glDepthMask(item.material->depth_write && !blend_pass ? GL_TRUE : GL_FALSE);
    const GpuSurface& s = cache_.surface(item.geometry->mesh(), item.surface);
    glBindVertexArray(s.vao);
    bind_instances(first);
    glDrawElementsInstanced(GL_TRIANGLES, s.index_count, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++stats_.draw_calls;
    stats_.instances += static_cast<int>(count);
}

void Renderer::draw_list(const std::vector<DrawItem>& items, size_t base, unsigned base_flags,
                         bool blend_pass) {
    const GlProgram* current = nullptr;
    for (size_t i = 0; i < items.size();) {
        size_t j = i + 1;
        while (j < items.size() && same_batch(items[i], items[j]))
            ++j;
        const DrawItem& it = items[i];
        const Material& m = *it.material;
        unsigned flags = base_flags | it.flags;
        std::shared_ptr<const Shader> custom;
        if (auto* cm = dynamic_cast<const ShaderMaterial*>(&m)) custom = cm->shader;
        if (m.unshaded) flags = (flags & ~(SURF_SHADOWS | SURF_POINTS)) | SURF_UNSHADED;
        if (m.cull == CullMode::Disabled) flags |= SURF_TWO_SIDED;
        if (m.transparency == Transparency::AlphaScissor) flags |= SURF_SCISSOR;
        if (auto* sm = dynamic_cast<const StandardMaterial*>(&m)) {
            if (sm->albedo_texture && !sm->albedo_texture->empty()) flags |= SURF_TEXTURE;
            // A rough plain surface's highlight is too faint to pay for.
            if (sm->roughness < GLOSSY_ROUGHNESS || sm->metallic > 0.2f) flags |= SURF_GLOSSY;
        }
        const GlProgram* p = programs_.surface(flags, custom);
        if (p) {
            if (p != current) {
                p->use();
                current = p;
            }
            draw_batch(*p, it, base + i, j - i, blend_pass);
        }
        i = j;
    }
}

void Renderer::draw_sky(unsigned frame_flags) {
    const GlProgram* p = programs_.sky(frame_flags);
    if (!p) return;
    p->use();
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(empty_vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.draw_calls;
}

void Renderer::upscale(GLuint target, glm::ivec2 size) {
    const GlProgram* p = programs_.upscale();
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    if (!p) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    p->use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scaled_.texture().id());
    glBindVertexArray(empty_vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.draw_calls;
}

void Renderer::restore_state(GLuint target, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
    for (int unit : {UNIT_LIGHT_GRID, UNIT_SHADOW, UNIT_ALBEDO}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, BLOCK_FRAME, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, BLOCK_LIGHTS, 0);
}

void Renderer::draw(const RenderWorld& world, glm::ivec2 size, GLuint target) {
    stats_ = {};
    if (!ready_ || size.x <= 0 || size.y <= 0) return;
    cache_.collect();
    const Environment& env = world.environment;
    float scale = std::clamp(settings_.render_scale, 0.25f, 1.0f);
    glm::ivec2 size3d = size;
    GLuint fbo = target;
    if (scale < 1.0f) {
        size3d = glm::max(glm::ivec2(glm::vec2(size) * scale), glm::ivec2(1));
        if (scaled_.resize(size3d))
            fbo = scaled_.framebuffer();
        else
            size3d = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, size3d.x, size3d.y);
    glm::vec3 bg = srgb_to_linear(env.background_color);
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Camera3D* cam = world.camera();
    if (cam) {
        float aspect = static_cast<float>(size3d.x) / static_cast<float>(size3d.y);
        Transform3D view_t = cam->view_transform();
        glm::mat4 view = view_t.inverse().to_mat4();
        glm::mat4 proj = cam->projection_matrix(aspect);
        glm::mat4 view_proj = proj * view;
        glm::vec3 cam_pos = view_t.origin, fwd = -view_t.basis[2];

        // The sun: the first visible directional light that casts shadows.
        const DirectionalLight3D* sun = nullptr;
        for (const DirectionalLight3D* l : world.directional_lights())
            if (l->shadow_enabled && l->is_visible_in_tree()) {
                sun = l;
                break;
            }
        shadows_active_ =
            sun && settings_.quality >= 1 && settings_.shadows &&
            shadow_map_.ensure(settings_.shadow_map_size,
                               static_cast<int>(cascade_ends(settings_.quality).size()));
        cascades_.clear();
        if (shadows_active_) {
            CascadeRequest req;
            req.camera = view_t;
            req.fov_y = glm::radians(cam->fov);
            req.aspect = aspect;
            req.near = cam->near;
            req.light_dir = sun->direction();
            req.ends = cascade_ends(settings_.quality);
            req.map_size = settings_.shadow_map_size;
            cascades_ = compute_cascades(req);
        }

        ViewSetup view_setup;
        view_setup.position = cam_pos;
        view_setup.forward = fwd;
        view_setup.frustum = Frustum(view_proj);
        view_setup.cascades = shadows_active_ ? &cascades_ : nullptr;
        if (settings_.occlusion_culling && !world.occluders().empty()) {
            stats_.occluders = occlusion_.build(world, view_proj, cam_pos, OCCLUSION_DISTANCE);
            if (stats_.occluders > 0) view_setup.occlusion = &occlusion_;
        }
        gather_draws(world, view_setup, lists_);

        FrameBlock fb{};
        fb.view_proj = view_proj;
        fb.inv_view_proj = glm::inverse(view_proj);
        fb.camera_pos = glm::vec4(cam_pos, static_cast<float>(shader_time()));
        fb.camera_dir = glm::vec4(fwd, 0.0f);
        fb.ambient = lin(env.ambient_color, env.ambient_energy);
        fb.fog = env.fog_enabled ? glm::vec4(srgb_to_linear(env.fog_color), env.fog_density)
                                 : glm::vec4(0.0f);
        fb.post =
            glm::vec4(env.exposure, 1.0f / filmic_curve(std::max(env.white, 0.05f)), 0.0f, 0.0f);
        fb.adjust = {env.brightness, env.contrast, env.saturation, env.fog_sky_affect};
        // The sun goes first: the programs take the shadow from light 0.
        std::vector<const DirectionalLight3D*> dirs;
        if (sun) dirs.push_back(sun);
        for (const DirectionalLight3D* l : world.directional_lights())
            if (l != sun && l->is_visible_in_tree()) dirs.push_back(l);
        int nd = 0;
        for (const DirectionalLight3D* l : dirs) {
            if (nd >= MAX_DIRECTIONAL_LIGHTS) break;
            fb.dir_color[nd] = lin(l->color, l->energy);
            fb.dir_color[nd].w = (l == sun && shadows_active_) ? 1.0f : 0.0f;
            fb.dir_dir[nd] = glm::vec4(l->direction(), l->show_in_sky ? 1.0f : 0.0f);
            ++nd;
        }
        fb.counts = {static_cast<float>(nd), static_cast<float>(cascades_.size()),
                     1.0f / static_cast<float>(settings_.shadow_map_size *
                                               std::max<size_t>(cascades_.size(), 1)),
                     cascades_.empty() ? 0.0f : cascades_.back().end};
        fb.grid = light_grid_.params();
        // Maps light clip space into the cascade's part of the atlas.
        for (size_t c = 0; c < cascades_.size(); ++c) {
            float n = static_cast<float>(cascades_.size());
            glm::mat4 to_atlas(1.0f);
            to_atlas =
                glm::translate(to_atlas, glm::vec3((static_cast<float>(c) + 0.5f) / n, 0.5f, 0.5f));
            to_atlas = glm::scale(to_atlas, glm::vec3(0.5f / n, 0.5f, 0.5f));
            fb.shadow_matrix[c] = to_atlas * cascades_[c].view_proj;
            float depth_per_m = 0.5f / cascades_[c].depth_range;
            fb.shadow_bias[c] = {sun->shadow_bias * cascades_[c].texel * depth_per_m * 2.0f,
                                 sun->shadow_normal_bias * cascades_[c].texel, cascades_[c].end,
                                 0.0f};
        }
        const ProceduralSky& sky = env.sky;
        fb.sky_top = lin(sky.top_color, sky.energy);
        fb.sky_horizon = lin(sky.horizon_color, sky.energy);
        fb.ground_horizon = lin(sky.ground_horizon_color, sky.energy);
        fb.ground_bottom = lin(sky.ground_bottom_color, sky.energy);
        fb.sky_params = {sky.curve, sky.ground_curve, glm::radians(sky.sun_angle_max),
                         sky.sun_curve};

        prepare_lights(world, cam_pos);
        fb.grid = light_grid_.params();
        glBindBuffer(GL_UNIFORM_BUFFER, frame_ubo_);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &fb);
        glBindBuffer(GL_UNIFORM_BUFFER, 0);
        glBindBufferBase(GL_UNIFORM_BUFFER, BLOCK_FRAME, frame_ubo_);
        glBindBufferBase(GL_UNIFORM_BUFFER, BLOCK_LIGHTS, lights_ubo_);
        upload_instances();

        if (shadows_active_) {
            shadow_pass();
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            glViewport(0, 0, size3d.x, size3d.y);
        }
        glActiveTexture(GL_TEXTURE0 + UNIT_SHADOW);
        glBindTexture(GL_TEXTURE_2D, shadows_active_ ? shadow_map_.texture() : 0);
        glActiveTexture(GL_TEXTURE0 + UNIT_LIGHT_GRID);
        glBindTexture(GL_TEXTURE_2D, grid_tex_);

        unsigned frame = (static_cast<unsigned>(env.tonemap) << SURF_TONEMAP_SHIFT) |
                         (static_cast<unsigned>(nd) << SURF_DIR_SHIFT) |
                         (env.fog_enabled && env.fog_density > 0.0f ? SURF_FOG : 0u) |
                         (env.adjustments_enabled ? SURF_ADJUST : 0u);
        unsigned base = frame | (shadows_active_ ? SURF_SHADOWS : 0u) |
                        (cascades_.size() > 1 ? SURF_CASCADE2 : 0u) |
                        (light_grid_.light_count() > 0 ? SURF_POINTS : 0u) |
                        (settings_.quality >= 2 ? SURF_POINTS_PIXEL : 0u) |
                        (settings_.quality <= 0 ? SURF_LOW : 0u);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        draw_list(lists_.opaque, opaque_base_, base, false);
        if (env.background == Environment::Background::Sky) draw_sky(frame);
        glEnable(GL_BLEND);
        // Colour blends over; destination alpha stays 1 so that screenshots
        // and the interface see an opaque picture.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        draw_list(lists_.overlay, overlay_base_, base, true);
        draw_list(lists_.blended, blended_base_, base, true);
    }

    if (fbo != target) upscale(target, size);
    restore_state(target, size);
}

}  // namespace eng
