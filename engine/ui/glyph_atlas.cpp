/*
 * Renders glyphs on demand and packs them into square pages, remembering where each one landed.
 * glyph() looks up a combined key first; on a miss it has the face rasterise, asks place() for
 * room and copies the coverage into the newest page. Entries are not removed or moved, so a
 * returned position stays valid as pages are added.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font_face.h"

namespace eng {

namespace {
// Gap between glyphs so linear filtering never reads a neighbour.
constexpr int PAD = 2;
}  // namespace

bool GlyphAtlas::place(int w, int h, glm::ivec2& at) {
    // A glyph that cannot fit an empty page with its margins is refused before any shelf state
    // changes.
    if (w + 2 * PAD > PAGE_SIDE || h + 2 * PAD > PAGE_SIDE) return false;
    // The row is full, so start a shelf below the tallest glyph of this one. This has to precede
    // the page check, since the new shelf may lie past the bottom.
    if (pages_.empty() || shelf_x_ + w + PAD > PAGE_SIDE) {
        shelf_x_ = PAD;
        shelf_y_ += shelf_h_ + PAD;
        shelf_h_ = 0;
    }
    if (pages_.empty() || shelf_y_ + h + PAD > PAGE_SIDE) {
        // The empty area is white with alpha 0, so filtering at a glyph's edge fades it without
        // darkening its colour.
        pages_.push_back(
            std::make_shared<ImageTexture>(Image(PAGE_SIDE, PAGE_SIDE, Rgba8{255, 255, 255, 0})));
        shelf_x_ = PAD;
        shelf_y_ = PAD;
        shelf_h_ = 0;
    }
    at = {shelf_x_, shelf_y_};
    shelf_x_ += w + PAD;
    shelf_h_ = std::max(shelf_h_, h);
    return true;
}

const AtlasGlyph& GlyphAtlas::glyph(const FontFace& face, int face_slot, uint32_t glyph,
                                    int pixel_size, float outline) {
    // Widths are told apart in quarter pixels: 1.5 becomes 6, and 1.55 rounds to 6 too and shares
    // the entry.
    auto outline_q = static_cast<uint64_t>(std::lround(std::max(0.0f, outline) * 4.0f));
    // From the top: 8 bits of face slot, 16 of pixel size, 8 of outline and 32 of glyph index. The
    // masks keep a field from spilling into its neighbour.
    Key key{(static_cast<uint64_t>(face_slot & 0xff) << 56) |
            (static_cast<uint64_t>(pixel_size & 0xffff) << 40) | ((outline_q & 0xff) << 32) |
            glyph};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    // Glyphs without pixels, or too big for a page, are cached with page -1 and so are not
    // rasterised again.
    AtlasGlyph out;
    GlyphBitmap bm = face.rasterize(glyph, pixel_size, outline);
    glm::ivec2 at;
    if (bm.width > 0 && bm.height > 0 && place(bm.width, bm.height, at)) {
        auto& page = pages_.back();
        Image& img = page->edit_image();
        for (int y = 0; y < bm.height; ++y)
            for (int x = 0; x < bm.width; ++x)
                img.set_pixel(at.x + x, at.y + y,
                              {255, 255, 255, bm.coverage[static_cast<size_t>(y) * bm.width + x]});
        page->mark_added();
        out.page = static_cast<int>(pages_.size()) - 1;
        float s = 1.0f / PAGE_SIDE;
        out.uv0 = glm::vec2(at) * s;
        out.uv1 = glm::vec2(at + glm::ivec2(bm.width, bm.height)) * s;
        // The bitmap's top counts upwards while the offset runs downwards: a top of 12 gives -12.
        out.offset = {static_cast<float>(bm.left), static_cast<float>(-bm.top)};
        out.size = {static_cast<float>(bm.width), static_cast<float>(bm.height)};
    }
    // References into an unordered_map survive later insertions, so callers may keep the result.
    return glyphs_.emplace(key, out).first->second;
}

}  // namespace eng
