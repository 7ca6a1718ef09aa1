/*
 * Makes the gallery's theme and the box styles behind it. toy_theme fills a fresh theme with
 * styles, fonts, colours and icons keyed by widget type, while tint_button overrides part of that
 * on a single button. The check-box and knob icons are computed per pixel from signed distances,
 * negative inside a shape, which clamp01 turns into soft edges one pixel wide.
 */
#include "toy_theme.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font_family.h"

namespace gallery {

using eng::BoxStyle;
using eng::Color;

BoxStyle box(Color bg, Color border, float bw, float radius, float pad) {
    BoxStyle s = BoxStyle::flat(bg, border, bw, radius, pad);
    s.with_shadow(eng::rgb_hex(0x000000, 0.22f), 6.0f, {0.0f, 4.0f});
    return s;
}

namespace {
float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Signed distance from p to a rounded box centred at c.
float rounded_box_distance(glm::vec2 p, glm::vec2 c, glm::vec2 half, float r) {
    // q is measured from the corner circle's centre, folded into one quadrant. The first term
    // covers points beyond that centre, the second points deeper inside. For the middle of the
    // check box, half 19 and r 8 give q = -11, so the result is -11 - 8 = -19.
    glm::vec2 q = glm::abs(p - c) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Projects p onto the line and clamps to the ends, which gives the stroke round caps. The ends
// must differ, or the division is 0 by 0.
float segment_distance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float t = clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab));
    return glm::length(p - (a + ab * t));
}

// Blends all four channels, alpha included; k = 0 keeps dst and k = 1 gives src.
Color over(Color dst, Color src, float k) {
    return dst + (src - dst) * k;
}

std::shared_ptr<eng::ImageTexture> check_image(bool ticked) {
    eng::Image img(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Samples at the pixel's centre, so the picture comes out symmetric about (20, 20). A
            // half size of 19 leaves one pixel around the box for its soft edge.
            glm::vec2 p(x + 0.5f, y + 0.5f);
            float d = rounded_box_distance(p, {20, 20}, {19, 19}, 8);
            float inner = d + 4.0f;  // the border is the outermost 4 pixels
            // The face covers the ink fully at inner = -0.5, by half at 0 and not at all from 0.5
            // on.
            Color c = over(INK, ticked ? TURQ : CREAM, clamp01(0.5f - inner));
            if (ticked) {
                // The tick is two strokes meeting at (17.5, 27.5). Taking the smaller distance
                // joins them without a seam, and 3.6 - s fades from 1 to 0 between 2.6 and 3.6
                // pixels, a stroke about 6 pixels wide.
                float s = std::min(segment_distance(p, {11, 21}, {17.5f, 27.5f}),
                                   segment_distance(p, {17.5f, 27.5f}, {29.5f, 13}));
                c = over(c, CREAM, clamp01(3.6f - s));
            }
            // Alpha is written last because the blends above also mix it; here it becomes the
            // coverage of the outer shape.
            c.a = clamp01(0.5f - d);
            img.set_pixelf(x, y, c);
        }
    return std::make_shared<eng::ImageTexture>(std::move(img));
}

std::shared_ptr<eng::ImageTexture> knob_image(Color inside) {
    eng::Image img(34, 34);
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 34; ++x) {
            // A disc of radius 15 in a 34 pixel picture, which leaves 2 pixels free on each side;
            // the ink ring takes the outer 3.5 pixels.
            float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(17, 17)) - 15.0f;
            Color c = over(INK, inside, clamp01(0.5f - (d + 3.5f)));
            c.a = clamp01(0.5f - d);
            img.set_pixelf(x, y, c);
        }
    return std::make_shared<eng::ImageTexture>(std::move(img));
}

BoxStyle button_face(Color face, Color border, float side) {
    BoxStyle s = box(face, border, 4, 20, 10);
    // Replaces just the side margins, so the top and bottom keep the pad of 10 given to box.
    s.content_margin.left = s.content_margin.right = side;
    return s;
}
}  // namespace

