// Text drawing of the canvas: glyph quads from the font's atlas, with an
// optional drop shadow and outline drawn under the letters.
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/font.h"

namespace eng {

void Canvas::text_pass(const Font& font, glm::vec2 baseline, std::string_view text, float size,
                       float spacing, float outline, Color c) {
    if (c.a <= 0.0f || !font.valid()) return;
    // Glyphs are rasterised at the size they show on the target, then drawn
    // back at layout size, so a scaled layer keeps crisp text.
    float k = pixel_scale_ > 0.0f ? pixel_scale_ : 1.0f;
    int px = std::max(1, static_cast<int>(std::lround(size * k)));
    float inv = size / static_cast<float>(px);
    ShapedText run = font.shape(text, size, spacing);
    GlyphAtlas& atlas = font.atlas();
    for (const ShapedGlyph& g : run.glyphs) {
        const FontFace* face = font.face(g.face);
        if (!face) continue;
        const AtlasGlyph& ag = atlas.glyph(*face, g.face, g.index, px, outline * k);
        if (ag.page < 0) continue;
        glm::vec2 pos = baseline + glm::vec2(g.x, 0.0f) + ag.offset * inv;
        glyph_quad(atlas.pages()[static_cast<size_t>(ag.page)], pos, ag.size * inv, ag.uv0, ag.uv1,
                   c);
    }
}

void Canvas::draw_text(const Font& font, glm::vec2 baseline, std::string_view text, float size,
                       const TextStyle& style) {
    if (text.empty()) return;
    if (style.shadow_color.a > 0.0f) {
        glm::vec2 at = baseline + style.shadow_offset;
        if (style.outline > 0.0f)
            text_pass(font, at, text, size, style.spacing, style.outline, style.shadow_color);
        text_pass(font, at, text, size, style.spacing, 0.0f, style.shadow_color);
    }
    if (style.outline > 0.0f)
        text_pass(font, baseline, text, size, style.spacing, style.outline, style.outline_color);
    text_pass(font, baseline, text, size, style.spacing, 0.0f, style.color);
}

}  // namespace eng
