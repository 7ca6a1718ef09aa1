// UiKit's fonts, boxes and widget factories (the theme is in ui_kit_theme.cpp).
#include "game/ui/ui_kit.h"

#include <algorithm>

#include "engine/ui/font_family.h"
#include "game/audio/sfx.h"

namespace game {

using eng::BoxStyle;
using eng::Color;

std::shared_ptr<eng::Font> UiKit::font(int weight) {
    // The family keeps one font per weight for the run.
    return eng::FontFamily::shared().font(weight);
}

// Adds the shadow on top of BoxStyle::flat. Parts that must lie flush, such as the fill in bar(),
// call flat() directly and so carry no shadow.
BoxStyle UiKit::box(Color bg, Color border, float bw, float radius, float pad) {
    BoxStyle s = BoxStyle::flat(bg, border, bw, radius, pad);
    s.with_shadow(SHADOW, 6.0f, {0.0f, 4.0f});
    s.anti_aliased = true;
    return s;
}

void UiKit::set_weight(eng::Control* c, int weight) {
    c->add_font_override("font", font(weight));
}

void UiKit::place(eng::Control* c, eng::LayoutPreset preset, glm::vec2 offset) {
    c->place(preset, offset);
}

void UiKit::full(eng::Control* c) {
    c->fill_parent();
}

// Both design sizes are handed over here, and narrow() relies on that when it asks a layer which
// of the two it fits.
eng::UiLayer* UiKit::layer(eng::Node* parent, int z, std::string name) {
    auto* l = parent->add<eng::UiLayer>(z, std::move(name));
    l->set_design_size(DESIGN_SIZE, PORTRAIT_DESIGN_SIZE);
    l->set_theme(theme());
    return l;
}

// One layer that fits its portrait design is enough. With no layers yet the answer is false, so a
// screen built that early gets the wide arrangement.
bool UiKit::narrow() {
    const auto& layers = eng::UiLayer::all();
    return std::any_of(layers.begin(), layers.end(),
                       [](const eng::UiLayer* l) { return l->fits_portrait(); });
}

eng::Label* UiKit::label(eng::Node* parent, std::string text, float size, Color color, bool wrap,
                         eng::HAlign align) {
    auto* l = parent->add<eng::Label>(std::move(text));
    l->set_font_size(size);
    l->set_color(color);
    l->set_wrap(wrap);
    l->set_h_align(align);
    return l;
}

eng::Label* UiKit::title(eng::Node* parent, std::string text, float size, Color color) {
    return label(parent, std::move(text), size, color, false, eng::HAlign::Center);
}

eng::Label* UiKit::hud_label(eng::Node* parent, std::string text, float size, Color color) {
    eng::Label* l = label(parent, std::move(text), size, color);
    l->set_outline(8.0f, INK);
    return l;
}

void UiKit::click() {
    Sfx::get().play("ui");
}

// An empty on_press is allowed: the button then only makes its click. The theme gives the default
// sun-yellow face, and paint_button adds overrides only for another colour.
eng::Button* UiKit::button(eng::Node* parent, std::string text, std::function<void()> on_press,
                           float min_w, Color color) {
    auto* b = parent->add<eng::Button>(std::move(text));
    b->set_custom_minimum_size({min_w, BUTTON_H});
    // The button carries the theme itself, so it looks right wherever it goes.
    b->set_theme(theme());
    paint_button(b, color);
    b->pressed.connect(*b, [fn = std::move(on_press)] {
        click();
        if (fn) fn();
    });
    return b;
}

// Clears the old overrides first, so a button going from a dark face to a light one does not keep
// its white text. The disabled and focus looks are not overridden and stay the theme's.
void UiKit::paint_button(eng::Button* b, Color color) {
    b->remove_overrides();
    // An exact comparison: pass the SUN constant itself to get the theme's face. A yellow that
    // differs slightly is painted as a colour of its own.
    if (color == SUN) return;
    b->add_style_override("normal", box(color, INK, 4, 20, 10));
    b->add_style_override("hover", box(eng::lightened(color, 0.15f), INK, 4, 20, 10));
    b->add_style_override("pressed", box(eng::darkened(color, 0.15f), INK, 4, 20, 10));
    // Dark faces get white text, lighter ones keep the theme's ink. INK as a face falls below 0.45
    // and turns its text white; WHITE as a face does not.
    if (eng::luminance(color) < 0.45f)
        for (const char* k : {"font_color", "font_hover_color", "font_pressed_color",
                              "font_focus_color", "font_hover_pressed_color"})
            b->add_color_override(k, WHITE);
}

eng::PanelContainer* UiKit::panel(eng::Node* parent, glm::vec2 min_size, Color bg) {
    auto* p = parent->add<eng::PanelContainer>();
    p->set_theme(theme());
    p->set_custom_minimum_size(min_size);
    // CREAM is the theme's own panel, so it needs no override. The 5, 28 and 22 repeat the numbers
    // in build_theme; change them together or coloured panels will differ in shape from cream
    // ones.
    if (bg != CREAM) p->add_style_override("panel", box(bg, INK, 5, 28, 22));
    return p;
}

eng::ColorRect* UiKit::dim(eng::Node* parent, float alpha) {
    auto* r = parent->add<eng::ColorRect>(eng::with_alpha(DIM, alpha));
    r->fill_parent();
    r->set_mouse_filter(eng::MouseFilter::Stop);
    return r;
}

eng::CenterContainer* UiKit::center(eng::Node* parent) {
    auto* c = parent->add<eng::CenterContainer>();
    c->fill_parent();
    // The holder covers its whole parent, so without this its empty area would catch presses meant
    // for what lies beneath.
    c->set_mouse_filter(eng::MouseFilter::Ignore);
    return c;
}

eng::VBoxContainer* UiKit::vbox(eng::Node* parent, float sep) {
    auto* v = parent->add<eng::VBoxContainer>();
    v->set_separation(sep);
    return v;
}

eng::HBoxContainer* UiKit::hbox(eng::Node* parent, float sep) {
    auto* h = parent->add<eng::HBoxContainer>();
    h->set_separation(sep);
    return h;
}

eng::ProgressBar* UiKit::bar(eng::Node* parent, double value, Color color, float w, float h) {
    auto* p = parent->add<eng::ProgressBar>();
    p->set_theme(theme());
    p->set_value(value);
    p->set_custom_minimum_size({w, h});
    // Replaces only the fill; the background stays the theme's. Border width 0 keeps INK from
    // showing, and radius 9 is half the default height of 18, which makes the ends fully round.
    p->add_style_override("fill", BoxStyle::flat(color, INK, 0, 9, 0));
    return p;
}

}  // namespace game
