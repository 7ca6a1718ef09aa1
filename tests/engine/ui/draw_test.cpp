// Offscreen rendering of a styled panel with buttons in each state, check
// boxes, a slider, a progress bar and a part-filled star, checked at
// chosen pixels.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/app/app.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_cache.h"
#include "engine/ui/check_box.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "ui_fixture.h"

namespace uitest {

using eng::BoxStyle;
using eng::Color;
using eng::rgb_hex;

namespace {
const Color INK = rgb_hex(0x2f2a33), CREAM = rgb_hex(0xfbf3e2), SUN = rgb_hex(0xf6c945),
            TURQ = rgb_hex(0x22b8b0), TRACK = rgb_hex(0xd9cdb5), GOLD = rgb_hex(0xf2b81f),
            BACK = rgb_hex(0x808080);

// The 3 pixel ink frame sets the icon off from the panel, while a probe at its centre reads only
// the inside colour.
std::shared_ptr<eng::ImageTexture> square_image(int size, Color inside) {
    eng::Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            bool edge = x < 3 || y < 3 || x >= size - 3 || y >= size - 3;
            img.set_pixelf(x, y, edge ? INK : inside);
        }
    return std::make_shared<eng::ImageTexture>(std::move(img));
}

std::shared_ptr<eng::ImageTexture> disc_image(int size, Color c) {
    eng::Image img(size, size);
    float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The signed distance from the pixel's centre to a circle 1 pixel inside the image
            // edge. At size 20 the circle's radius is 9: alpha is full up to 8.5 from the centre
            // and fades to 0 at 9.5, which gives a soft edge.
            float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(r)) - (r - 1);
            img.set_pixelf(x, y, eng::with_alpha(c, std::clamp(0.5f - d, 0.0f, 1.0f)));
        }
    return std::make_shared<eng::ImageTexture>(std::move(img));
}

std::shared_ptr<eng::Theme> test_theme() {
    auto t = std::make_shared<eng::Theme>();
    BoxStyle panel = BoxStyle::flat(CREAM, INK, 5, 28, 22);
    panel.with_shadow(rgb_hex(0, 0.22f), 6, {0, 4});
    t->set_style("Panel", "panel", panel);
    t->set_style("Button", "normal", BoxStyle::flat(SUN, INK, 4, 12, 4));
    // Every button state has its own fill, so one probe in the middle tells which style was
    // chosen.
    t->set_style("Button", "hover", BoxStyle::flat(rgb_hex(0xffd95e), INK, 4, 12, 4));
    t->set_style("Button", "pressed", BoxStyle::flat(rgb_hex(0xe0ac1e), INK, 4, 12, 4));
    t->set_style("Button", "disabled",
                 BoxStyle::flat(rgb_hex(0xd9d4c8), rgb_hex(0x8f8a80), 4, 12, 4));
    // Only a ring with a clear inside, so the focused button's own fill is not painted over.
    t->set_style("Button", "focus", BoxStyle::flat(eng::COLOR_CLEAR, eng::COLOR_WHITE, 3, 12, 0));
    for (const char* s : {"normal", "hover", "pressed", "disabled"})
        t->set_style("CheckBox", s, BoxStyle::empty(2));
    t->set_icon("CheckBox", "checked", square_image(24, TURQ));
    t->set_icon("CheckBox", "unchecked", square_image(24, CREAM));
    t->set_style("HSlider", "slider",
                 BoxStyle::flat(TRACK, eng::COLOR_CLEAR, 0, 4, 0).with_margins(0, 4, 0, 4));
    t->set_style("HSlider", "grabber_area", BoxStyle::flat(TURQ, eng::COLOR_CLEAR, 0, 4, 0));
    t->set_icon("HSlider", "grabber", disc_image(20, SUN));
    t->set_style("ProgressBar", "background", BoxStyle::flat(rgb_hex(0xe8dcc4), INK, 3, 6, 0));
    t->set_style("ProgressBar", "fill", BoxStyle::flat(TURQ, INK, 0, 6, 0));
    t->set_color("Label", "font_color", INK);
    return t;
}

