/*
 * Draws a texture region into the control, with placement() turning the stretch mode into a target
 * and a source rectangle. Most modes change only the target; Cover keeps the full target and
 * narrows the source instead. Changes that affect the minimum size queue a layout.
 */
#include "engine/ui/texture_rect.h"

#include <algorithm>

namespace eng {

TextureRect::TextureRect(std::shared_ptr<CanvasTexture> tex, std::string name)
    : Control(std::move(name)), tex_(std::move(tex)) {
    set_mouse_filter(MouseFilter::Pass);
}

void TextureRect::set_texture(std::shared_ptr<CanvasTexture> tex) {
    tex_ = std::move(tex);
    queue_layout();
}

void TextureRect::set_ignore_texture_size(bool on) {
    ignore_size_ = on;
    queue_layout();
}

glm::vec2 TextureRect::content_minimum_size() const {
    if (ignore_size_ || !tex_) return glm::vec2(0.0f);
    return glm::vec2(tex_->size());
}

void TextureRect::placement(Rect2& dst, Rect2& src) const {
    glm::vec2 ts = tex_ ? glm::vec2(tex_->size()) : glm::vec2(0.0f);
    glm::vec2 s = size();
    dst = Rect2({0, 0}, s);
    src = Rect2({0, 0}, ts);
    // Empty sizes leave here with both rectangles at their full extent, before the ratios below
    // could divide by zero.
    if (ts.x <= 0 || ts.y <= 0 || s.x <= 0 || s.y <= 0) return;
    switch (mode_) {
        case StretchMode::Scale:
            break;
        case StretchMode::Keep:
            dst.size = ts;
            break;
        case StretchMode::KeepCentered:
            // Flooring keeps the picture on whole pixels; a picture larger than the control gets a
            // negative position and sticks out on both sides.
            dst = Rect2(glm::floor((s - ts) * 0.5f), ts);
            break;
        case StretchMode::KeepAspect:
        case StretchMode::KeepAspectCentered: {
            // A 100x50 picture in a 200x200 control gets k = min(2, 4) = 2, so it is drawn
            // 200x100, at (0, 50) when centred.
            float k = std::min(s.x / ts.x, s.y / ts.y);
            glm::vec2 d = ts * k;
            glm::vec2 at = mode_ == StretchMode::KeepAspectCentered ? (s - d) * 0.5f : glm::vec2(0);
            dst = Rect2(at, d);
            break;
        }
        case StretchMode::Cover: {
            // Scale to cover, then show the middle part of the picture.
            float k = std::max(s.x / ts.x, s.y / ts.y);
            // For the same sizes k is 4, so 50x50 texture pixels are shown, starting at (25, 0).
            glm::vec2 shown = s / k;
            src = Rect2((ts - shown) * 0.5f, shown);
            break;
        }
    }
}

void TextureRect::draw(Canvas& canvas) {
    if (!tex_) return;
    Rect2 dst, src;
    placement(dst, src);
    canvas.draw_texture_region(tex_, dst, src);
}

}  // namespace eng
