#pragma once
// Draws a RenderWorld with OpenGL 3.3 core / GLES 3.0 (WebGL 2): sun
// shadows, point lights, sky, fog, tone mapping, instanced batches of
// repeated meshes and of particles, sorted transparent surfaces, screen
// effects (glow, ambient occlusion, depth of field, multisampling) as the
// quality level allows, off-screen views into textures, and a render scale
// that draws the 3D view smaller and scales it up. docs/render.md describes
// the GL state it leaves behind for the interface pass.
#include <epoxy/gl.h>

#include <chrono>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/render/batch_drawer.h"
#include "engine/render/draw_list.h"
#include "engine/render/effect_budget.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/light_grid.h"
#include "engine/render/occlusion_buffer.h"
#include "engine/render/post_chain.h"
#include "engine/render/program_cache.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_target.h"
#include "engine/render/shadow_map.h"
#include "engine/render/view_buffers.h"

namespace eng {

class RenderWorld;
class Camera3D;
class DirectionalLight3D;
class OffscreenView3D;
class OffscreenViews;

class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the standard programs; false (with a log line) without GL.
    bool init();
    void set_settings(const RenderSettings& s) { settings_ = s; }
    const RenderSettings& settings() const { return settings_; }
    // What the current settings allow of the screen effects.
    EffectBudget budget() const {
        EffectBudget b = effect_budget(settings_.quality, settings_.low_end, settings_.software);
        if (!settings_.glow) {
            b.glow = false;
            b.glow_levels = 0;
        }
        return b;
    }
    // Pins the time custom shaders see (tests, screenshots); negative
    // values return to the real clock.
    void set_time(double seconds) { pinned_time_ = seconds; }

    // Draws `world` into framebuffer `target` (0: the window) of `size` pixels.
    void draw(const RenderWorld& world, glm::ivec2 size, GLuint target = 0);
    void draw(const RenderWorld& world, RenderTarget& target) {
        draw(world, target.size(), target.framebuffer());
    }
    // Draws an off-screen view into its own texture, at its size.
    void draw(OffscreenView3D& view);
    // A whole frame: every visible off-screen view of `views` (may be null),
    // then the main world, unless a view covers the window: then the target
    // is only cleared, for the interface to draw over.
    void draw_frame(const RenderWorld& world, glm::ivec2 size, const OffscreenViews* views,
                    GLuint target = 0);
    const RenderStats& stats() const { return stats_; }

  private:
    struct ViewSmoothing {
        int msaa = 0;
        bool cheap_aa = false;
    };
    void render(const RenderWorld& world, glm::ivec2 size, GLuint target, ViewBuffers& buffers,
                const ViewSmoothing& smoothing);
    // The camera's part of a frame, into the bound framebuffer `fbo`.
    void draw_scene(const RenderWorld& world, const Camera3D& cam, glm::ivec2 size3d, GLuint fbo,
                    const PostPlan& plan);
    bool setup_shadows(const Camera3D& cam, float aspect, const DirectionalLight3D* sun);
    void prepare_lights(const RenderWorld& world, glm::vec3 camera);
    void shadow_pass();
    // The depth of what was blended, for the effects that read depth.
    void blended_depth(const glm::mat4& view_proj);
    void draw_sky(unsigned frame_flags);
    void upscale(const RenderTarget& from, GLuint target, glm::ivec2 size);
    void restore_state(GLuint target, glm::ivec2 size);
    double shader_time() const;

    RenderSettings settings_;
    RenderStats stats_;
    ProgramCache programs_;
    GpuCache cache_;
    BatchDrawer batches_{programs_, cache_};
    PostChain post_{programs_};
    ShadowMap shadow_map_;
    ViewBuffers main_buffers_;
    LightGrid light_grid_;
    OcclusionBuffer occlusion_;
    DrawLists lists_;
    std::vector<ShadowCascade> cascades_;
    GLuint frame_ubo_ = 0, lights_ubo_ = 0, grid_tex_ = 0, empty_vao_ = 0;
    bool ready_ = false;
    double pinned_time_ = -1.0;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace eng
