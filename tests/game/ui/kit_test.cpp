// The kit's exact looks where a slip would show on every screen: the shared
// theme's faces, the coloured buttons, the factories and the drawn pictures.
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/ui/check_box.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/ui_layer.h"
#include "game/ui/kit_images.h"
#include "game/ui/ui_kit.h"

namespace {

using eng::BoxStyle;
using eng::Color;
using game::UiKit;

// Compares all four components, alpha included, within one step of an 8-bit channel (1/255, about
// 0.004), so colours that went through an image's bytes still match. It uses EXPECT, so one wrong
// component does not hide the others.
void expect_colour(Color got, Color want, const std::string& what) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], want[i], 1.0f / 255.0f) << what << " component " << i;
}

// One expected row of the theme. Border, radius and margins are compared on one or two sides only,
// and border_color counts only when border is above 0.
struct Face {
    const char* type;
    const char* item;
    Color bg, border_color;
    float border, radius;
    float margin_left, margin_top;
    float shadow_size;  // soft shadows: black 0.22, 4 px down
};

TEST(UiKitTheme, FacesHaveTheirExactValues) {
    const Color clear = eng::COLOR_CLEAR;
    // Pressing a button darkens its face and cuts the shadow from 6 to 1, while the border and
    // radius stay as they were. Changing a look in the theme means changing its row here too.
    const Face faces[] = {
        {"Button", "normal", UiKit::SUN, UiKit::INK, 4, 20, 22, 10, 6},
        {"Button", "hover", eng::rgb_hex(0xffd95e), UiKit::INK, 4, 20, 22, 10, 6},
        {"Button", "pressed", eng::rgb_hex(0xe0ac1e), UiKit::INK, 4, 20, 10, 10, 1},
        {"Button", "disabled", eng::rgb_hex(0xd9d4c8), eng::rgb_hex(0x8f8a80), 4, 20, 10, 10, 6},
        {"Button", "focus", clear, UiKit::WHITE, 3, 22, 8, 8, 0},
        {"PanelContainer", "panel", UiKit::CREAM, UiKit::INK, 5, 28, 22, 22, 6},
        {"Panel", "panel", UiKit::CREAM, UiKit::INK, 5, 28, 22, 22, 6},
        {"HSlider", "slider", eng::rgb_hex(0xd9cdb5), clear, 0, 8, 0, 6, 0},
        {"HSlider", "grabber_area", UiKit::TURQ, clear, 0, 8, 0, 0, 0},
        {"HSlider", "grabber_area_highlight", UiKit::TURQ, clear, 0, 8, 0, 0, 0},
        {"CheckBox", "normal", clear, clear, 0, 0, 6, 6, 0},
        {"CheckBox", "focus", clear, UiKit::TURQ, 3, 12, 6, 6, 0},
        {"ProgressBar", "background", eng::rgb_hex(0xe8dcc4), UiKit::INK, 3, 12, 0, 0, 0},
        {"ProgressBar", "fill", UiKit::TURQ, UiKit::INK, 0, 10, 0, 0, 0},
        {"TooltipPanel", "panel", Color(0.12f, 0.12f, 0.16f, 0.95f), UiKit::TURQ, 2, 10, 8, 8, 6},
        {"VScrollBar", "scroll", Color(0, 0, 0, 0.12f), clear, 0, 7, 7, 7, 0},
        {"VScrollBar", "grabber", UiKit::TURQ, clear, 0, 7, 7, 7, 0},
    };
    const auto& theme = UiKit::theme();
    for (const Face& f : faces) {
        std::string what = std::string(f.type) + "/" + f.item;
        const BoxStyle* s = theme->style(f.type, f.item);
        // The style is dereferenced on the next lines, so a missing entry must end the test here
        // instead of crashing it.
        ASSERT_NE(s, nullptr) << what;
        expect_colour(s->bg, f.bg, what + " face");
        // A border of width 0 has no visible colour. The ProgressBar fill, for one, lists INK with
        // width 0, and that colour is not compared.
        if (f.border > 0) expect_colour(s->border_color, f.border_color, what + " border");
        EXPECT_FLOAT_EQ(s->border.left, f.border) << what;
        EXPECT_FLOAT_EQ(s->radius.top_left, f.radius) << what;
        EXPECT_FLOAT_EQ(s->content_margin.left, f.margin_left) << what;
        EXPECT_FLOAT_EQ(s->content_margin.top, f.margin_top) << what;
        EXPECT_FLOAT_EQ(s->shadow_size, f.shadow_size) << what;
        // Without a shadow its colour and offset do not matter. The pressed button, with size 1,
        // still has to keep the common colour and the 4 px drop.
        if (f.shadow_size > 0) {
            expect_colour(s->shadow_color, Color(0, 0, 0, 0.22f), what + " shadow");
            EXPECT_EQ(s->shadow_offset, glm::vec2(0, 4)) << what;
        }
    }
}

