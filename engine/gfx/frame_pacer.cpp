#include "engine/gfx/frame_pacer.h"

#include <epoxy/gl.h>

namespace eng {

FramePacer::~FramePacer() {
    reset();
}

void FramePacer::frame_done() {
    if (fence_) {
        // A second at most: a lost context must not hang the program.
        constexpr GLuint64 TIMEOUT_NS = 1'000'000'000;
        glClientWaitSync(static_cast<GLsync>(fence_), GL_SYNC_FLUSH_COMMANDS_BIT, TIMEOUT_NS);
        glDeleteSync(static_cast<GLsync>(fence_));
    }
    fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The fence only signals once the driver has been handed the frame.
    glFlush();
}

void FramePacer::reset() {
    if (fence_) glDeleteSync(static_cast<GLsync>(fence_));
    fence_ = nullptr;
}

}  // namespace eng
