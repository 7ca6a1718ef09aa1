/*
 * Holds the picture a scene is drawn into before it is read back as textures: a single-sampled
 * colour buffer and, when multisampling, a second framebuffer in front of it. ensure() rebuilds
 * the set when the size, sample count or need for a depth texture changes. After drawing,
 * resolve() must run before the colour or depth texture is read.
 */
#include "engine/render/scene_buffer.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

SceneBuffer::~SceneBuffer() {
    release();
}

void SceneBuffer::release_msaa() {
    if (msaa_fbo_) glDeleteFramebuffers(1, &msaa_fbo_);
    if (msaa_color_) glDeleteRenderbuffers(1, &msaa_color_);
    if (msaa_depth_) glDeleteRenderbuffers(1, &msaa_depth_);
    msaa_fbo_ = msaa_color_ = msaa_depth_ = 0;
    samples_ = 0;
}

void SceneBuffer::release() {
    release_msaa();
    if (depth_tex_) glDeleteTextures(1, &depth_tex_);
    if (depth_rb_) glDeleteRenderbuffers(1, &depth_rb_);
    depth_tex_ = depth_rb_ = 0;
    color_.release();
}

bool SceneBuffer::ensure(glm::ivec2 size, int samples, bool depth_texture) {
    GLint max_samples = 0;
    if (samples >= 2) glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
    // At most what the driver offers, and fewer than two samples counts as none: 8 wanted with a
    // limit of 4 gives 4, while 1 gives 0.
    int want = samples >= 2 ? std::min(samples, static_cast<int>(max_samples)) : 0;
    if (want < 2 || msaa_refused_) want = 0;
    // Compared with the reduced count, not the requested one; otherwise asking for 8 where 4 is
    // the limit would rebuild everything on each call.
    if (color_.valid() && size == color_.size() && want == samples_ &&
        depth_texture == has_depth_texture_)
        return true;
    release();
    if (!color_.ensure(size)) return false;
    has_depth_texture_ = depth_texture;
    // The resolved picture needs depth of its own only when effects read it
    // (or when it is drawn into directly).
    if (depth_texture) {
        glGenTextures(1, &depth_tex_);
        glBindTexture(GL_TEXTURE_2D, depth_tex_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        // Goes to the framebuffer that color_.ensure() is relied on to leave bound.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_tex_, 0);
    } else if (want == 0) {
        glGenRenderbuffers(1, &depth_rb_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_rb_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_rb_);
    }
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        log_error("scene buffer: framebuffer incomplete");
        release();
        return false;
    }
    if (want && !make_msaa(size, want)) {
        log_warn("scene buffer: no multisampling here, drawing without it");
        // Stays set through release(), so later calls do not try and fail again.
        msaa_refused_ = true;
        // The plain buffer is drawn into instead, so it needs depth.
        release();
        // Recurses once at most: with 0 samples this branch is not reached again.
        return ensure(size, 0, depth_texture);
    }
    return true;
}

// Builds the multisampled framebuffer that is drawn into. On failure the names stay in the members
// for the caller's release() to delete, and samples_ is left at 0.
bool SceneBuffer::make_msaa(glm::ivec2 size, int samples) {
    glGenRenderbuffers(1, &msaa_color_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaa_color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &msaa_depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaa_depth_);
    // The same format as the depth texture: a depth blit needs both alike.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x,
                                     size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &msaa_fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaa_fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaa_color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaa_depth_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (ok) samples_ = samples;
    return ok;
}

void SceneBuffer::resolve(bool with_depth) const {
    // Without multisampling the scene was drawn straight into the resolved buffer.
    if (!msaa_fbo_) return;
    glm::ivec2 s = color_.size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa_fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, color_.framebuffer());
    GLbitfield bits = GL_COLOR_BUFFER_BIT;
    if (with_depth && depth_tex_) bits |= GL_DEPTH_BUFFER_BIT;
    // Depth may only be blitted with GL_NEAREST, and on GLES a multisampled source needs equal
    // rectangles on both sides.
    glBlitFramebuffer(0, 0, s.x, s.y, 0, 0, s.x, s.y, bits, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
}

}  // namespace eng