TEST(UiKitTheme, FontsColoursAndPicturesAreShared) {
    const auto& t = UiKit::theme();
    // Compares addresses: both calls must return the same object, not an equal copy. Widgets are
    // compared with this shared theme further down.
    EXPECT_EQ(&UiKit::theme(), &t);
    // Asking twice for a weight must give the same font, and another weight a different one. Text
    // uses 500 by default and buttons use 600.
    EXPECT_EQ(UiKit::font(600), UiKit::font(600));
    EXPECT_NE(UiKit::font(600), UiKit::font(800));
    EXPECT_EQ(t->default_font(), UiKit::font(500));
    EXPECT_EQ(t->default_font_size(), 24.0f);
    EXPECT_EQ(t->font("Button", "font"), UiKit::font(600));
    EXPECT_EQ(t->font_size("Button", "font_size"), 26.0f);
    expect_colour(*t->color("Label", "font_color"), UiKit::INK, "label");
    expect_colour(*t->color("Button", "font_focus_color"), UiKit::INK, "button focus text");
    expect_colour(*t->color("Button", "font_disabled_color"), eng::rgb_hex(0x8f8a80),
                  "button disabled text");
    expect_colour(*t->color("CheckBox", "font_hover_color"), UiKit::TURQ_D, "check hover");
    expect_colour(*t->color("TooltipLabel", "font_color"), UiKit::CREAM, "tooltip text");
    EXPECT_EQ(t->constant("CheckBox", "h_separation"), 14.0f);
    // The pixel positions in the picture test below lie inside these sizes, so a new size means
    // choosing them again.
    EXPECT_EQ(t->icon("CheckBox", "checked")->size(), glm::ivec2(40, 40));
    EXPECT_EQ(t->icon("HSlider", "grabber")->size(), glm::ivec2(34, 34));
}

TEST(UiKitPictures, CheckBoxAndKnobAreDrawnToTheirShapes) {
    struct Px {
        int x, y;
        Color want;  // alpha 0 means "transparent, colour not checked"
    };
    const Color none(0, 0, 0, 0);
    auto check = [&](const eng::Image& img, std::initializer_list<Px> pixels, const char* what) {
        for (const Px& p : pixels) {
            Color got = img.pixelf(p.x, p.y);
            std::string at =
                std::string(what) + " at " + std::to_string(p.x) + "," + std::to_string(p.y);
            // A transparent pixel is judged by alpha alone, below 0.02, because its colour cannot
            // be seen. All others are compared in full, so they must be opaque as well when the
            // wanted colour is.
            if (p.want.a == 0.0f)
                EXPECT_LT(got.a, 0.02f) << at;
            else
                expect_colour(got, p.want, at);
        }
    };
    // The corner is empty because the box is rounded. Going down from the top edge come the ink
    // border at y 2 and the turquoise face at y 6. Two points lie on the cream tick, and 30,30 is
    // face again beside it.
    check(game::check_box_image(true),
          {{0, 0, none},
           {20, 2, UiKit::INK},
           {20, 6, UiKit::TURQ},
           {17, 27, UiKit::CREAM},
           {29, 13, UiKit::CREAM},
           {30, 30, UiKit::TURQ}},
          "ticked");
    // The pixel 17,27 is cream here too, but as the plain face and not as the tick. What tells the
    // two pictures apart is the turquoise checked above.
    check(game::check_box_image(false), {{0, 0, none}, {2, 20, UiKit::INK}, {17, 27, UiKit::CREAM}},
          "unticked");
    // The knob is probed down its middle column: ink ring near the top, face in the centre, and an
    // empty last row, so the disc does not touch the bottom edge.
    check(game::slider_knob_image(UiKit::SUN),
          {{0, 0, none}, {17, 3, UiKit::INK}, {17, 17, UiKit::SUN}, {17, 33, none}}, "knob");
    check(game::slider_knob_image(eng::lightened(UiKit::SUN, 0.2f)),
          {{17, 17, eng::lightened(UiKit::SUN, 0.2f)}}, "lit knob");
}

