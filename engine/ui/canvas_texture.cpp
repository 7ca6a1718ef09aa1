/*
 * Defers GL work for an in-memory image: changes only raise a flag, and the next gl_texture() call
 * uploads the pixels.
 */
#include "engine/ui/canvas_texture.h"

#include <utility>

namespace eng {

ImageTexture::ImageTexture(Image img, TextureOptions opt) : img_(std::move(img)), opt_(opt) {}

std::shared_ptr<ImageTexture> ImageTexture::load(const std::filesystem::path& path,
                                                 TextureOptions opt) {
    auto img = Image::load(path);
    if (!img) return nullptr;
    return std::make_shared<ImageTexture>(std::move(*img), opt);
}

void ImageTexture::set_image(Image img) {
    img_ = std::move(img);
    mark_changed();
}

unsigned ImageTexture::gl_texture() {
    if (img_.empty()) return 0;
    if (changed_) {
        // Storage is reused while the size matches; otherwise a new texture replaces it, so the GL
        // name may change between calls.
        if (tex_.valid() && tex_.size() == size())
            tex_.update(img_);
        else
            tex_ = Texture::from_image(img_, opt_);
        changed_ = false;
    }
    return tex_.id();
}

}  // namespace eng
