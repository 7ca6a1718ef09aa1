// The shared theme of UiKit, built on first use.
#include "engine/ui/canvas_texture.h"
#include "game/core/game.h"
#include "game/ui/kit_images.h"
#include "game/ui/ui_kit.h"

namespace game {

using eng::BoxStyle;
using eng::Color;

namespace {

std::shared_ptr<eng::ImageTexture> picture(eng::Image img) {
    return std::make_shared<eng::ImageTexture>(std::move(img));
}

// A button face; `side` widens the left and right margins.
BoxStyle button_face(Color face, Color border, float side) {
    // The box starts with a margin of 10 on every side; only left and right are then replaced, so
    // the text keeps 10 above and below whatever the side is.
    BoxStyle s = UiKit::box(face, border, 4, 20, 10);
    s.content_margin.left = s.content_margin.right = side;
    return s;
}

void buttons(eng::Theme& t) {
    t.set_font("Button", "font", UiKit::font(600));
    t.set_font_size("Button", "font_size", 26);
    t.set_style("Button", "normal", button_face(UiKit::SUN, UiKit::INK, 22));
    t.set_style("Button", "hover", button_face(UiKit::BUTTON_HOVER, UiKit::INK, 22));
    BoxStyle pressed = button_face(UiKit::BUTTON_PRESSED, UiKit::INK, 10);
    // The kit's shadow size is 6; shrinking it to 1 makes the face seem to sink towards the
    // ground.
    pressed.shadow_size = 1.0f;  // pressed in
    t.set_style("Button", "pressed", pressed);
    t.set_style("Button", "disabled", button_face(UiKit::DISABLED_FACE, UiKit::DISABLED_INK, 10));
    // A clear face leaves only the white ring visible. Its radius of 22 is slightly larger than
    // the button's 20.
    t.set_style("Button", "focus", BoxStyle::flat(eng::COLOR_CLEAR, UiKit::WHITE, 3, 22, 8));
    for (const char* k : {"font_color", "font_hover_color", "font_pressed_color",
                          "font_focus_color", "font_hover_pressed_color"})
        t.set_color("Button", k, UiKit::INK);
    t.set_color("Button", "font_disabled_color", UiKit::DISABLED_INK);
}

void sliders(eng::Theme& t) {
    t.set_style(
        "HSlider", "slider",
        BoxStyle::flat(UiKit::SLIDER_TRACK, eng::COLOR_CLEAR, 0, 8, 0).with_margins(0, 6, 0, 6));
    // Both grabber areas share this style, so pointing at the slider changes only its knob, which
    // is drawn 20 percent lighter.
    BoxStyle filled = BoxStyle::flat(UiKit::TURQ, eng::COLOR_CLEAR, 0, 8, 0);
    t.set_style("HSlider", "grabber_area", filled);
    t.set_style("HSlider", "grabber_area_highlight", filled);
    t.set_icon("HSlider", "grabber", picture(slider_knob_image(UiKit::SUN)));
    t.set_icon("HSlider", "grabber_highlight",
               picture(slider_knob_image(eng::lightened(UiKit::SUN, 0.2f))));
}

void check_boxes(eng::Theme& t) {
    t.set_color("CheckBox", "font_color", UiKit::INK);
    t.set_color("CheckBox", "font_hover_color", UiKit::TURQ_D);
    t.set_color("CheckBox", "font_hover_pressed_color", UiKit::TURQ_D);
    // Empty boxes with a margin of 6 give the check box no face in these four states; its picture
    // and text colour carry the look. The focus ring uses the same 6.
    for (const char* k : {"normal", "hover", "pressed", "disabled"})
        t.set_style("CheckBox", k, BoxStyle::empty(6));
    t.set_style("CheckBox", "focus", BoxStyle::flat(eng::COLOR_CLEAR, UiKit::TURQ, 3, 12, 6));
    t.set_icon("CheckBox", "checked", picture(check_box_image(true)));
    t.set_icon("CheckBox", "unchecked", picture(check_box_image(false)));
    t.set_constant("CheckBox", "h_separation", 14);
}

// The turquoise fill is the default for progress bars that set none; UiKit::bar overrides it with
// the caller's colour. The tooltip goes through UiKit::box, so it also gets the soft shadow, while
// the progress bar parts stay flat.
void bars_and_tips(eng::Theme& t) {
    t.set_style("ProgressBar", "background", BoxStyle::flat(UiKit::PAPER, UiKit::INK, 3, 12, 0));
    t.set_style("ProgressBar", "fill", BoxStyle::flat(UiKit::TURQ, UiKit::INK, 0, 10, 0));
    t.set_color("ProgressBar", "font_color", UiKit::INK);
    t.set_style("TooltipPanel", "panel", UiKit::box(UiKit::TOOLTIP_BG, UiKit::TURQ, 2, 10, 8));
    t.set_color("TooltipLabel", "font_color", UiKit::CREAM);
}

void scroll_bars(eng::Theme& t) {
    // The bar's thickness comes from its margins: thicker for fingers. Fixed
    // by the touch setting at the time the theme is first built.
    float m = Game::get().is_touch() ? 11.0f : 7.0f;
    // The margin counts on both sides: 7 makes a bar 14 across, which radius 7 rounds fully, and
    // 11 makes one 22 across. Track and grabber use the same margin, so they stay equally thick.
    t.set_style("VScrollBar", "scroll",
                BoxStyle::flat(Color(0, 0, 0, 0.12f), eng::COLOR_CLEAR, 0, 7, m));
    for (const char* k : {"grabber", "grabber_highlight", "grabber_pressed"})
        t.set_style("VScrollBar", k, BoxStyle::flat(UiKit::TURQ, eng::COLOR_CLEAR, 0, 7, m));
}

// Uses UiKit's constants, font() and box(), but must not call UiKit::theme() or a factory that
// does, such as button() or panel(): theme() is still initialising its static while this runs, and
// entering it again is undefined behaviour.
std::shared_ptr<eng::Theme> build_theme() {
    auto t = std::make_shared<eng::Theme>();
    t->set_default_font(UiKit::font(500));
    t->set_default_font_size(24);
    t->set_color("Label", "font_color", UiKit::INK);
    buttons(*t);
    // One style serves both panel types, so a plain Panel and a PanelContainer look the same.
    BoxStyle panel = UiKit::box(UiKit::CREAM, UiKit::INK, 5, 28, 22);
    t->set_style("PanelContainer", "panel", panel);
    t->set_style("Panel", "panel", panel);
    sliders(*t);
    check_boxes(*t);
    bars_and_tips(*t);
    scroll_bars(*t);
    return t;
}

}  // namespace

const std::shared_ptr<eng::Theme>& UiKit::theme() {
    // A local static is built once, by whichever call comes first, even with several threads. Game
    // settings that build_theme reads must be loaded by then. Since all users share the one
    // object, a change made to it later reaches every holder.
    static const std::shared_ptr<eng::Theme> shared = build_theme();
    return shared;
}

}  // namespace game