class UiKitWidgets : public ::testing::Test {
  protected:
    // Members are initialised in the order written: the scene needs the tree and the layer needs
    // the scene, so these three lines must not be swapped. Each test gets a fresh set.
    eng::SceneTree tree;
    eng::Node* scene = tree.set_scene(std::make_unique<eng::Node>("scene"));
    eng::UiLayer* layer = UiKit::layer(scene, 0);
};

TEST_F(UiKitWidgets, ColouredButtonsPickTheirTextByLuminance) {
    struct Case {
        const char* name;
        Color face;
        Color text;
        bool themed;  // sun-yellow keeps the theme's own faces
    };
    // Ink goes on the light faces and white on the dark turquoise. Coral is the case to watch, a
    // strong colour that still takes ink.
    const Case cases[] = {
        {"sun", UiKit::SUN, UiKit::INK, true},
        {"coral", UiKit::CORAL, UiKit::INK, false},
        {"dark turquoise", UiKit::TURQ_D, UiKit::WHITE, false},
        {"paper", UiKit::PAPER, UiKit::INK, false},
    };
    for (const Case& c : cases) {
        int presses = 0;
        // The callback holds a reference to presses, which lives for one pass of the loop, while
        // the button stays in the layer. It must therefore be pressed within the same pass.
        eng::Button* b = UiKit::button(
            layer, "Да", [&] { ++presses; }, 260, c.face);
        EXPECT_EQ(b->custom_minimum_size(), glm::vec2(260, 58)) << c.name;
        EXPECT_EQ(b->theme(), UiKit::theme()) << c.name;
        const BoxStyle* normal = b->get_style("normal");
        const BoxStyle* hover = b->get_style("hover");
        const BoxStyle* pressed = b->get_style("pressed");
        expect_colour(normal->bg, c.face, std::string(c.name) + " normal");
        if (c.themed) {
            // The left margin tells where the face came from: 22 is the theme's normal button, 10
            // the styles built for a coloured one.
            EXPECT_FLOAT_EQ(normal->content_margin.left, 22) << c.name;
            expect_colour(hover->bg, eng::rgb_hex(0xffd95e), "sun hover");
        } else {
            EXPECT_FLOAT_EQ(normal->content_margin.left, 10) << c.name;
            EXPECT_FLOAT_EQ(normal->border.top, 4) << c.name;
            EXPECT_FLOAT_EQ(normal->radius.bottom_right, 20) << c.name;
            // Hover and pressed are derived from the face colour, 15% lighter and 15% darker, so a
            // new colour needs no table of its own.
            expect_colour(hover->bg, eng::lightened(c.face, 0.15f), std::string(c.name) + " hover");
            expect_colour(pressed->bg, eng::darkened(c.face, 0.15f),
                          std::string(c.name) + " pressed");
        }
        // The text colour has to be set for each state. One left out would fall back to the
        // theme's colour and change the text when the button is hovered or focused.
        for (const char* k : {"font_color", "font_hover_color", "font_pressed_color",
                              "font_focus_color", "font_hover_pressed_color"})
            expect_colour(b->get_color(k), c.text, std::string(c.name) + " " + k);
        // Emits the signal directly, so this checks the connected callback without any mouse input
        // or layout.
        b->pressed.emit();
        EXPECT_EQ(presses, 1) << c.name;
    }
}

