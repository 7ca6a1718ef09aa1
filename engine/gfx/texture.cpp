/*
 * Owns one GL texture name per object, created by make and deleted by release. from_image uploads
 * pixels and create only reserves storage, while update rewrites level 0 in place. An id of 0
 * marks an object with no texture, and the GL calls need a current context, the destructor's
 * included.
 */
#include "engine/gfx/texture.h"

#include <utility>

namespace eng {

Texture::~Texture() {
    release();
}

// The source is left with id 0, so its destructor deletes nothing.
Texture::Texture(Texture&& o) noexcept
    : id_(std::exchange(o.id_, 0)), size_(o.size_), mipmaps_(o.mipmaps_) {}

Texture& Texture::operator=(Texture&& o) noexcept {
    if (this != &o) {
        // The old texture must go before its id is overwritten, or nothing could delete it.
        release();
        id_ = std::exchange(o.id_, 0);
        size_ = o.size_;
        mipmaps_ = o.mipmaps_;
    }
    return *this;
}

void Texture::release() {
    if (id_) glDeleteTextures(1, &id_);
    id_ = 0;
}

namespace {
GLuint make(int w, int h, const void* pixels, TextureOptions opt) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    GLint mag = opt.linear ? GL_LINEAR : GL_NEAREST;
    GLint min =
        opt.mipmaps ? (opt.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    GLint wrap = opt.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (opt.mipmaps && pixels) glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}
}  // namespace

Texture Texture::from_image(const Image& img, TextureOptions opt) {
    Texture t;
    if (img.empty()) return t;
    t.id_ = make(img.width(), img.height(), img.data(), opt);
    t.size_ = {img.width(), img.height()};
    t.mipmaps_ = opt.mipmaps;
    return t;
}

Texture Texture::create(int width, int height, TextureOptions opt) {
    Texture t;
    if (width <= 0 || height <= 0) return t;
    // No pixels means no mip levels get generated, and a mipmap filter over missing levels makes
    // the texture incomplete.
    opt.mipmaps = false;
    t.id_ = make(width, height, nullptr, opt);
    t.size_ = {width, height};
    return t;
}

void Texture::update(const Image& img) {
    if (!id_ || img.width() != size_.x || img.height() != size_.y) return;
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    img.data());
    // Levels above 0 still hold the old picture until they are rebuilt.
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace eng
