// Stars and coins: the fill of each star of a rating row, and what a star
// of a given fill actually paints gold.
#include "game/ui/icon.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/ui/canvas.h"
#include "game/ui/ui_kit.h"

namespace {

using game::Icon;

std::vector<float> fills(const eng::Control* row) {
    std::vector<float> out;
    for (const auto& c : row->children())
        out.push_back(static_cast<const Icon*>(c.get())->fill());
    return out;
}

TEST(IconStars, EachStarTakesItsShareOfTheRating) {
    struct Case {
        double rating;
        std::vector<float> fills;
    };
    const Case cases[] = {
        {3.5, {1, 1, 1, 0.5f, 0}}, {0.0, {0, 0, 0, 0, 0}},  {5.0, {1, 1, 1, 1, 1}},
        {7.2, {1, 1, 1, 1, 1}},    {-2.0, {0, 0, 0, 0, 0}}, {4.25, {1, 1, 1, 1, 0.25f}},
    };
    eng::Control parent;
    for (const Case& c : cases) {
        eng::HBoxContainer* row = Icon::stars(&parent, c.rating, 22);
        EXPECT_EQ(fills(row), c.fills) << c.rating;
        EXPECT_EQ(row->separation(), 1.0f);
        EXPECT_EQ(row->mouse_filter(), eng::MouseFilter::Ignore);
        auto* star = static_cast<Icon*>(row->child(0));
        EXPECT_EQ(star->custom_minimum_size(), glm::vec2(22, 22));
        EXPECT_EQ(star->mouse_filter(), eng::MouseFilter::Ignore);
    }
}

TEST(IconStars, SetStarsMovesOnlyStarsThatChangedEnough) {
    eng::Control parent;
    eng::HBoxContainer* row = Icon::stars(&parent, 4.0);
    Icon::set_stars(row, 3.995);  // within 0.01 of the shown fill: untouched
    EXPECT_EQ(fills(row), (std::vector<float>{1, 1, 1, 1, 0}));
    Icon::set_stars(row, 2.5);
    EXPECT_EQ(fills(row), (std::vector<float>{1, 1, 0.5f, 0, 0}));
}

// Triangles of one colour drawn by a star of that fill, as screen points.
std::vector<glm::vec2> painted(float fill, eng::Color colour) {
    Icon star("star", fill);
    star.set_rect(eng::Rect2({0, 0}, {40, 40}));
    eng::DrawList list;
    eng::Canvas canvas(list);
    star.draw(canvas);
    std::vector<glm::vec2> pts;
    for (const auto& v : list.vertices)
        if (glm::all(glm::lessThan(glm::abs(v.color - colour), glm::vec4(0.002f))))
            pts.push_back(v.pos);
    return pts;
}

TEST(IconStars, GoldCoversTheFilledPartOnly) {
    EXPECT_TRUE(painted(0.005f, Icon::GOLD).empty());
    EXPECT_FALSE(painted(0.005f, Icon::STAR_EMPTY).empty());
    // 0.995 is drawn as a whole star: the same gold as a full one.
    EXPECT_EQ(painted(0.995f, Icon::GOLD).size(), painted(1.0f, Icon::GOLD).size());
    for (float f : {0.25f, 0.5f, 0.8f}) {
        auto gold = painted(f, Icon::GOLD);
        ASSERT_FALSE(gold.empty()) << f;
        const float cut = 40.0f * f;  // c.x - r + 2 r f, with c.x = r = 20
        float right = -1e9f;
        for (glm::vec2 p : gold)
            right = std::max(right, p.x);
        EXPECT_LE(right, cut + 0.01f) << f;
        EXPECT_GT(right, cut - 3.0f) << f;
    }
    // The ink outline is drawn last, over the gold.
    Icon star("star", 1.0f);
    star.set_rect(eng::Rect2({0, 0}, {40, 40}));
    eng::DrawList list;
    eng::Canvas canvas(list);
    star.draw(canvas);
    ASSERT_FALSE(list.vertices.empty());
    EXPECT_EQ(glm::vec3(list.vertices.back().color), glm::vec3(game::UiKit::INK));
}

TEST(IconCoin, ThreeDiscsInkFaceAndCentre) {
    Icon coin("coin");
    coin.set_rect(eng::Rect2({0, 0}, {30, 30}));
    eng::DrawList list;
    eng::Canvas canvas(list);
    coin.draw(canvas);
    auto reach = [&](eng::Color c) {
        float r = 0;
        for (const auto& v : list.vertices)
            if (v.color == c) r = std::max(r, glm::distance(v.pos, glm::vec2(15, 15)));
        return r;
    };
    EXPECT_NEAR(reach(game::UiKit::INK), 15.0f, 0.6f);
    EXPECT_NEAR(reach(Icon::COIN_FACE), 12.5f, 0.6f);
    EXPECT_NEAR(reach(Icon::COIN_CENTRE), 0.55f * 15.0f, 0.6f);
}

}  // namespace
