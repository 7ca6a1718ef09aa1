#pragma once
// The sun's depth map: the cascades side by side in one depth texture,
// sampled with hardware comparison.
#include <epoxy/gl.h>

namespace eng {

class ShadowMap {
  public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Each cascade is a size × size square; false when GL refuses.
    bool ensure(int size, int cascades);
    GLuint framebuffer() const { return fbo_; }
    GLuint texture() const { return tex_; }
    int size() const { return size_; }

  private:
    void release();
    GLuint fbo_ = 0, tex_ = 0;
    int size_ = 0, cascades_ = 0;
};

}  // namespace eng
