#pragma once
// A colour texture with a framebuffer to draw into it: the steps of the
// screen effects (glow levels, blurred copies, ambient occlusion), the base
// of render targets, and the interface's kept pictures.
#include <epoxy/gl.h>

#include <glm/vec2.hpp>

#include "engine/gfx/texture.h"

namespace eng {

class ColorBuffer {
  public:
    ColorBuffer() = default;
    ~ColorBuffer();
    ColorBuffer(const ColorBuffer&) = delete;
    ColorBuffer& operator=(const ColorBuffer&) = delete;

    // (Re)creates the buffer when the size changes; false when GL refuses.
    // Leaves the framebuffer bound when it made a new one.
    bool ensure(glm::ivec2 size, TextureOptions opt = {});
    bool valid() const { return fbo_ != 0; }
    GLuint framebuffer() const { return fbo_; }
    glm::ivec2 size() const { return color_.size(); }
    const Texture& texture() const { return color_; }
    // Binds the framebuffer with the viewport over all of it.
    void bind() const;
    void release();

  private:
    GLuint fbo_ = 0;
    Texture color_;
};

}  // namespace eng
