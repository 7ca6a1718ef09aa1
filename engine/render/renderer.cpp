/*
 * Turns a world into a finished picture in the target framebuffer, by way of an effects or
 * reduced-size buffer when the settings call for one. A frame runs from draw_frame() through
 * draw() into render(), which picks the buffer, clears it, has draw_scene() fill it, runs the
 * effects, scales up and resets the GL state. init() must have succeeded first, or render() draws
 * nothing. Draw lists, cascades, light grid and statistics are members shared by all views, so one
 * view has to be finished before the next begins.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/color.h"
#include "engine/render/frame_setup.h"
#include "engine/render/shader_sources.h"
#include "engine/render/tone_curve.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/offscreen_view3d.h"
#include "engine/scene/offscreen_views.h"
#include "engine/scene/omni_light3d.h"
#include "engine/scene/render_world.h"

namespace eng {

namespace {

constexpr float LIGHT_CELL = 4.0f;
constexpr float OCCLUSION_DISTANCE = 160.0f;

// Shadow ranges per quality level: one map over 22 m, or two cascades to 60 m.
std::vector<float> cascade_ends(int quality) {
    if (quality >= 2) return {18.0f, 60.0f};
    return {22.0f};
}

}  // namespace

Renderer::Renderer() : start_(std::chrono::steady_clock::now()) {}

Renderer::~Renderer() {
    if (!ready_) return;
    glDeleteBuffers(1, &frame_ubo_);
    glDeleteBuffers(1, &lights_ubo_);
    glDeleteTextures(1, &grid_tex_);
    glDeleteVertexArrays(1, &empty_vao_);
}

bool Renderer::init() {
    if (ready_) return true;
    // The programs are tried before any buffer is made, so a failure leaves nothing to free and
    // init() can be called again.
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
    // A core profile refuses to draw without a vertex array, even for the sky's triangle, which
    // has no attributes.
    glGenVertexArrays(1, &empty_vao_);
    glGenTextures(1, &grid_tex_);
    glBindTexture(GL_TEXTURE_2D, grid_tex_);
    // The grid holds integers, which GL cannot filter: with a linear or mipmapped filter the
    // texture would count as incomplete.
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

// Collects the lights that can contribute, builds the grid from them and the camera position, and
// uploads the light block and the cell texture for the shaders.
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
    // init() gives this texture no storage, so the call both allocates and fills it. Integer
    // textures take their data as GL_RGBA_INTEGER; plain GL_RGBA would be an error.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8UI, LightGrid::CELLS, LightGrid::CELLS, 0,
                 GL_RGBA_INTEGER, GL_UNSIGNED_BYTE, light_grid_.cells().data());
}

// Draws the casters' depth as seen from the sun, one cascade after another, into square tiles side
// by side in a single map. With two cascades at size 1024 the viewport spans 2048 by 1024 and the
// second tile starts at x = 1024.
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
    // Pushes the stored depth slightly away from the light, more on steep slopes, so that lit
    // surfaces do not shadow themselves through rounding.
    glPolygonOffset(1.5f, 2.0f);
    p->use();
    GLint vp = p->uniform("u_light_view_proj");
    for (size_t c = 0; c < cascades_.size(); ++c) {
        glViewport(static_cast<GLint>(c) * size, 0, size, size);
        glUniformMatrix4fv(vp, 1, GL_FALSE, &cascades_[c].view_proj[0][0]);
        batches_.draw_casters(lists_.casters[c], stats_);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::draw_sky(unsigned frame_flags) {
    const GlProgram* p = programs_.sky(frame_flags);
    if (!p) return;
    p->use();
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Lets a sky at the far plane pass against the cleared depth of 1.0, which GL_LESS would
    // reject.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(empty_vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.draw_calls;
}

void Renderer::upscale(const RenderTarget& from, GLuint target, glm::ivec2 size) {
    // A filtered blit: no program, no state to set or restore.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    const glm::ivec2 src = from.size();
    glBlitFramebuffer(0, 0, src.x, src.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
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
    // Unit 0 comes last in this order, so it is the one left active.
    for (int unit : {UNIT_LIGHT_GRID, UNIT_SHADOW, UNIT_ALBEDO}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, BLOCK_FRAME, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, BLOCK_LIGHTS, 0);
}

// Decides whether this view has sun shadows and, if so, fills cascades_. They are emptied first,
// because draw_scene() reads their count and passes them on even when shadows are off.
bool Renderer::setup_shadows(const Camera3D& cam, float aspect, const DirectionalLight3D* sun) {
    cascades_.clear();
    // The map is sized last, so it is touched only when shadows are wanted; if it cannot be made,
    // the view is drawn without them. Quality 1 asks for one tile, quality 2 for two.
    bool on = sun && settings_.quality >= 1 && settings_.shadows &&
              shadow_map_.ensure(settings_.shadow_map_size,
                                 static_cast<int>(cascade_ends(settings_.quality).size()));
    if (!on) return false;
    CascadeRequest req;
    req.camera = cam.view_transform();
    req.fov_y = glm::radians(cam.fov);
    req.aspect = aspect;
    req.near = cam.near;
    req.light_dir = sun->direction();
    req.ends = cascade_ends(settings_.quality);
    req.map_size = settings_.shadow_map_size;
    cascades_ = compute_cascades(req);
    return true;
}

// Draws what the camera sees, in an order the steps depend on: cascades before gathering, which
// takes them as input; lists and uniform blocks uploaded before a pass uses them; solid surfaces,
// then sky, then blended ones over both.
void Renderer::draw_scene(const RenderWorld& world, const Camera3D& cam, glm::ivec2 size3d,
                          GLuint fbo, const PostPlan& plan) {
    const Environment& env = world.environment;
    float aspect = static_cast<float>(size3d.x) / static_cast<float>(size3d.y);
    Transform3D view_t = cam.view_transform();
    glm::mat4 view = view_t.inverse().to_mat4();
    glm::mat4 view_proj = cam.projection_matrix(aspect) * view;
    glm::vec3 cam_pos = view_t.origin, fwd = -view_t.basis[2];

    const DirectionalLight3D* sun = nullptr;
    std::vector<const DirectionalLight3D*> dirs = frame_directional_lights(world, &sun);
    bool shadows = setup_shadows(cam, aspect, sun);

    ViewSetup view_setup;
    view_setup.position = cam_pos;
    view_setup.forward = fwd;
    view_setup.right = view_t.basis[0];
    view_setup.up = view_t.basis[1];
    view_setup.frustum = Frustum(view_proj);
    view_setup.cascades = shadows ? &cascades_ : nullptr;
    if (settings_.occlusion_culling && !world.occluders().empty()) {
        stats_.occluders = occlusion_.build(world, view_proj, cam_pos, OCCLUSION_DISTANCE);
        if (stats_.occluders > 0) view_setup.occlusion = &occlusion_;
    }
    gather_draws(world, view_setup, lists_);
    prepare_lights(world, cam_pos);

    FrameInputs in;
    in.env = &env;
    in.view_proj = view_proj;
    in.camera_pos = cam_pos;
    in.camera_forward = fwd;
    in.time = static_cast<float>(shader_time());
    in.lights = dirs;
    in.sun = sun;
    in.cascades = &cascades_;
    in.shadow_map_size = settings_.shadow_map_size;
    in.light_grid = light_grid_.params();
    FrameBlock fb = make_frame_block(in);
    glBindBuffer(GL_UNIFORM_BUFFER, frame_ubo_);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &fb);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    // Bound anew for each view, because restore_state() clears both binding points at the end.
    glBindBufferBase(GL_UNIFORM_BUFFER, BLOCK_FRAME, frame_ubo_);
    glBindBufferBase(GL_UNIFORM_BUFFER, BLOCK_LIGHTS, lights_ubo_);
    batches_.upload(lists_);

    if (shadows) {
        shadow_pass();
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, size3d.x, size3d.y);
    }
    glActiveTexture(GL_TEXTURE0 + UNIT_SHADOW);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadow_map_.texture() : 0);
    glActiveTexture(GL_TEXTURE0 + UNIT_LIGHT_GRID);
    glBindTexture(GL_TEXTURE_2D, grid_tex_);

    // With screen effects the colour adjustments come last, in the composite.
    bool adjust_here = env.adjustments_enabled && !plan.active;
    // These bits select the program variant. The tone curve and the number of directional lights
    // are numbers shifted into their own fields, the rest are switched on or off. The sky is drawn
    // with these alone; base adds those that concern surfaces.
    unsigned frame = (static_cast<unsigned>(env.tonemap) << SURF_TONEMAP_SHIFT) |
                     (static_cast<unsigned>(dirs.size()) << SURF_DIR_SHIFT) |
                     (env.fog_enabled && env.fog_density > 0.0f ? SURF_FOG : 0u) |
                     (adjust_here ? SURF_ADJUST : 0u);
    unsigned base = frame | (shadows ? SURF_SHADOWS : 0u) |
                    (cascades_.size() > 1 ? SURF_CASCADE2 : 0u) |
                    (light_grid_.light_count() > 0 ? SURF_POINTS : 0u) |
                    (settings_.quality >= 2 ? SURF_POINTS_PIXEL : 0u) |
                    (settings_.quality <= 0 ? SURF_LOW : 0u);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    batches_.draw_colour(lists_.opaque, base, false, stats_);
    // After the solid surfaces, so the depth test skips the sky wherever they cover it, and before
    // the blended ones, which need it behind them.
    if (env.background == Environment::Background::Sky) draw_sky(frame);
    glEnable(GL_BLEND);
    // Colour blends over. Over a transparent background alpha gathers
    // coverage; otherwise it stays 1, so that screenshots and the interface
    // see an opaque picture.
    if (plan.transparent)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    batches_.draw_colour(lists_.overlay, base, true, stats_);
    batches_.draw_colour(lists_.blended, base, true, stats_);
    if (plan.dof) blended_depth(view_proj);
}

// The far blur goes by depth, and blended surfaces write none: a faded
// tree or shop glass by the camera was blurred as the far background seen
// through it. Their depth goes in after their colour, so whatever they
// cover counts as near as they are.
void Renderer::blended_depth(const glm::mat4& view_proj) {
    std::vector<DrawItem> solids;
    for (const DrawItem& it : lists_.blended)
        if (it.extra_count == 0) solids.push_back(it);
    const GlProgram* p = programs_.depth();
    if (solids.empty() || !p) return;
    p->use();
    // The shadow program serves again, with the camera's matrix in place of the sun's. It has to
    // be the matrix the colour was drawn with, or the depths would not match.
    glUniformMatrix4fv(p->uniform("u_light_view_proj"), 1, GL_FALSE, &view_proj[0][0]);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Depth only: the finished colour must not change. restore_state() does not reset this mask,
    // so it is opened again below, or later clears and draws would write no colour.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // A throwaway counter, so that these draws stay out of the view's own figures.
    RenderStats unused;
    batches_.draw_casters(solids, unused);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Serves the main view and the off-screen ones, which differ in their buffers and smoothing. The
// scene goes into the effects buffer, else the scaled buffer, else straight into the target,
// whichever is wanted and can be made.
void Renderer::render(const RenderWorld& world, glm::ivec2 size, GLuint target,
                      ViewBuffers& buffers, const ViewSmoothing& smoothing) {
    // Reset ahead of the early return, so a skipped view reports zeros. After several views the
    // figures are those of the last.
    stats_ = {};
    if (!ready_ || size.x <= 0 || size.y <= 0) return;
    cache_.collect();
    const Environment& env = world.environment;
    Camera3D* cam = world.camera();
    PostPlan plan =
        plan_post(env, cam ? &cam->dof : nullptr, budget(), smoothing.msaa, smoothing.cheap_aa);
    float scale = std::clamp(settings_.render_scale, 0.25f, 1.0f);
    glm::ivec2 size3d = size;
    // Truncated, but at least one pixel a side: 1281 by 3 at scale 0.25 gives 320.25 by 0.75, so
    // 320 by 1.
    if (scale < 1.0f) size3d = glm::max(glm::ivec2(glm::vec2(size) * scale), glm::ivec2(1));
    GLuint fbo = target;
    if (plan.active && buffers.scene.ensure(size3d, plan.msaa, plan.needs_depth())) {
        fbo = buffers.scene.draw_framebuffer();
    } else {
        plan = PostPlan{};
        if (scale < 1.0f && buffers.scaled.resize(size3d))
            fbo = buffers.scaled.framebuffer();
        else
            size3d = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, size3d.x, size3d.y);
    // The background is light like any other: it is tone mapped, and
    // adjusted here only when no composite will adjust it.
    glm::vec3 bg = display_color(env.background_color, env, !plan.active);
    if (plan.transparent)
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    else
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
    // glClear obeys the depth mask and the scissor box, and earlier drawing may have left either
    // in the way.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (cam) draw_scene(world, *cam, size3d, fbo, plan);

    if (plan.active) {
        buffers.scene.resolve(plan.needs_depth());
        PostInput in;
        in.plan = &plan;
        in.env = &env;
        in.dof = cam ? &cam->dof : nullptr;
        if (cam) {
            float aspect = static_cast<float>(size3d.x) / static_cast<float>(size3d.y);
            in.projection = cam->projection_matrix(aspect);
            in.near = cam->near;
            in.far = cam->far;
        }
        // A view drawn smaller than its target is finished at its own size,
        // where the composite (and its edge smoothing) costs a fraction of
        // a full-size pass, and scaled up by the blit.
        const bool small = size3d != size && buffers.scaled.resize(size3d);
        // At render scale 0.5 a 1920 by 1080 target is composited at 960 by 540 and then blitted
        // up. If the scaled buffer cannot be made, the composite itself writes at full size.
        in.target = small ? buffers.scaled.framebuffer() : target;
        in.target_size = small ? size3d : size;
        stats_.post_passes = post_.run(in, buffers, empty_vao_);
        if (small) upscale(buffers.scaled, target, size);
    } else if (fbo != target) {
        // With no plan, fbo differs from the target only when the scene was drawn into
        // buffers.scaled.
        upscale(buffers.scaled, target, size);
    }
    restore_state(target, size);
}

void Renderer::draw(const RenderWorld& world, glm::ivec2 size, GLuint target) {
    EffectBudget b = budget();
    render(world, size, target, main_buffers_, {b.msaa, b.cheap_aa});
}

void Renderer::draw(OffscreenView3D& view) {
    glm::ivec2 size = view.size();
    if (!ready_ || size.x <= 0 || size.y <= 0 || !view.target().resize(size)) return;
    ViewSmoothing smoothing;
    const bool low_end = settings_.low_end || settings_.software;
    smoothing.msaa = view_msaa(view.msaa(), low_end);
    // On low-end renderers cheap smoothing stands in for the multisampling a view asks for, except
    // at quality 0.
    smoothing.cheap_aa = low_end && view.msaa() >= 2 && settings_.quality >= 1;
    render(view.world(), size, view.target().framebuffer(), view.buffers(), smoothing);
}

void Renderer::draw_frame(const RenderWorld& world, glm::ivec2 size, const OffscreenViews* views,
                          GLuint target) {
    // Off-screen views go first, so that their textures are up to date when the main view or the
    // interface shows them.
    if (views)
        for (OffscreenView3D* v : views->views())
            if (v->is_visible_in_tree()) draw(*v);
    if (!views || views->main_3d_enabled()) {
        draw(world, size, target);
        return;
    }
    stats_ = {};
    // Binds the target and turns the scissor off and depth writing on, so the clear below reaches
    // all of both buffers.
    restore_state(target, size);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace eng
