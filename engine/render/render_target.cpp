/*
 * Keeps a colour buffer and a depth-stencil renderbuffer of one size, rebuilding both together
 * when the size changes.
 */
#include "engine/render/render_target.h"

#include "engine/core/log.h"

namespace eng {

RenderTarget::~RenderTarget() {
    release();
}

void RenderTarget::release() {
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    depth_ = 0;
    color_.release();
}

bool RenderTarget::resize(glm::ivec2 size) {
    if (valid() && size == color_.size()) return true;
    release();
    if (!color_.ensure(size)) return false;
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // Attaches to whichever framebuffer is bound, so this relies on color_.ensure() leaving its
    // own bound.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        log_error("render target: framebuffer incomplete");
        // Drops the colour buffer too, so the next call tries again instead of returning early.
        release();
    }
    return ok;
}

}  // namespace eng
