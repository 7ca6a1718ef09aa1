#pragma once
// A control's drawing kept as a picture. On a software rasteriser every
// layered panel, soft shadow and outlined glyph of the interface costs CPU
// time per pixel and per triangle, while most of it looks the same from one
// frame to the next. The control's subtree is still recorded every frame
// (cheap), but its picture is redrawn only when the recording differs from
// the kept one; otherwise one quad shows the picture as it was.
#include <cstdint>
#include <vector>

#include "engine/gfx/color_buffer.h"
#include "engine/ui/draw_list.h"

namespace eng {

class CanvasCache : public CanvasTexture {
  public:
    CanvasCache() = default;
    CanvasCache(const CanvasCache&) = delete;
    CanvasCache& operator=(const CanvasCache&) = delete;

    // This frame's recording of the control, in target pixels, within a
    // target of `viewport` pixels. Kept (and the picture queued for a
    // redraw) when it differs from the last one; `list` may be emptied.
    void record(DrawList& list, glm::ivec2 viewport);

    // The picture's place on the target, in whole pixels (empty: nothing
    // was drawn on it).
    glm::ivec2 origin() const { return origin_; }
    glm::ivec2 size() const override { return size_; }
    bool empty() const { return size_.x <= 0 || size_.y <= 0; }
    // The picture must be drawn again before it is shown.
    bool pending() const { return pending_; }
    // How many recordings differed from the one before (the first counts).
    int redraws() const { return redraws_; }
    const DrawList& recording() const { return list_; }

    // ---- GL, for the canvas renderer.
    unsigned gl_texture() override { return buffer_.texture().id(); }
    // The framebuffer over the picture, made or resized to `size()`; 0 when
    // GL refuses.
    unsigned framebuffer();
    void mark_drawn() { pending_ = false; }

  private:
    bool same(const DrawList& list) const;

    DrawList list_;
    std::vector<uint64_t> versions_;  // of each command's texture
    glm::ivec2 origin_{0}, size_{0};
    bool pending_ = false;
    bool recorded_ = false;
    int redraws_ = 0;
    ColorBuffer buffer_;
};

}  // namespace eng