TEST_F(UiKitWidgets, RepaintingAButtonLeavesNoOldColourBehind) {
    // Starts with white text on dark turquoise, so the ink expected after the first repaint must
    // have replaced an earlier override. A null callback is accepted.
    eng::Button* b = UiKit::button(layer, "Вкл", nullptr, 128, UiKit::TURQ_D);
    UiKit::paint_button(b, UiKit::PAPER);
    expect_colour(b->get_color("font_color"), UiKit::INK, "text after repaint");
    // Sun-yellow has no styles of its own, so painting with it must remove the paper ones. If they
    // stayed, hover would be a lightened paper colour and not the theme's 0xffd95e.
    UiKit::paint_button(b, UiKit::SUN);
    expect_colour(b->get_style("hover")->bg, eng::rgb_hex(0xffd95e), "back to the theme");
}

TEST_F(UiKitWidgets, FactoriesSetSizesFiltersAndStyles) {
    eng::Label* l = UiKit::label(layer, "текст", 30, UiKit::CORAL, true, eng::HAlign::Right);
    EXPECT_EQ(l->get_font_size(), 30.0f);
    expect_colour(l->get_color("font_color"), UiKit::CORAL, "label");
    EXPECT_TRUE(l->wrap());
    EXPECT_EQ(l->h_align(), eng::HAlign::Right);
    // Only the text is given, so this pins the defaults of a title: size 44, centred, one line.
    eng::Label* t = UiKit::title(layer, "Заголовок");
    EXPECT_EQ(t->get_font_size(), 44.0f);
    EXPECT_EQ(t->h_align(), eng::HAlign::Center);
    EXPECT_FALSE(t->wrap());
    eng::Label* h = UiKit::hud_label(layer, "12:00");
    EXPECT_EQ(h->text_style().outline, 8.0f);
    expect_colour(h->text_style().outline_color, UiKit::INK, "hud outline");
    expect_colour(h->text_style().color, UiKit::WHITE, "hud text");

    eng::PanelContainer* cream = UiKit::panel(layer);
    EXPECT_EQ(cream->custom_minimum_size(), glm::vec2(600, 400));
    expect_colour(cream->get_style("panel")->bg, UiKit::CREAM, "cream panel");
    // A background of its own replaces just the colour: the radius must still be the theme's 28.
    eng::PanelContainer* pink = UiKit::panel(layer, {760, 0}, eng::rgb_hex(0xffe0dc));
    expect_colour(pink->get_style("panel")->bg, eng::rgb_hex(0xffe0dc), "pink panel");
    EXPECT_FLOAT_EQ(pink->get_style("panel")->radius.top_left, 28);

    eng::ColorRect* d = UiKit::dim(layer, 0.3f);
    expect_colour(d->color(), Color(0.08f, 0.1f, 0.16f, 0.3f), "dim");
    // The dimming sheet stops the mouse so that clicks do not reach what lies under it, while the
    // centring container ignores it and leaves clicks to others. Swapping the two would block the
    // screen or let clicks through.
    EXPECT_EQ(d->mouse_filter(), eng::MouseFilter::Stop);
    EXPECT_EQ(UiKit::center(layer)->mouse_filter(), eng::MouseFilter::Ignore);
    EXPECT_EQ(UiKit::vbox(layer)->separation(), 12.0f);
    EXPECT_EQ(UiKit::hbox(layer, 5)->separation(), 5.0f);

    eng::ProgressBar* bar = UiKit::bar(layer, 0.4, UiKit::CORAL);
    EXPECT_EQ(bar->custom_minimum_size(), glm::vec2(180, 18));
    EXPECT_DOUBLE_EQ(bar->value(), 0.4);
    const BoxStyle* fill = bar->get_style("fill");
    expect_colour(fill->bg, UiKit::CORAL, "bar fill");
    // The radius is half the bar's height, 18 / 2 = 9, which gives the fill fully round ends. The
    // theme's own fill has 10.
    EXPECT_FLOAT_EQ(fill->radius.top_left, 9);
    EXPECT_FLOAT_EQ(fill->border.left, 0);
    // Only alpha is checked: at 0 no shadow shows, whatever its colour or size.
    EXPECT_EQ(fill->shadow_color.a, 0.0f);

    EXPECT_EQ(layer->design_size(), UiKit::DESIGN_SIZE);
    EXPECT_EQ(layer->theme(), UiKit::theme());
}

}  // namespace
