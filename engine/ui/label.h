#pragma once
// A text: font, size, colour, outline, shadow and extra glyph spacing from
// the theme ("Label") or overrides; aligned left, centred or right; cut to
// its width with an ellipsis or wrapped at word boundaries. Its minimum
// size is the measured text (a wrapping label only asks for the height
// of its lines at the width it is given).
#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Control {
  public:
    explicit Label(std::string text = {}, std::string name = {});

    void set_text(std::string text);
    const std::string& text() const { return text_; }
    void set_h_align(HAlign a) { h_align_ = a; }
    HAlign h_align() const { return h_align_; }
    void set_v_align(VAlign a) { v_align_ = a; }
    void set_wrap(bool on);
    bool wrap() const { return wrap_; }
    // Cuts lines that do not fit with "…" (and asks for no width).
    void set_ellipsis(bool on);

    // Shorthands for the usual overrides.
    void set_font_size(float size) { add_font_size_override("font_size", size); }
    void set_color(Color c) { add_color_override("font_color", c); }
    void set_outline(float size, Color c);
    void set_shadow(Color c, glm::vec2 offset);
    void set_glyph_spacing(float px) { add_constant_override("glyph_spacing", px); }

    // The lines as laid out at the current width.
    std::vector<std::string> lines() const;
    TextStyle text_style() const;

    std::vector<std::string_view> theme_types() const override { return {"Label"}; }
    glm::vec2 content_minimum_size() const override;
    void lay_out_children() override;
    void draw(Canvas& canvas) override;

  private:
    std::vector<std::string> lines_for(float width) const;
    float line_step(const Font& f, float size) const;

    // Breaking and measuring text is the costly part of a layout; the last
    // result is kept until the text, font, size or width changes.
    struct Cache {
        std::string text;
        const Font* font = nullptr;
        float size = 0, spacing = 0, width = -1;
        bool wrap = false;
        std::vector<std::string> lines;
        float widest = 0;
    };
    const Cache& cached(float width) const;

    mutable Cache cache_;
    std::string text_;
    HAlign h_align_ = HAlign::Left;
    VAlign v_align_ = VAlign::Top;
    bool wrap_ = false;
    bool ellipsis_ = false;
    float wrapped_height_ = -1.0f;
};

}  // namespace eng
