#pragma once
// Rasterised glyphs packed into RGBA pages (white, coverage in alpha), one
// atlas per font weight holding every size and outline width asked for.
// Pages are plain images; whoever draws uploads them (ImageTexture does so
// lazily), so the 2D canvas and 3D text labels can share one atlas.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/canvas_texture.h"

namespace eng {

class FontFace;

struct AtlasGlyph {
    int page = -1;             // -1: nothing to draw (a space)
    glm::vec2 uv0{0}, uv1{0};  // in the page, 0..1
    glm::vec2 offset{0};       // top-left from the pen on the baseline, pixels
    glm::vec2 size{0};         // pixels
};

class GlyphAtlas {
  public:
    // Pixels per side of a page. (Not PAGE_SIZE: the C library of the web
    // build defines that as a macro.)
    static constexpr int PAGE_SIDE = 1024;

    // `face_slot` tells faces of one font's chain apart in the cache key.
    const AtlasGlyph& glyph(const FontFace& face, int face_slot, uint32_t glyph, int pixel_size,
                            float outline);
    const std::vector<std::shared_ptr<ImageTexture>>& pages() const { return pages_; }

  private:
    bool place(int w, int h, glm::ivec2& at);

    struct Key {
        uint64_t v;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<uint64_t>()(k.v); }
    };
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    std::vector<std::shared_ptr<ImageTexture>> pages_;
    // Shelf packing on the newest page.
    int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
};

}  // namespace eng
