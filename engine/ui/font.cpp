/*
 * Lays out a line of text as positioned glyphs and, from those positions, measures, wraps and
 * shortens it. shape() is the base of the rest: it decodes UTF-8, asks pick() for a face per code
 * point, and accumulates advances and kerning into a pen position. measure() keeps just the
 * resulting width, wrap() compares such widths with the limit while adding words, and elide()
 * walks the shaped glyphs backwards to find a cut. A glyph's slot indexes faces_, so the chain has
 * to keep its order once built.
 */
#include "engine/ui/font.h"

#include <utility>

#include "engine/ui/utf8.h"

namespace eng {

namespace {
bool is_break_space(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x2009 || cp == 0x2002 || cp == 0x2003;
}

// Byte ranges of the pieces of a paragraph: words and the spaces after them.
struct Piece {
    size_t begin, end;
    bool space;
};

// Groups consecutive code points of the same kind, so words and spaces alternate and the pieces
// cover the text without gaps. "ab  cd" gives the word 0..2, the space 2..4 and the word 4..6.
std::vector<Piece> split_words(std::string_view text) {
    std::vector<Piece> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        size_t probe = i;
        bool space = is_break_space(utf8_next(text, probe));
        size_t end = probe;
        while (end < text.size()) {
            // Decode with a copy, so that a code point of the other kind is left for the next
            // piece.
            size_t next = end;
            if (is_break_space(utf8_next(text, next)) != space) break;
            end = next;
        }
        out.push_back({start, end, space});
        i = end;
    }
    return out;
}

// Compares single bytes, so it strips the ASCII space and tab from the end. The result still
// points into the caller's string.
std::string_view trim_spaces(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}
}  // namespace

Font::Font(std::vector<std::shared_ptr<FontFace>> chain) {
    // Missing faces are dropped here, so slots count the faces that remain and the other methods
    // need no null check. Without a main face, the first fallback becomes slot 0.
    for (auto& f : chain)
        if (f) faces_.push_back(std::move(f));
}

const FontFace* Font::face(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= faces_.size()) return nullptr;
    return faces_[static_cast<size_t>(slot)].get();
}

// Chain order is the priority: the first face with a nonzero glyph index wins. Needs at least one
// face, because slot 0 is also the answer when none has the glyph.
void Font::pick(char32_t cp, int& slot, uint32_t& index) const {
    for (size_t i = 0; i < faces_.size(); ++i) {
        uint32_t g = faces_[i]->glyph_index(cp);
        if (g != 0) {
            slot = static_cast<int>(i);
            index = g;
            return;
        }
    }
    slot = 0;  // nobody has it: the main face's missing-glyph box
    index = 0;
}

bool Font::has_glyph(char32_t cp) const {
    for (const auto& f : faces_)
        if (f->glyph_index(cp) != 0) return true;
    return false;
}

ShapedText Font::shape(std::string_view text, float size, float spacing) const {
    ShapedText out;
    if (faces_.empty()) return out;
    float x = 0.0f;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = utf8_next(text, i);
        if (cp == U'\n' || cp == U'\r') continue;
        ShapedGlyph g;
        g.cp = cp;
        // utf8_next() has already moved i past this code point, which makes it the byte offset
        // where elide() may cut.
        g.end = i;
        pick(cp, g.face, g.index);
        if (!out.glyphs.empty()) {
            ShapedGlyph& prev = out.glyphs.back();
            // Glyph indices mean nothing across faces, so a pair is kerned only when both glyphs
            // come from the same one.
            if (prev.face == g.face) {
                float k = faces_[static_cast<size_t>(g.face)]->kerning(prev.index, g.index, size);
                // Kerning goes into the previous advance and the pen alike, so x + advance of one
                // glyph stays the x of the next. An advance of 10 with kerning -1 becomes 9, and
                // the next glyph moves from 10 to 9.
                prev.advance += k;
                x += k;
            }
        }
        g.x = x;
        g.advance = faces_[static_cast<size_t>(g.face)]->advance(g.index, size) + spacing;
        x += g.advance;
        out.glyphs.push_back(g);
    }
    // Extra spacing goes between glyphs, not after the last one.
    if (!out.glyphs.empty()) x -= spacing;
    // Negative spacing or kerning could pull the pen below zero.
    out.width = std::max(0.0f, x);
    return out;
}