std::shared_ptr<eng::Theme> toy_theme() {
    auto t = std::make_shared<eng::Theme>();
    auto& family = eng::FontFamily::shared();
    t->set_default_font(family.font(500));
    t->set_default_font_size(24);
    t->set_color("Label", "font_color", INK);

    t->set_font("Button", "font", family.font(600));
    t->set_font_size("Button", "font_size", 26);
    t->set_style("Button", "normal", button_face(SUN, INK, 22));
    t->set_style("Button", "hover", button_face(eng::rgb_hex(0xffd95e), INK, 22));
    BoxStyle pressed = button_face(eng::rgb_hex(0xe0ac1e), INK, 10);
    // Shrinks the shadow from 6 to 1, so a pressed button looks pushed down towards the page.
    pressed.shadow_size = 1;
    t->set_style("Button", "pressed", pressed);
    t->set_style("Button", "disabled",
                 button_face(eng::rgb_hex(0xd9d4c8), eng::rgb_hex(0x8f8a80), 10));
    // The focus ring has a clear middle, so the button's face can show through, and a radius of 22
    // against the face's 20.
    BoxStyle ring = BoxStyle::flat(eng::COLOR_CLEAR, eng::COLOR_WHITE, 3, 22, 8);
    t->set_style("Button", "focus", ring);
    for (const char* k : {"font_color", "font_hover_color", "font_pressed_color",
                          "font_focus_color", "font_hover_pressed_color"})
        t->set_color("Button", k, INK);
    t->set_color("Button", "font_disabled_color", eng::rgb_hex(0x8f8a80));

    BoxStyle panel = box(CREAM, INK, 5, 28, 22);
    t->set_style("PanelContainer", "panel", panel);
    t->set_style("Panel", "panel", panel);

    t->set_style(
        "HSlider", "slider",
        BoxStyle::flat(eng::rgb_hex(0xd9cdb5), eng::COLOR_CLEAR, 0, 8, 0).with_margins(0, 6, 0, 6));
    t->set_style("HSlider", "grabber_area", BoxStyle::flat(TURQ, eng::COLOR_CLEAR, 0, 8, 0));
    t->set_style("HSlider", "grabber_area_highlight",
                 BoxStyle::flat(TURQ, eng::COLOR_CLEAR, 0, 8, 0));
    t->set_icon("HSlider", "grabber", knob_image(SUN));
    t->set_icon("HSlider", "grabber_highlight", knob_image(eng::lightened(SUN, 0.2f)));

    // The check box is drawn by its icons, so its four state styles are empty boxes that add
    // nothing but a margin of 6.
    for (const char* k : {"normal", "hover", "pressed", "disabled"})
        t->set_style("CheckBox", k, BoxStyle::empty(6));
    BoxStyle cring = BoxStyle::flat(eng::COLOR_CLEAR, TURQ, 3, 12, 6);
    t->set_style("CheckBox", "focus", cring);
    t->set_font("CheckBox", "font", family.font(500));
    t->set_font_size("CheckBox", "font_size", 24);
    t->set_color("CheckBox", "font_hover_color", TURQ_D);
    t->set_color("CheckBox", "font_hover_pressed_color", TURQ_D);
    t->set_icon("CheckBox", "checked", check_image(true));
    t->set_icon("CheckBox", "unchecked", check_image(false));
    t->set_constant("CheckBox", "h_separation", 14);

    t->set_style("ProgressBar", "background",
                 BoxStyle::flat(eng::rgb_hex(0xe8dcc4), INK, 3, 12, 0));
    t->set_style("ProgressBar", "fill", BoxStyle::flat(TURQ, INK, 0, 10, 0));

    t->set_style("TooltipPanel", "panel", box(Color(0.12f, 0.12f, 0.16f, 0.95f), TURQ, 2, 10, 8));
    t->set_color("TooltipLabel", "font_color", CREAM);

    t->set_style("VScrollBar", "scroll",
                 BoxStyle::flat(eng::rgb_hex(0x000000, 0.12f), eng::COLOR_CLEAR, 0, 7, 7));
    for (const char* k : {"grabber", "grabber_highlight", "grabber_pressed"})
        t->set_style("VScrollBar", k, BoxStyle::flat(TURQ, eng::COLOR_CLEAR, 0, 7, 7));
    return t;
}

// Disabled and focus styles are left to the theme. The side padding here is 10, not the 22 of the
// theme's normal button, so a tinted button needs less width for the same text.
void tint_button(eng::Control& b, Color face) {
    b.add_style_override("normal", box(face, INK, 4, 20, 10));
    b.add_style_override("hover", box(eng::lightened(face, 0.15f), INK, 4, 20, 10));
    b.add_style_override("pressed", box(eng::darkened(face, 0.15f), INK, 4, 20, 10));
    // Dark faces such as TURQ_D switch to white text; lighter ones such as MINT keep the theme's
    // ink. The disabled text colour is not touched.
    if (eng::luminance(face) < 0.45f)
        for (const char* k : {"font_color", "font_hover_color", "font_pressed_color",
                              "font_focus_color", "font_hover_pressed_color"})
            b.add_color_override(k, eng::COLOR_WHITE);
}

}  // namespace gallery
