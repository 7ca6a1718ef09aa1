// Triangulation and cutting of polygons, and the theme's lookup order.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/check_box.h"
#include "engine/ui/polygon.h"
#include "ui_fixture.h"

namespace uitest {

using eng::Polygon2;

namespace {
// Absolute values make the winding of a piece irrelevant. Overlapping pieces count twice, so an
// overlap raises the sum.
float area_of(const std::vector<Polygon2>& pieces) {
    float a = 0.0f;
    for (const auto& p : pieces)
        a += std::abs(eng::signed_area(p));
    return a;
}

float triangulated_area(const Polygon2& p) {
    auto idx = eng::triangulate(p);
    float a = 0.0f;
    // Indices come in threes, each naming a point of p. Adding 2 on the left avoids the unsigned
    // wrap that size() - 2 would have on an empty list.
    for (size_t t = 0; t + 2 < idx.size(); t += 3)
        a += std::abs(eng::signed_area({p[idx[t]], p[idx[t + 1]], p[idx[t + 2]]}));
    return a;
}
}  // namespace

TEST(Polygons, ConcaveShapesTriangulateToTheirArea) {
    Polygon2 star = eng::star_polygon({50, 50}, 40, 18);
    Polygon2 l_shape = {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}};
    // The point (5, 0) lies in the middle of a straight edge, so its corner has no area. It must
    // neither upset the triangulation nor make the shape count as concave.
    Polygon2 with_collinear = {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (const Polygon2& p : {star, l_shape, with_collinear}) {
        EXPECT_NEAR(triangulated_area(p), std::abs(eng::signed_area(p)), 1e-3f);
        // The same outline wound the other way must give the same area.
        Polygon2 reversed(p.rbegin(), p.rend());
        EXPECT_NEAR(triangulated_area(reversed), std::abs(eng::signed_area(p)), 1e-3f);
    }
    EXPECT_FALSE(eng::is_convex(star));
    EXPECT_TRUE(eng::is_convex(with_collinear));
    // Three points on one line enclose nothing: the result is no triangles, not a flat one.
    EXPECT_TRUE(eng::triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
}

TEST(Polygons, StarMinusARectangleKeepsExactlyTheRest) {
    Polygon2 star = eng::star_polygon({0, 0}, 10, 4.5f);
    float whole = std::abs(eng::signed_area(star));
    // Cut lines through the body, through the gap between two tips (the
    // part kept falls apart in two), at the edges and beyond.
    for (float cut : {-12.0f, -9.0f, -5.0f, 0.0f, 3.3f, 9.5f, 12.0f}) {
        // The rectangle spans 22 in height and 30 in width, more than the star, so it takes
        // everything to the right of x = cut. At -12 that is the whole star, at 12 nothing.
        eng::Rect2 away({cut, -11}, {30, 22});
        auto kept = eng::polygon_minus_rect(star, away);
        auto cut_off = eng::polygon_in_rect(star, away);
        // What is kept and what is cut off must add up to the whole, so no part is lost or counted
        // in both.
        EXPECT_NEAR(area_of(kept) + area_of(cut_off), whole, 1e-3f) << cut;
        for (const auto& piece : kept)
            for (glm::vec2 p : piece)
                EXPECT_LE(p.x, cut + 1e-4f);
    }
    EXPECT_TRUE(eng::polygon_minus_rect(star, {{-20, -20}, {40, 40}}).empty());
    // A hole in the middle: the ring around it remains.
    auto ring = eng::polygon_minus_rect({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {4, 4}});
    // area_of() adds absolute areas, so a hole returned as an outline of its own would give 116
    // here. The ring has to come back as solid pieces that sum to 84.
    EXPECT_NEAR(area_of(ring), 100.0f - 16.0f, 1e-3f);
}

class Themes : public UiFixture {};

TEST_F(Themes, OverridesThenOwnThenAncestorsThenLayerThenDefault) {
    auto layer_theme = std::make_shared<eng::Theme>();
    auto parent_theme = std::make_shared<eng::Theme>();
    auto own_theme = std::make_shared<eng::Theme>();
    auto ui_theme = std::make_shared<eng::Theme>();
    // Each font_color names its source by number, 1 for the layer up to 5 for the override, so the
    // value read back tells who answered.
    layer_theme->set_color("Button", "font_color", eng::rgb_hex(0x000001));
    layer_theme->set_constant("CheckBox", "h_separation", 14);
    parent_theme->set_color("Button", "font_color", eng::rgb_hex(0x000002));
    own_theme->set_color("Button", "font_color", eng::rgb_hex(0x000003));
    own_theme->set_color("Fancy", "font_color", eng::rgb_hex(0x000004));
    ui_theme->set_font_size("Button", "font_size", 31);
    ui->set_default_theme(ui_theme);
    layer->set_theme(layer_theme);
    auto* parent = layer->add<eng::Control>();
    auto* box = parent->add<eng::CheckBox>();

    // Only "Button" has this colour, so the check box finds it through its fallback type, in a
    // theme two levels up.
    EXPECT_EQ(box->get_color("font_color"), eng::rgb_hex(0x000001));
    // A check box falls back to what a button has.
    EXPECT_EQ(box->get_constant("h_separation"), 14);
    EXPECT_EQ(box->get_font_size(), 31);
    // Themes are attached nearer and nearer after the box has already been read, so a lookup must
    // not hold on to an earlier answer.
    parent->set_theme(parent_theme);
    EXPECT_EQ(box->get_color("font_color"), eng::rgb_hex(0x000002));
    box->set_theme(own_theme);
    EXPECT_EQ(box->get_color("font_color"), eng::rgb_hex(0x000003));
    // The box's own theme holds both types, and the variation is asked before "Button": 4 wins
    // over 3.
    box->set_theme_type_variation("Fancy");
    EXPECT_EQ(box->get_color("font_color"), eng::rgb_hex(0x000004));
    box->add_color_override("font_color", eng::rgb_hex(0x000005));
    EXPECT_EQ(box->get_color("font_color"), eng::rgb_hex(0x000005));
    // Dropping the overrides leaves the variation set, so the colour returns to 4 and not to 3.
    box->remove_overrides();
    EXPECT_EQ(box->get_color("font_color"), eng::rgb_hex(0x000004));
    // Nothing anywhere: the built-in look still gives a font.
    EXPECT_NE(box->get_font(), nullptr);
}

}  // namespace uitest