// The part-filled star, drawn the way the game's icon does it.
void draw_star(eng::Control& c, eng::Canvas& cv, float fill) {
    glm::vec2 ctr = c.size() * 0.5f;
    float r = c.size().x * 0.5f;
    auto star = eng::star_polygon(ctr, r, 0.45f * r);
    cv.draw_polygon(star, TRACK);
    // The x where gold ends: for a star 80 wide and filled to 0.5 it is 40 - 40 + 80 × 0.5 = 40.
    float cut = ctr.x - r + 2 * r * fill;
    // The rectangle removes everything right of the cut. A star is concave, so what remains may
    // come as several pieces. They go over the full star in the track colour, and the outline
    // follows last to cover the seams.
    for (const auto& piece : eng::polygon_minus_rect(star, {{cut, -1}, {2 * r + 2, 2 * r + 2}}))
        cv.draw_polygon(piece, GOLD, false);
    cv.draw_polyline(star, INK, 2, true);
}

// Compares red, green and blue on a 0 to 1 scale; both alphas are set to 1 and cancel out. A limit
// of 0.03 allows about 7 steps of 255 in a single channel.
float distance(eng::Rgba8 a, Color b) {
    glm::vec4 d = glm::vec4(a.r, a.g, a.b, 255) / 255.0f - glm::vec4(b.r, b.g, b.b, 1.0f);
    return glm::length(d);
}
}  // namespace

class Draw : public UiFixture {
  protected:
    // Runs once for the whole suite, so the tests share one app and GL context. The result is kept
    // in ok, and each test asserts it before drawing anything.
    static void SetUpTestSuite() {
        app = new eng::App();
        eng::AppConfig cfg;
        cfg.mode = eng::AppMode::Offscreen;
        cfg.width = 400;
        cfg.height = 300;
        ok = app->init(cfg);
    }
    // The app is never shut down: closing the GL context unloads the
    // driver, whose own allocations the leak checker would then blame on us.

