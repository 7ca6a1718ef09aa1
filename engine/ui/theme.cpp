/*
 * Files looks in one map per kind of item, each keyed by a string joined from control type and
 * item name. Setters overwrite an existing entry, and getters report a missing one as null or an
 * empty optional without trying other types or the default font; that fallback is left to the
 * caller. fallback() builds one shared theme with plain looks on its first call.
 */
#include "engine/ui/theme.h"

#include "engine/ui/font_family.h"

namespace eng {

// "Button" and "hover" give "Button/hover". The separator keeps pairs such as "ab", "c" and "a",
// "bc" from sharing a key.
std::string Theme::key(std::string_view type, std::string_view name) {
    std::string k(type);
    k += '/';
    k += name;
    return k;
}

void Theme::set_style(std::string_view type, std::string_view name, const BoxStyle& style) {
    styles_[key(type, name)] = style;
}
void Theme::set_color(std::string_view type, std::string_view name, Color c) {
    colors_[key(type, name)] = c;
}
void Theme::set_constant(std::string_view type, std::string_view name, float v) {
    constants_[key(type, name)] = v;
}
void Theme::set_font(std::string_view type, std::string_view name, std::shared_ptr<Font> f) {
    fonts_[key(type, name)] = std::move(f);
}
void Theme::set_font_size(std::string_view type, std::string_view name, float size) {
    font_sizes_[key(type, name)] = size;
}
void Theme::set_icon(std::string_view type, std::string_view name,
                     std::shared_ptr<CanvasTexture> tex) {
    icons_[key(type, name)] = std::move(tex);
}

namespace {
// The pointer leads into the map itself. std::map does not move its entries, so it stays valid
// while others are added, and setting the same key again changes what it points to.
template <class M>
auto find_in(const M& m, const std::string& k) -> const typename M::mapped_type* {
    auto it = m.find(k);
    return it == m.end() ? nullptr : &it->second;
}

// Gives a copy, so the caller's result does not depend on the entry staying in the map; for fonts
// and icons it is the shared pointer that is copied.
template <class M>
auto value_in(const M& m, const std::string& k) -> std::optional<typename M::mapped_type> {
    auto* v = find_in(m, k);
    return v ? std::optional<typename M::mapped_type>(*v) : std::nullopt;
}
}  // namespace

// Unlike the other getters this returns a pointer to the stored style, so it must not be used
// after the theme is gone.
const BoxStyle* Theme::style(std::string_view type, std::string_view name) const {
    return find_in(styles_, key(type, name));
}
std::optional<Color> Theme::color(std::string_view type, std::string_view name) const {
    return value_in(colors_, key(type, name));
}
std::optional<float> Theme::constant(std::string_view type, std::string_view name) const {
    return value_in(constants_, key(type, name));
}
std::shared_ptr<Font> Theme::font(std::string_view type, std::string_view name) const {
    // A missing entry and a stored null pointer both come back as null.
    return value_in(fonts_, key(type, name)).value_or(nullptr);
}
std::optional<float> Theme::font_size(std::string_view type, std::string_view name) const {
    return value_in(font_sizes_, key(type, name));
}
std::shared_ptr<CanvasTexture> Theme::icon(std::string_view type, std::string_view name) const {
    return value_in(icons_, key(type, name)).value_or(nullptr);
}

std::shared_ptr<Theme> Theme::fallback() {
    // Built once, on the first call, so the font family is not asked for before then. All callers
    // get the same object, and a change made through one pointer shows everywhere the theme is
    // used.
    static std::shared_ptr<Theme> t = [] {
        auto th = std::make_shared<Theme>();
        th->set_default_font(FontFamily::shared().font(500));
        th->set_default_font_size(16.0f);
        Color ink = rgb_hex(0x202020), light = rgb_hex(0xe6e6e6);
        th->set_color("Label", "font_color", ink);
        // Both types get the same ink for all five states, so hovering or pressing does not alter
        // the text colour; the disabled colour is set for Button alone.
        for (const char* type : {"Button", "CheckBox"})
            for (const char* state : {"font_color", "font_hover_color", "font_pressed_color",
                                      "font_focus_color", "font_hover_pressed_color"})
                th->set_color(type, state, ink);
        th->set_color("Button", "font_disabled_color", rgb_hex(0x909090));
        th->set_style("Button", "normal", BoxStyle::flat(light, ink, 1, 4, 6));
        th->set_style("Button", "hover", BoxStyle::flat(rgb_hex(0xf4f4f4), ink, 1, 4, 6));
        th->set_style("Button", "pressed", BoxStyle::flat(rgb_hex(0xcccccc), ink, 1, 4, 6));
        th->set_style("Button", "disabled", BoxStyle::flat(light, rgb_hex(0x909090), 1, 4, 6));
        // The focus style is drawn over the finished control in UiSystem::draw_control(), so its
        // first colour is clear to leave the button visible.
        th->set_style("Button", "focus", BoxStyle::flat(COLOR_CLEAR, rgb_hex(0x3070ff), 2, 5, 6));
        th->set_style("PanelContainer", "panel", BoxStyle::flat(light, ink, 1, 6, 8));
        th->set_style("Panel", "panel", BoxStyle::flat(light, ink, 1, 6, 8));
        th->set_style("HSlider", "slider", BoxStyle::flat(rgb_hex(0xbbbbbb), COLOR_CLEAR, 0, 3, 3));
        th->set_style("HSlider", "grabber_area",
                      BoxStyle::flat(rgb_hex(0x3070ff), COLOR_CLEAR, 0, 3, 3));
        th->set_style("ProgressBar", "background", BoxStyle::flat(light, ink, 1, 3, 0));
        th->set_style("ProgressBar", "fill",
                      BoxStyle::flat(rgb_hex(0x3070ff), COLOR_CLEAR, 0, 3, 0));
        th->set_style("VScrollBar", "scroll",
                      BoxStyle::flat(rgb_hex(0, 0.15f), COLOR_CLEAR, 0, 4, 4));
        // No highlight or pressed grabber is filed here; ScrollContainer::draw() uses this one for
        // those states when it finds no other.
        th->set_style("VScrollBar", "grabber",
                      BoxStyle::flat(rgb_hex(0x808080), COLOR_CLEAR, 0, 4, 4));
        th->set_style("TooltipPanel", "panel",
                      BoxStyle::flat(rgb_hex(0x303030), COLOR_CLEAR, 0, 4, 6));
        // The tooltip panel above is dark, so its text needs a light colour instead of the ink
        // used for the other controls.
        th->set_color("TooltipLabel", "font_color", COLOR_WHITE);
        return th;
    }();
    return t;
}

}  // namespace eng
