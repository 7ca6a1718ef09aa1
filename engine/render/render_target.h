#pragma once
// An off-screen picture to draw a 3D view into: a colour texture the
// interface can show (or the renderer scales up), with its own depth buffer.
#include <epoxy/gl.h>

#include <glm/vec2.hpp>

#include "engine/gfx/color_buffer.h"

namespace eng {

class RenderTarget {
  public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates the buffers when the size changes; false when GL refuses.
    bool resize(glm::ivec2 size);
    bool valid() const { return color_.valid(); }
    GLuint framebuffer() const { return color_.framebuffer(); }
    glm::ivec2 size() const { return color_.size(); }
    const Texture& texture() const { return color_.texture(); }

  private:
    void release();
    ColorBuffer color_;
    GLuint depth_ = 0;
};

}  // namespace eng
