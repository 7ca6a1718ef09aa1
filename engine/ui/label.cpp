/*
 * Breaks a text into lines, measures them and draws them with values looked up in the theme. The
 * minimum size, lines() and draw() all get their lines through cached(), which breaks the text
 * again only when something it depends on has changed. A wrapping label needs its width before it
 * knows its height, so lay_out_children() queues another layout whenever the height it asks for
 * has moved.
 */
#include "engine/ui/label.h"

#include <algorithm>

namespace eng {

Label::Label(std::string text, std::string name)
    : Control(std::move(name)), text_(std::move(text)) {
    // Text is read, not clicked: the pointer goes to what lies beneath.
    set_mouse_filter(MouseFilter::Ignore);
}

void Label::set_text(std::string text) {
    // Setting the text it already holds costs no layout.
    if (text == text_) return;
    text_ = std::move(text);
    queue_layout();
}

void Label::set_wrap(bool on) {
    wrap_ = on;
    queue_layout();
}

void Label::set_ellipsis(bool on) {
    ellipsis_ = on;
    queue_layout();
}

void Label::set_outline(float size, Color c) {
    add_constant_override("outline_size", size);
    add_color_override("font_outline_color", c);
}

void Label::set_shadow(Color c, glm::vec2 offset) {
    add_color_override("font_shadow_color", c);
    add_constant_override("shadow_offset_x", offset.x);
    add_constant_override("shadow_offset_y", offset.y);
}

TextStyle Label::text_style() const {
    TextStyle s;
    s.color = get_color("font_color", COLOR_WHITE);
    s.outline = get_constant("outline_size", 0.0f);
    s.outline_color = get_color("font_outline_color", COLOR_BLACK);
    s.shadow_color = get_color("font_shadow_color", COLOR_CLEAR);
    s.shadow_offset = {get_constant("shadow_offset_x", 1.0f),
                       get_constant("shadow_offset_y", 1.0f)};
    s.spacing = get_constant("glyph_spacing", 0.0f);
    return s;
}

float Label::line_step(const Font& f, float size) const {
    return f.line_height(size) + get_constant("line_spacing", 0.0f);
}

std::vector<std::string> Label::lines_for(float width) const {
    auto font = get_font();
    if (!font) return {};
    float size = get_font_size();
    float spacing = get_constant("glyph_spacing", 0.0f);
    // Before the first layout the width can still be 0; the text is then split at its newlines
    // only, as if wrapping were off.
    if (wrap_ && width > 0.0f) return font->wrap(text_, size, width, spacing);
    std::vector<std::string> out;
    size_t start = 0;
    // Gives at least one line, so an empty text still asks for the height of one; a trailing
    // newline adds an empty last line, "a\n" giving "a" and "".
    while (true) {
        size_t nl = text_.find('\n', start);
        out.push_back(
            text_.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

// The reference points into cache_, so a later call with another width or changed text overwrites
// what it shows.
const Label::Cache& Label::cached(float width) const {
    auto font = get_font();
    float size = get_font_size();
    float spacing = get_constant("glyph_spacing", 0.0f);
    // Unwrapped lines do not depend on the width; a fixed 0 keeps the cache valid while the label
    // is resized.
    if (!wrap_) width = 0.0f;
    Cache& c = cache_;
    // Whatever lines_for() or the measuring reads must be compared here, or stale lines would be
    // returned. Line spacing and outline are left out because they are applied outside the cache.
    if (c.font != font.get() || c.size != size || c.spacing != spacing || c.width != width ||
        c.wrap != wrap_ || c.text != text_) {
        c.font = font.get();
        c.size = size;
        c.spacing = spacing;
        c.width = width;
        c.wrap = wrap_;
        c.text = text_;
        c.lines = lines_for(width);
        c.widest = 0.0f;
        if (font)
            for (const auto& l : c.lines)
                c.widest = std::max(c.widest, font->measure(l, size, spacing));
    }
    return c;
}

std::vector<std::string> Label::lines() const {
    return cached(size().x).lines;
}

glm::vec2 Label::content_minimum_size() const {
    auto font = get_font();
    if (!font) return glm::vec2(0.0f);
    float size = get_font_size();
    float outline = get_constant("outline_size", 0.0f);
    const Cache& c = cached(this->size().x);
    // Spacing lies between lines only, so the last one is taken off: 3 lines of height 20 with
    // spacing 4 give 3 * 24 - 4 = 68.
    float h = static_cast<float>(c.lines.size()) * line_step(*font, size) -
              get_constant("line_spacing", 0.0f);
    // Asking for the text's width would keep a wrapping or eliding label from ever getting
    // narrower than its text.
    float w = wrap_ || ellipsis_ ? 0.0f : c.widest;
    // The outline reaches beyond the letters.
    return glm::ceil(glm::vec2(w, h) + glm::vec2(outline));
}

void Label::lay_out_children() {
    Control::lay_out_children();
    if (!wrap_) return;
    // The width is known now; a different line count changes the height
    // this label asks for, so the layout runs again.
    float h = content_minimum_size().y;
    // Remembering the last height is what ends the cycle: once it stays the same, no further
    // layout is queued.
    if (h != wrapped_height_) {
        wrapped_height_ = h;
        queue_layout();
    }
}

void Label::draw(Canvas& canvas) {
    auto font = get_font();
    if (!font || text_.empty()) return;
    float size = get_font_size();
    TextStyle st = text_style();
    // A copy of the cached lines, which matters because the loop below may shorten them in place.
    auto ls = lines();
    float step = line_step(*font, size);
    float block = static_cast<float>(ls.size()) * step - get_constant("line_spacing", 0.0f);
    float half_outline = st.outline * 0.5f;
    float y = half_outline;
    // A block taller than the label gets a negative y and sticks out evenly above and below.
    if (v_align_ == VAlign::Center) y = std::floor((this->size().y - block) * 0.5f);
    if (v_align_ == VAlign::Bottom) y = this->size().y - block - half_outline;
    // Half the outline lies on each side of a line, so the letters have the width less one whole
    // outline.
    float avail = this->size().x - st.outline;
    for (auto& line : ls) {
        if (ellipsis_) line = font->elide(line, size, avail, st.spacing);
        float w = font->measure(line, size, st.spacing);
        float x = half_outline;
        if (h_align_ == HAlign::Center) x = std::floor((this->size().x - w) * 0.5f);
        if (h_align_ == HAlign::Right) x = this->size().x - w - half_outline;
        // y is the top of the line; adding the ascent moves it down to the baseline.
        canvas.draw_text(*font, {x, y + font->ascent(size)}, line, size, st);
        y += step;
    }
}

}  // namespace eng
