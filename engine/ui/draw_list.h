#pragma once
// The triangles a frame of interface drawing produced, in target pixels,
// grouped into commands by texture and clip rectangle. Built without GL;
// CanvasRenderer draws it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/canvas_texture.h"
#include "engine/ui/color.h"
#include "engine/ui/rect.h"

namespace eng {

struct CanvasVertex {
    glm::vec2 pos;
    glm::vec2 uv;
    Color color;
};

class CanvasCache;

struct DrawCommand {
    std::shared_ptr<CanvasTexture> texture;  // nullptr: plain colour
    // The texture's colours are already multiplied by its alpha (a kept
    // picture of a control, `CanvasCache`).
    bool premultiplied = false;
    bool clip = false;
    Rect2 clip_rect;                // target pixels
    uint32_t first = 0, count = 0;  // range of indices
};

struct DrawList {
    std::vector<CanvasVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;
    // Kept pictures this list shows that must be drawn again first.
    std::vector<std::shared_ptr<CanvasCache>> redraws;

    void clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
        redraws.clear();
    }
};

}  // namespace eng
