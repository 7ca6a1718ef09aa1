#pragma once
// A font at one weight: a chain of faces (the family's face for that weight
// first, then fallbacks for glyphs it lacks), text measuring, line breaking
// at word boundaries, cutting with an ellipsis, and the glyph atlas the
// drawing code rasterises into. Works without GL.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font_face.h"
#include "engine/ui/glyph_atlas.h"

namespace eng {

struct ShapedGlyph {
    int face = 0;          // slot in the font's chain
    uint32_t index = 0;    // glyph index in that face
    float x = 0.0f;        // pen position from the start of the run
    float advance = 0.0f;  // including kerning and extra spacing
    char32_t cp = 0;
    size_t end = 0;  // byte offset just past this glyph's code point
};

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    float width = 0.0f;
};

class Font {
  public:
    explicit Font(std::vector<std::shared_ptr<FontFace>> chain);

    bool valid() const { return !faces_.empty(); }
    const std::vector<std::shared_ptr<FontFace>>& faces() const { return faces_; }
    const FontFace* face(int slot) const;
    // The face the main glyphs come from (weight and file of this font).
    const FontFace* primary() const { return face(0); }

    // Glyphs of one line (a '\n' counts as nothing); `spacing` is extra
    // room after each glyph, in pixels.
    ShapedText shape(std::string_view text, float size, float spacing = 0.0f) const;
    float measure(std::string_view text, float size, float spacing = 0.0f) const;
    float ascent(float size) const;
    float descent(float size) const;
    float line_height(float size) const { return ascent(size) + descent(size); }
    // Whether some face of the chain has a glyph for the code point.
    bool has_glyph(char32_t cp) const;

    // Lines of at most max_width, broken at spaces (and at '\n'); a word
    // wider than a line is broken between letters.
    std::vector<std::string> wrap(std::string_view text, float size, float max_width,
                                  float spacing = 0.0f) const;
    // The text cut so that it fits max_width, ending in "…" when cut.
    std::string elide(std::string_view text, float size, float max_width,
                      float spacing = 0.0f) const;

    GlyphAtlas& atlas() const { return atlas_; }

  private:
    void pick(char32_t cp, int& slot, uint32_t& index) const;
    std::vector<std::shared_ptr<FontFace>> faces_;
    mutable GlyphAtlas atlas_;
};

}  // namespace eng
