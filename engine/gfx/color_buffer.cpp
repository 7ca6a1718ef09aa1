/*
 * Pairs one texture with one framebuffer and rebuilds both on a size change; creating, binding and
 * releasing them needs a current GL context.
 */
#include "engine/gfx/color_buffer.h"

#include "engine/core/log.h"

namespace eng {

ColorBuffer::~ColorBuffer() {
    release();
}

void ColorBuffer::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    fbo_ = 0;
    color_ = Texture();
}

bool ColorBuffer::ensure(glm::ivec2 size, TextureOptions opt) {
    // A call with the same size keeps the existing texture, even when opt differs.
    if (valid() && size == color_.size()) return true;
    release();
    if (size.x <= 0 || size.y <= 0) return false;
    color_ = Texture::create(size.x, size.y, opt);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    return true;
}

void ColorBuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, color_.size().x, color_.size().y);
}

}  // namespace eng