float Font::measure(std::string_view text, float size, float spacing) const {
    return shape(text, size, spacing).width;
}

float Font::ascent(float size) const {
    // With no faces the two estimates, 0.8 and 0.2, add up to the size, so line_height() stays
    // usable.
    return faces_.empty() ? size * 0.8f : faces_[0]->metrics(size).ascent;
}

float Font::descent(float size) const {
    return faces_.empty() ? size * 0.2f : faces_[0]->metrics(size).descent;
}

std::vector<std::string> Font::wrap(std::string_view text, float size, float max_width,
                                    float spacing) const {
    std::vector<std::string> lines;
    size_t para_start = 0;
    // The comparison includes the end of the text, so an empty text gives one empty line and "a\n"
    // gives "a" and an empty line.
    while (para_start <= text.size()) {
        size_t nl = text.find('\n', para_start);
        std::string_view para = text.substr(
            para_start, nl == std::string_view::npos ? std::string_view::npos : nl - para_start);
        std::string line;
        auto flush = [&] {
            lines.emplace_back(trim_spaces(line));
            line.clear();
        };
        for (const Piece& p : split_words(para)) {
            std::string_view piece = para.substr(p.begin, p.end - p.begin);
            if (p.space) {
                // Spaces are kept only after something on the line, so none lead a line. Those
                // that end up last are trimmed by flush().
                if (!line.empty()) line += piece;
                continue;
            }
            std::string candidate = line + std::string(piece);
            if (measure(trim_spaces(candidate), size, spacing) <= max_width) {
                line = std::move(candidate);
                continue;
            }
            // Without the check, a too wide word at the start of a paragraph would leave an empty
            // line before it.
            if (!trim_spaces(line).empty()) flush();
            // A word wider than the line is split between letters.
            std::string word(piece);
            while (measure(word, size, spacing) > max_width) {
                size_t cut = 0, probe = 0;
                while (probe < word.size()) {
                    size_t next = probe;
                    utf8_next(word, next);
                    // The first code point is accepted whatever its width, so each pass removes
                    // something and the loop ends even when max_width is narrower than a letter.
                    if (cut > 0 &&
                        measure(std::string_view(word).substr(0, next), size, spacing) > max_width)
                        break;
                    cut = probe = next;
                }
                if (cut >= word.size()) break;
                lines.emplace_back(word.substr(0, cut));
                word.erase(0, cut);
            }
            // What is left of the word starts the next line, and later words may still join it.
            line = std::move(word);
        }
        flush();
        if (nl == std::string_view::npos) break;
        para_start = nl + 1;
    }
    return lines;
}

std::string Font::elide(std::string_view text, float size, float max_width, float spacing) const {
    ShapedText run = shape(text, size, spacing);
    if (run.width <= max_width) return std::string(text);
    static constexpr std::string_view ELLIPSIS = "…";
    // One spacing is taken off for the gap between the last kept glyph and the ellipsis. With
    // max_width 100, an ellipsis of 10 and spacing 2, the kept text may end at 88.
    float room = max_width - measure(ELLIPSIS, size) - spacing;
    // The longest start whose last glyph still ends before the ellipsis.
    for (size_t k = run.glyphs.size(); k-- > 0;) {
        const ShapedGlyph& g = run.glyphs[k];
        if (g.x + g.advance - spacing <= room) {
            // Trimmed so that a cut after a word does not leave a space before the ellipsis.
            std::string s(trim_spaces(text.substr(0, g.end)));
            return s + std::string(ELLIPSIS);
        }
    }
    return std::string(ELLIPSIS);
}

}  // namespace eng
