#pragma once
// A GL 2D texture, move-only. Uploads an Image or wraps a render target.
#include <epoxy/gl.h>

#include <glm/vec2.hpp>

#include "engine/gfx/image.h"

namespace eng {

struct TextureOptions {
    bool linear = true;   // filtering; false for crisp pixel art and data
    bool repeat = false;  // wrap mode
    bool mipmaps = false;
};

class Texture {
  public:
    Texture() = default;
    ~Texture();
    Texture(Texture&& o) noexcept;
    Texture& operator=(Texture&& o) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static Texture from_image(const Image& img, TextureOptions opt = {});
    // An empty RGBA8 texture for rendering into.
    static Texture create(int width, int height, TextureOptions opt = {});
    // Replaces the pixels of a texture of the same size (a map redrawn, a
    // picture edited).
    void update(const Image& img);

    bool valid() const { return id_ != 0; }
    GLuint id() const { return id_; }
    glm::ivec2 size() const { return size_; }
    void bind(int unit) const;

  private:
    void release();
    GLuint id_ = 0;
    glm::ivec2 size_{0};
    bool mipmaps_ = false;
};

}  // namespace eng
