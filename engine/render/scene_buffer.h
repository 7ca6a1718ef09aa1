#pragma once
// Where a 3D view is drawn before its screen effects: a colour texture and
// a depth buffer (a texture when the effects read depth). With
// multisampling the view is drawn into multisampled buffers and resolved
// into the textures; only what WebGL 2 allows (a blit of the same size).
#include <epoxy/gl.h>

#include <glm/vec2.hpp>

#include "engine/gfx/color_buffer.h"

namespace eng {

class SceneBuffer {
  public:
    SceneBuffer() = default;
    ~SceneBuffer();
    SceneBuffer(const SceneBuffer&) = delete;
    SceneBuffer& operator=(const SceneBuffer&) = delete;

    // Makes the buffers for `size` with `samples` (0 or 1: none; more is
    // cut to what GL offers); false when GL refuses even the plain buffers.
    // Multisampling GL refuses is dropped with a log line.
    bool ensure(glm::ivec2 size, int samples, bool depth_texture);
    // Where the scene is drawn.
    GLuint draw_framebuffer() const { return msaa_fbo_ ? msaa_fbo_ : color_.framebuffer(); }
    // Copies the multisampled picture (and depth, when asked) into the textures.
    void resolve(bool with_depth) const;
    GLuint color_texture() const { return color_.texture().id(); }
    GLuint depth_texture() const { return depth_tex_; }
    glm::ivec2 size() const { return color_.size(); }
    int samples() const { return samples_; }

  private:
    void release();
    void release_msaa();
    bool make_msaa(glm::ivec2 size, int samples);

    ColorBuffer color_;
    GLuint depth_tex_ = 0, depth_rb_ = 0;
    GLuint msaa_fbo_ = 0, msaa_color_ = 0, msaa_depth_ = 0;
    int samples_ = 0;
    bool has_depth_texture_ = false;
    bool msaa_refused_ = false;
};

}  // namespace eng
