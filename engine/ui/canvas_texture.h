#pragma once
// What the 2D canvas can draw a picture from. The canvas itself never calls
// GL: it asks a texture for its GL name only when the frame is rendered, so
// pictures can be built and laid out in headless runs.
#include <cstdint>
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
    // Changes whenever the pixels may have changed, so a kept picture of
    // a control that shows this texture knows to redraw.
    virtual uint64_t version() const { return 0; }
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
    void mark_changed() {
        changed_ = true;
        ++version_;
    }
    // Pixels were filled where nothing drew from before (a glyph added to
    // an atlas page): uploaded again, while kept pictures drawn from the
    // old pixels stay true.
    void mark_added() { changed_ = true; }

    glm::ivec2 size() const override { return {img_.width(), img_.height()}; }
    unsigned gl_texture() override;
    uint64_t version() const override { return version_; }

  private:
    Image img_;
    Texture tex_;
    TextureOptions opt_;
    bool changed_ = true;
    uint64_t version_ = 0;
};

// A texture owned elsewhere (an off-screen 3D view's colour target).
class ExternalTexture : public CanvasTexture {
  public:
    explicit ExternalTexture(const Texture* tex = nullptr) : tex_(tex) {}
    void set(const Texture* tex) { tex_ = tex; }
    glm::ivec2 size() const override { return tex_ ? tex_->size() : glm::ivec2(0); }
    unsigned gl_texture() override { return tex_ ? tex_->id() : 0; }
    bool flipped_y() const override { return flip_y; }
    // Drawn by its owner every frame: never the same picture twice.
    uint64_t version() const override { return ++reads_; }
    bool flip_y = true;

  private:
    const Texture* tex_;
    mutable uint64_t reads_ = 0;
};

}  // namespace eng
