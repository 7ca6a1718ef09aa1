#pragma once
// Looks shared by many controls: box styles, colours, numbers (spacing,
// separations), fonts, font sizes and pictures, each filed under a control
// type ("Button") and an item name ("hover"). A control asks its own
// overrides first, then the themes of itself and its ancestors, then the
// interface's default theme.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/box_style.h"
#include "engine/ui/canvas_texture.h"
#include "engine/ui/font.h"

namespace eng {

class Theme {
  public:
    void set_style(std::string_view type, std::string_view name, const BoxStyle& style);
    void set_color(std::string_view type, std::string_view name, Color c);
    void set_constant(std::string_view type, std::string_view name, float v);
    void set_font(std::string_view type, std::string_view name, std::shared_ptr<Font> f);
    void set_font_size(std::string_view type, std::string_view name, float size);
    void set_icon(std::string_view type, std::string_view name, std::shared_ptr<CanvasTexture> tex);
    // Used by every type that has no font or font size of its own.
    void set_default_font(std::shared_ptr<Font> f) { default_font_ = std::move(f); }
    void set_default_font_size(float s) { default_font_size_ = s; }

    const BoxStyle* style(std::string_view type, std::string_view name) const;
    std::optional<Color> color(std::string_view type, std::string_view name) const;
    std::optional<float> constant(std::string_view type, std::string_view name) const;
    std::shared_ptr<Font> font(std::string_view type, std::string_view name) const;
    std::optional<float> font_size(std::string_view type, std::string_view name) const;
    std::shared_ptr<CanvasTexture> icon(std::string_view type, std::string_view name) const;
    const std::shared_ptr<Font>& default_font() const { return default_font_; }
    std::optional<float> default_font_size() const { return default_font_size_; }

    // Plain looks so that controls without a game theme still show: grey
    // buttons, light panels, the shared font family at weight 500.
    static std::shared_ptr<Theme> fallback();

  private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;
    static std::string key(std::string_view type, std::string_view name);

    Table<BoxStyle> styles_;
    Table<Color> colors_;
    Table<float> constants_;
    Table<std::shared_ptr<Font>> fonts_;
    Table<float> font_sizes_;
    Table<std::shared_ptr<CanvasTexture>> icons_;
    std::shared_ptr<Font> default_font_;
    std::optional<float> default_font_size_;
};

}  // namespace eng
