/*
 * Keeps a depth-only framebuffer and its texture matched to the size the caller asks for. ensure()
 * returns at once while nothing has changed; otherwise it drops the old pair through release() and
 * builds a new one. The destructor uses the same release(), so the GL context must still be
 * current when the object dies.
 */
#include "engine/render/shadow_map.h"

#include "engine/core/log.h"

namespace eng {

ShadowMap::~ShadowMap() {
    release();
}

void ShadowMap::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (tex_) glDeleteTextures(1, &tex_);
    fbo_ = tex_ = 0;
    size_ = cascades_ = 0;
}

bool ShadowMap::ensure(int size, int cascades) {
    // release() zeroes the handle, so an emptied map fails this test and is built again.
    if (fbo_ && size == size_ && cascades == cascades_) return true;
    release();
    glGenTextures(1, &tex_);
    glBindTexture(GL_TEXTURE_2D, tex_);
    // Three cascades of 1024 make a texture 3072 wide and 1024 high.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size * cascades, size, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, tex_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        log_error("shadow map: framebuffer incomplete");
        release();
        return false;
    }
    // Stored after the completeness check, so a failed build is tried again on the next call.
    size_ = size;
    cascades_ = cascades;
    return true;
}

}  // namespace eng
