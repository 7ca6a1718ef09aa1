#pragma once
// A picture in a control: stretched to the rectangle, kept at its own size
// (at the top-left or centred), fitted with its aspect kept, or covering the
// rectangle with its aspect kept and the overflow cut away.
#include "engine/ui/control.h"

namespace eng {

enum class StretchMode { Scale, Keep, KeepCentered, KeepAspect, KeepAspectCentered, Cover };

class TextureRect : public Control {
  public:
    explicit TextureRect(std::shared_ptr<CanvasTexture> tex = nullptr, std::string name = {});

    void set_texture(std::shared_ptr<CanvasTexture> tex);
    const std::shared_ptr<CanvasTexture>& texture() const { return tex_; }
    void set_stretch_mode(StretchMode m) { mode_ = m; }
    // Without this the picture's size is the control's minimum size.
    void set_ignore_texture_size(bool on);
    // The rectangle the picture is drawn in and the part of it shown
    // (texture pixels), for the current size and mode.
    void placement(Rect2& dst, Rect2& src) const;

    glm::vec2 content_minimum_size() const override;
    void draw(Canvas& canvas) override;

  private:
    std::shared_ptr<CanvasTexture> tex_;
    StretchMode mode_ = StretchMode::Scale;
    bool ignore_size_ = false;
};

}  // namespace eng
