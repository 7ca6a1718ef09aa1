#pragma once
// Draws a RenderWorld with OpenGL 3.3 core / GLES 3.0 (WebGL 2): sun
// shadows, point lights, sky, fog, tone mapping, instanced batches of
// repeated meshes, sorted transparent surfaces, and a render scale that
// draws the 3D view smaller and scales it up. docs/render.md describes the
// GL state it leaves behind for the interface pass.
#include <epoxy/gl.h>

#include <chrono>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/light_grid.h"
#include "engine/render/occlusion_buffer.h"
#include "engine/render/program_cache.h"
#include "engine/render/render_target.h"
#include "engine/render/shadow_map.h"

namespace eng {

class RenderWorld;

struct RenderSettings {
    // 0: the low-end path (no shadows, cheap shading); 1: a single 22 m
    // shadow map; 2: two shadow cascades over 60 m.
    int quality = 1;
    bool shadows = true;        // the player's switch, at quality 1 and 2
    float render_scale = 1.0f;  // 0.25 ... 1
    int shadow_map_size = 1024;
    bool occlusion_culling = true;
};

struct RenderStats {
    int draw_calls = 0;
    int instances = 0;  // surfaces drawn in the colour pass
    int shadow_instances = 0;
    int point_lights = 0;
    int occluders = 0;
};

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
    // Pins the time custom shaders see (tests, screenshots); negative
    // values return to the real clock.
    void set_time(double seconds) { pinned_time_ = seconds; }

    // Draws `world` into framebuffer `target` (0: the window) of `size` pixels.
    void draw(const RenderWorld& world, glm::ivec2 size, GLuint target = 0);
    void draw(const RenderWorld& world, RenderTarget& target) {
        draw(world, target.size(), target.framebuffer());
    }
    const RenderStats& stats() const { return stats_; }

  private:
    struct Batch {
        size_t first;  // index into the frame's instance array
        size_t count;
        const DrawItem* item;
    };
    void prepare_lights(const RenderWorld& world, glm::vec3 camera);
    void upload_instances();
    void shadow_pass();
    void draw_list(const std::vector<DrawItem>& items, size_t base, unsigned base_flags,
                   bool blend_pass);
    void draw_batch(const GlProgram& p, const DrawItem& item, size_t first, size_t count,
                    bool blend_pass);
    void bind_instances(size_t first);
    void apply_material(const GlProgram& p, const Material& m);
    void draw_sky(unsigned frame_flags);
    void upscale(GLuint target, glm::ivec2 size);
    void restore_state(GLuint target, glm::ivec2 size);
    double shader_time() const;

    RenderSettings settings_;
    RenderStats stats_;
    ProgramCache programs_;
    GpuCache cache_;
    ShadowMap shadow_map_;
    RenderTarget scaled_;
    LightGrid light_grid_;
    OcclusionBuffer occlusion_;
    DrawLists lists_;
    std::vector<ShadowCascade> cascades_;
    std::vector<InstanceData> instances_;
    size_t caster_base_[MAX_CASCADES] = {};
    size_t opaque_base_ = 0, overlay_base_ = 0, blended_base_ = 0;
    GLuint frame_ubo_ = 0, lights_ubo_ = 0, instance_vbo_ = 0, grid_tex_ = 0, empty_vao_ = 0;
    size_t instance_capacity_ = 0;
    bool shadows_active_ = false;
    bool ready_ = false;
    double pinned_time_ = -1.0;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace eng
