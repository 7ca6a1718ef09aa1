// Layout: anchors and presets, the growth rules of place(), boxes with
// separation and expansion, centring, nested minimum sizes, wrapping.
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/font_family.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "ui_fixture.h"

namespace uitest {

using eng::Control;
using eng::LayoutPreset;
using eng::Rect2;

class Layout : public UiFixture {};

TEST_F(Layout, PlaceGrowsAwayFromItsAnchor) {
    // A 100 x 40 control placed with offset (10, 20) in a 1280 x 720 layer.
    struct Case {
        LayoutPreset preset;
        Rect2 want;
    };
    const Case cases[] = {
        {LayoutPreset::TopLeft, {10, 20, 100, 40}},
        {LayoutPreset::TopRight, {1280 + 10 - 100, 20, 100, 40}},
        {LayoutPreset::BottomLeft, {10, 720 + 20 - 40, 100, 40}},
        {LayoutPreset::BottomRight, {1290 - 100, 740 - 40, 100, 40}},
        {LayoutPreset::CenterLeft, {10, 360 + 20 - 20, 100, 40}},
        {LayoutPreset::CenterTop, {640 + 10 - 50, 20, 100, 40}},
        {LayoutPreset::CenterRight, {1290 - 100, 360, 100, 40}},
        {LayoutPreset::CenterBottom, {600, 700, 100, 40}},
        {LayoutPreset::Center, {600, 360, 100, 40}},
    };
    for (const auto& c : cases) {
        auto* ctl = layer->add<Control>();
        ctl->set_custom_minimum_size({100, 40});
        ctl->place(c.preset, {10, 20});
        layout();
        EXPECT_EQ(ctl->rect(), c.want) << "preset " << static_cast<int>(c.preset);
        ctl->queue_free();
    }
}

TEST_F(Layout, ABranchBuiltApartIsLaidOutWhenItJoinsALaidOutLayer) {
    // A screen is built whole before it joins the layer; its controls asked
    // for a layout while they had no layer to ask, so joining must ask.
    auto* holder = layer->add<Control>();
    holder->set_anchors_preset(LayoutPreset::FullRect);
    for (Control* parent : {static_cast<Control*>(layer->add<Control>()), holder}) {
        layout();
        ASSERT_FALSE(layer->layout_pending());
        auto branch = std::make_unique<Control>("branch");
        branch->set_anchors_preset(LayoutPreset::FullRect);
        auto* inner = branch->add<Control>();
        inner->set_custom_minimum_size({200, 100});
        inner->place(LayoutPreset::Center, {0, 0});
        Control* root = parent == holder
                            ? static_cast<Control*>(holder->add_child(std::move(branch)))
                            : static_cast<Control*>(layer->add_child(std::move(branch)));
        EXPECT_TRUE(layer->layout_pending());
        layout();
        EXPECT_EQ(root->rect(), (Rect2{0, 0, 1280, 720}));
        EXPECT_EQ(inner->rect(), (Rect2{540, 310, 200, 100}));
        root->queue_free();
    }
}

TEST_F(Layout, AnchorsFollowTheParentAndMinimumSizeWins) {
    auto* full = layer->add<Control>();
    full->fill_parent();
    auto* right_half = full->add<Control>();
    right_half->set_anchor(eng::Side::Left, 0.5f);
    right_half->set_anchor(eng::Side::Right, 1.0f);
    right_half->set_anchor(eng::Side::Bottom, 1.0f);
    right_half->set_offsets(8, 8, -8, -8);
    auto* wide = full->add<Control>();
    wide->place(LayoutPreset::BottomWide, {30, -10});
    wide->set_custom_minimum_size({0, 50});
    layout();
    EXPECT_EQ(full->rect(), Rect2(0, 0, 1280, 720));
    EXPECT_EQ(right_half->rect(), Rect2(648, 8, 624, 704));
    EXPECT_EQ(wide->rect(), Rect2(30, 660, 1220, 50));

    ui->set_viewport_size({800, 600});
    layout();
    EXPECT_EQ(right_half->rect(), Rect2(408, 8, 384, 584));
    // Offsets narrower than the minimum: the rectangle still gets it.
    right_half->set_custom_minimum_size({500, 0});
    layout();
    EXPECT_EQ(right_half->rect().size.x, 500);
}

TEST_F(Layout, BoxesSeparateExpandAndAlign) {
    auto* row = layer->add<eng::HBoxContainer>();
    row->set_position({0, 0});
    row->set_size({500, 60});
    row->set_separation(10);
    auto* a = row->add<Control>();
    auto* b = row->add<Control>();
    auto* c = row->add<Control>();
    a->set_custom_minimum_size({50, 20});
    b->set_custom_minimum_size({100, 30});
    c->set_custom_minimum_size({50, 10});
    layout();
    EXPECT_EQ(row->combined_minimum_size(), glm::vec2(220, 30));
    EXPECT_EQ(a->rect(), Rect2(0, 0, 50, 60));  // fills the row's height
    EXPECT_EQ(b->rect(), Rect2(60, 0, 100, 60));
    EXPECT_EQ(c->rect(), Rect2(170, 0, 50, 60));

    // Two expanding children split the spare room equally, down to their
    // own minimum: b (100) keeps more than an equal share would give.
    a->set_h_size_flags(eng::size_flags::EXPAND_FILL);
    c->set_h_size_flags(eng::size_flags::EXPAND_FILL);
    layout();
    EXPECT_EQ(a->rect(), Rect2(0, 0, 190, 60));
    EXPECT_EQ(b->rect(), Rect2(200, 0, 100, 60));
    EXPECT_EQ(c->rect(), Rect2(310, 0, 190, 60));

    // Without expansion the group sits at the end; a child that does not
    // fill keeps its size, centred across.
    a->set_h_size_flags(eng::size_flags::FILL);
    c->set_h_size_flags(eng::size_flags::FILL);
    c->set_v_size_flags(eng::size_flags::SHRINK_CENTER);
    row->set_alignment(eng::BoxAlign::End);
    layout();
    EXPECT_EQ(a->rect().pos.x, 280);
    EXPECT_EQ(c->rect(), Rect2(450, 25, 50, 10));
}

TEST_F(Layout, NestedContainersAddUpMinimumSizes) {
    auto* center = layer->add<eng::CenterContainer>();
    center->fill_parent();
    auto* panel = center->add<eng::PanelContainer>();
    eng::BoxStyle style = eng::BoxStyle::flat(eng::COLOR_WHITE, eng::COLOR_BLACK, 4, 10, 0);
    style.content_margin = {12, 8, 12, 8};
    panel->add_style_override("panel", style);
    auto* margin = panel->add<eng::MarginContainer>();
    margin->set_margins(5);
    auto* col = margin->add<eng::VBoxContainer>();
    col->set_separation(6);
    for (int i = 0; i < 3; ++i)
        col->add<Control>()->set_custom_minimum_size({80 + 20.0f * i, 30});
    auto* grid = col->add<eng::GridContainer>(2);
    grid->add_constant_override("h_separation", 4);
    grid->add_constant_override("v_separation", 2);
    for (glm::vec2 s : {glm::vec2(40, 10), {70, 12}, {30, 20}})
        grid->add<Control>()->set_custom_minimum_size(s);
    layout();
    // Grid: columns 40 | 70 with 4 between, rows 12 and 20 with 2 between.
    EXPECT_EQ(grid->combined_minimum_size(), glm::vec2(114, 34));
    // Column: widest 120, three rows of 30 and the grid, 6 apart.
    EXPECT_EQ(col->combined_minimum_size(), glm::vec2(120, 90 + 34 + 18));
    glm::vec2 want = col->combined_minimum_size() + glm::vec2(10 + 24, 10 + 16);
    EXPECT_EQ(panel->combined_minimum_size(), want);
    // Centred, at its minimum size.
    EXPECT_EQ(panel->rect(), Rect2(glm::floor((glm::vec2(1280, 720) - want) * 0.5f), want));
    // The panel's margins inset the margin container, whose own margins
    // inset the column.
    EXPECT_EQ(margin->rect(), Rect2(12, 8, 130, 152));
    EXPECT_EQ(col->rect(), Rect2(5, 5, 120, 142));
}

TEST_F(Layout, WrappingLabelsGrowDownAtTheirWidth) {
    auto* col = layer->add<eng::VBoxContainer>();
    col->place(LayoutPreset::TopLeft, {0, 0});
    col->set_custom_minimum_size({300, 0});
    auto* text = col->add<eng::Label>(
        "Курьер едет через парк, обгоняет трамвай и успевает до закрытия кухни.");
    text->set_wrap(true);
    text->set_font_size(24);
    auto* below = col->add<Control>();
    below->set_custom_minimum_size({10, 10});
    layout();
    auto font = text->get_font();
    ASSERT_TRUE(font && font->valid());
    auto lines = text->lines();
    ASSERT_GE(lines.size(), 3u);
    for (const auto& l : lines)
        EXPECT_LE(font->measure(l, 24), 300.0f) << l;
    float h = std::ceil(lines.size() * font->line_height(24));
    EXPECT_NEAR(text->size().y, h, 1.0f);
    EXPECT_NEAR(below->rect().pos.y, text->rect().end().y + col->separation(), 0.01f);
    // A wider column takes fewer lines.
    col->set_custom_minimum_size({900, 0});
    layout();
    EXPECT_LT(text->lines().size(), lines.size());
    EXPECT_NEAR(below->rect().pos.y, text->rect().end().y + col->separation(), 0.01f);
}

TEST_F(Layout, LabelMeasuresItsTextAndCutsWithAnEllipsis) {
    auto* l = layer->add<eng::Label>("Заказ №7 — 250 ₽");
    l->set_font_size(30);
    layout();
    auto font = l->get_font();
    ASSERT_TRUE(font);
    EXPECT_EQ(l->size().x, std::ceil(font->measure("Заказ №7 — 250 ₽", 30)));
    EXPECT_EQ(l->size().y, std::ceil(font->line_height(30)));
    // The outline widens what the label needs.
    l->set_outline(8, eng::COLOR_BLACK);
    layout();
    EXPECT_EQ(l->size().x, std::ceil(font->measure("Заказ №7 — 250 ₽", 30) + 8));
    std::string cut = font->elide("Очень длинный адрес на улице Садовой", 20, 150);
    EXPECT_LE(font->measure(cut, 20), 150.0f);
    EXPECT_EQ(cut.substr(cut.size() - 3), "…");
}

TEST_F(Layout, RotationAndScaleMoveTheDrawnAndHitRectangle) {
    auto* c = layer->add<Control>();
    c->set_position({100, 100});
    c->set_size({200, 50});
    c->set_pivot({0, 25});
    c->set_scale({1.5f, 1.5f});
    layout();
    // Scaled about its left middle: the right end moves out to x = 400.
    EXPECT_EQ(ui->control_at({390, 125}), c);
    EXPECT_EQ(ui->control_at({410, 125}), nullptr);
    c->set_scale({1, 1});
    c->set_pivot({100, 25});
    c->set_rotation(3.14159265f / 2.0f);
    // A quarter turn about its centre: now tall and narrow.
    EXPECT_EQ(ui->control_at({200, 210}), c);
    EXPECT_EQ(ui->control_at({280, 125}), nullptr);
}

}  // namespace uitest
