#pragma once
// What the 2D canvas can draw a picture from. The canvas itself never calls
// GL: it asks a texture for its GL name only when the frame is rendered, so
// pictures can be built and laid out in headless runs.
#include <glm/vec2.hpp>
#include <memory>

#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"

namespace eng {

class CanvasTexture {
  public:
    virtual ~CanvasTexture() = default;
    virtual glm::ivec2 size() const = 0;
    // The GL texture to sample (uploading first if needed); 0 for none.
    virtual unsigned gl_texture() = 0;
    // Render targets come out bottom-up; the canvas flips those.
    virtual bool flipped_y() const { return false; }
};

// A picture kept in memory and uploaded on first use and after each change:
// pictures built pixel by pixel, PNG and JPEG files, glyph atlas pages.
class ImageTexture : public CanvasTexture {
  public:
    explicit ImageTexture(Image img = {}, TextureOptions opt = {});
    // nullptr (with the loader's log line) when the file cannot be read.
    static std::shared_ptr<ImageTexture> load(const std::filesystem::path& path,
                                              TextureOptions opt = {});

    const Image& image() const { return img_; }
    // Edit pixels through this, then call mark_changed().
    Image& edit_image() { return img_; }
    void set_image(Image img);
    void mark_changed() { changed_ = true; }

    glm::ivec2 size() const override { return {img_.width(), img_.height()}; }
    unsigned gl_texture() override;

  private:
    Image img_;
    Texture tex_;
    TextureOptions opt_;
    bool changed_ = true;
};

// A texture owned elsewhere (an off-screen 3D view's colour target).
class ExternalTexture : public CanvasTexture {
  public:
    explicit ExternalTexture(const Texture* tex = nullptr) : tex_(tex) {}
    void set(const Texture* tex) { tex_ = tex; }
    glm::ivec2 size() const override { return tex_ ? tex_->size() : glm::ivec2(0); }
    unsigned gl_texture() override { return tex_ ? tex_->id() : 0; }
    bool flipped_y() const override { return flip_y; }
    bool flip_y = true;

  private:
    const Texture* tex_;
};

}  // namespace eng