    eng::Image render() {
        glm::ivec2 size = app->drawable_size();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(BACK.r, BACK.g, BACK.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ui->draw(size);
        eng::Image raw(size.x, size.y), img(size.x, size.y);
        // Rows are packed without padding, as the copy below expects whatever the width.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        // GL returns the bottom row first, so the rows are turned over: in a picture 300 high, row
        // 0 comes from raw row 299. Tests can then use the same top-left coordinates as the
        // widgets.
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                img.set_pixel(x, y, raw.pixel(x, size.y - 1 - y));
        return img;
    }

    static eng::App* app;
    static bool ok;
};

eng::App* Draw::app = nullptr;
bool Draw::ok = false;

TEST_F(Draw, StyledWidgetsLandOnTheirPixels) {
    ASSERT_TRUE(ok) << "no offscreen GL context";
    ui->set_viewport_size(glm::vec2(app->drawable_size()));
    layer->set_theme(test_theme());
    auto* panel = layer->add<eng::Panel>();
    panel->set_position({20, 20});
    panel->set_size({360, 260});
    auto at = [](eng::Control* c, float x, float y, float w, float h) {
        c->set_position({x, y});
        c->set_size({w, h});
    };
    std::vector<eng::Button*> b;
    // The left edges fall at 16, 84, 152, 220 and 288, which puts the centres at 46, 114, 182, 250
    // and 318. The probes below rely on these numbers.
    for (int i = 0; i < 5; ++i) {
        b.push_back(panel->add<eng::Button>());
        at(b.back(), 16 + 68.0f * i, 20, 60, 40);
    }
    b[3]->set_disabled(true);
    auto* ticked = panel->add<eng::CheckBox>();
    ticked->set_toggled(true);
    at(ticked, 20, 80, 28, 28);
    auto* unticked = panel->add<eng::CheckBox>();
    at(unticked, 70, 80, 28, 28);
    auto* slider = panel->add<eng::HSlider>();
    at(slider, 20, 130, 200, 24);
    slider->set_value(0.5);
    auto* bar = panel->add<eng::ProgressBar>();
    at(bar, 20, 170, 200, 20);
    // A quarter of 200 pixels fills x 20 to 70, so the probe at 40 meets the fill and the one at
    // 150 the background.
    bar->set_value(0.25);
    auto* star = panel->add<eng::Control>();
    at(star, 250, 110, 80, 80);
    // Half full, so the colour changes at x = 250 + 40 = 290, between the star probes at 282 and
    // 298.
    star->set_draw_callback([](eng::Control& c, eng::Canvas& cv) { draw_star(c, cv, 0.5f); });
    auto* text = panel->add<eng::Label>("Ёж в тумане ₽");
    text->set_position({20, 210});
    // Layout comes before the input, which is aimed at the centres of the buttons.
    layout();
    move(centre(b[1]));
    // Pressed and not released, so the third button is still down when the frame is drawn. The
    // touch and the mouse move act on different buttons, so hover and pressed appear in one
    // picture.
    touch(0, centre(b[2]), true);
    b[4]->grab_focus();
    eng::Image img = render();
    // Setting the variable to a path saves the picture there, for looking at a failed probe by
    // eye.
    if (const char* dump = std::getenv("HOP_UI_TEST_DUMP")) img.save_png(dump);

    // Panel coordinates, then the layer's (the panel sits at 20, 20).
    auto px = [&](float x, float y) { return img.pixel(int(x) + 20, int(y) + 20); };
    struct Probe {
        const char* what;
        glm::vec2 p;
        Color want;
    };
    // Points are relative to the panel, and px() cuts off fractions before adding 20. The border
    // probes sit 1.5 pixels inside an edge: the fourth button starts at 220, so 221.5 lands in its
    // 4 pixel border.
    const Probe probes[] = {
        {"panel inside", {180, 240}, CREAM},
        {"panel top border", {180, 2}, INK},
        {"button normal", {46, 40}, SUN},
        {"button border", {17.5f, 40}, INK},
        {"button hover", {114, 40}, rgb_hex(0xffd95e)},
        {"button pressed", {182, 40}, rgb_hex(0xe0ac1e)},
        {"button disabled", {250, 40}, rgb_hex(0xd9d4c8)},
        {"disabled border", {221.5f, 40}, rgb_hex(0x8f8a80)},
        {"focus ring", {289.5f, 40}, eng::COLOR_WHITE},
        {"ticked box", {36, 96}, TURQ},
        {"unticked box", {86, 96}, CREAM},
        {"slider fill", {50, 142}, TURQ},
        {"slider track", {190, 142}, TRACK},
        {"slider knob", {120, 142}, SUN},
        {"progress fill", {40, 180}, TURQ},
        {"progress background", {150, 180}, rgb_hex(0xe8dcc4)},
        {"progress border", {150, 171}, INK},
        {"star gold half", {282, 152}, GOLD},
        {"star empty half", {298, 152}, TRACK},
    };
    for (const auto& pr : probes)
        EXPECT_LT(distance(px(pr.p.x, pr.p.y), pr.want), 0.03f)
            << pr.what << " at " << pr.p.x << "," << pr.p.y;

    // Round corners: the corner pixel of the box is the backdrop.
    EXPECT_LT(distance(img.pixel(21, 21), BACK), 0.02f);
    // The soft shadow darkens below the panel and fades out within its size.
    float just_below = distance(img.pixel(200, 282), BACK);
    // The panel ends at y = 280. With an offset of 4 and a size of 6 the shadow reaches about 290,
    // so 282 lies within it and 292 beyond.
    EXPECT_GT(just_below, 0.05f);
    EXPECT_LT(distance(img.pixel(200, 292), BACK), 0.01f);
    // Anti-aliased edges: a straight edge on whole pixels stays solid, the
    // rounded corner blends through in-between shades.
    EXPECT_LT(distance(img.pixel(20, 150), INK), 0.02f);
    int blended = 0;
    // Walks the diagonal in from the panel's corner. An arc of radius 28 meets it about 28 × (1 -
    // 0.707) ≈ 8 pixels in, so 20 steps cross both edges of the border.
    for (int d = 0; d < 20; ++d) {
        eng::Rgba8 c = img.pixel(20 + d, 20 + d);
        if (distance(c, BACK) > 0.05f && distance(c, INK) > 0.05f && distance(c, CREAM) > 0.05f)
            ++blended;
    }
    EXPECT_GE(blended, 1);
    // Text was drawn in ink inside the label's box.
    int inked = 0;
    // The label was given no size by hand; the box searched is the one it has after layout. The
    // limit of 0.1 is looser than for flat fills because thin strokes are partly blended with the
    // cream.
    for (int y = 0; y < int(text->size().y); ++y)
        for (int x = 0; x < int(text->size().x); ++x)
            if (distance(px(20 + x, 210 + y), INK) < 0.1f) ++inked;
    EXPECT_GT(inked, 40);
}

// The largest difference of any channel between two pictures, in 1/255.
int largest_difference(const eng::Image& a, const eng::Image& b) {
    // Walks a's size, so b must be at least as large. Alpha is left out of the comparison.
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            eng::Rgba8 p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    return most;
}

TEST_F(Draw, AKeptPanelLooksAsDrawnDirectlyAndItsLivePartFollows) {
    ASSERT_TRUE(ok) << "no offscreen GL context";
    ui->set_viewport_size(glm::vec2(app->drawable_size()));
    layer->set_theme(test_theme());
    auto* panel = layer->add<eng::Panel>();
    panel->set_position({20, 20});
    panel->set_size({360, 200});
    auto* bar = panel->add<eng::ProgressBar>();
    bar->set_position({20, 30});
    bar->set_size({200, 20});
    bar->set_value(0.25);
    auto* star = panel->add<eng::Control>();
    star->set_position({250, 30});
    star->set_size({80, 80});
    star->set_draw_callback([](eng::Control& c, eng::Canvas& cv) { draw_star(c, cv, 0.5f); });
    panel->add<eng::Label>("Ёж в тумане")->set_position({20, 80});
    auto* speed = panel->add<eng::Label>("12 км/ч");
    speed->set_position({20, 130});
    layout();
    // The reference picture, taken before any caching is turned on.
    eng::Image direct = render();

    panel->set_draw_cached(true);
    // The live label is drawn on each frame instead of being part of the kept picture, so its text
    // can change without a redraw of the panel.
    speed->set_draw_live(true);
    eng::Image first = render(), kept = render();
    // Two frames but one redraw: the first made the picture and the second reused it.
    EXPECT_EQ(panel->draw_cache()->redraws(), 1);
    // Laid back on from its picture, the panel keeps its pixels (bar the
    // rounding of a picture stored in bytes).
    EXPECT_LE(largest_difference(direct, first), 3);
    EXPECT_LE(largest_difference(direct, kept), 3);

    // The live label changes over the unchanged picture.
    speed->set_text("34 км/ч");
    eng::Image live = render();
    // Still one: new text in the live label must not cost a redraw.
    EXPECT_EQ(panel->draw_cache()->redraws(), 1);
    // With caching off, the next frame is drawn directly and serves as the reference for the new
    // text.
    panel->set_draw_cached(false);
    EXPECT_LE(largest_difference(render(), live), 3);

    // A change under the picture shows once it is redrawn.
    panel->set_draw_cached(true);
    // Unlike the speed label, the bar belongs to the kept picture, so this change has to cause a
    // redraw.
    bar->set_value(0.75);
    eng::Image filled = render();
    // This point is 140 pixels into the 200 pixel bar, or 0.7 of its length: filled at 0.75 but
    // not at 0.25. The check on the first picture below confirms that the colour really changed.
    EXPECT_LT(distance(filled.pixel(20 + 20 + 140, 20 + 40), TURQ), 0.03f);
    EXPECT_GT(distance(direct.pixel(20 + 20 + 140, 20 + 40), TURQ), 0.1f);
}

}  // namespace uitest
