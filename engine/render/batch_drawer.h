#pragma once
// Draws sorted draw lists: one instanced draw per run of equal (material,
// mesh surface) items, or per particle emitter. It owns the frame's
// instance buffer and sets each material's uniforms and GL state.
#include <epoxy/gl.h>

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_settings.h"

namespace eng {

class GlProgram;
class GpuCache;
class Material;
class ProgramCache;

class BatchDrawer {
  public:
    BatchDrawer(ProgramCache& programs, GpuCache& cache) : programs_(programs), cache_(cache) {}
    ~BatchDrawer();
    BatchDrawer(const BatchDrawer&) = delete;
    BatchDrawer& operator=(const BatchDrawer&) = delete;

    // Gives every item its place in one instance buffer and uploads it.
    void upload(DrawLists& lists);
    // Depth only, with the bound shadow program.
    void draw_casters(const std::vector<DrawItem>& items, RenderStats& stats);
    // `base_flags` are the frame's SurfaceFlags; blended passes never write depth.
    void draw_colour(const std::vector<DrawItem>& items, unsigned base_flags, bool blend_pass,
                     RenderStats& stats);

  private:
    void bind_instances(size_t first);
    void apply_material(const GlProgram& p, const Material& m);
    // The end of the run of items from `i` that share one draw.
    size_t batch_end(const std::vector<DrawItem>& items, size_t i) const;
    // One instanced draw of items [i, j), counted in `stats`; returns the
    // instances drawn.
    GLsizei draw_run(const std::vector<DrawItem>& items, size_t i, size_t j, RenderStats& stats);

    ProgramCache& programs_;
    GpuCache& cache_;
    std::vector<InstanceData> instances_;
    GLuint vbo_ = 0;
    size_t capacity_ = 0;
};

}  // namespace eng
