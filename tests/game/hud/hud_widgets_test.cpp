// The HUD's parts on their own: toasts, the banner, the order cards and
// their signature, and the minimap's geometry.
#include <gtest/gtest.h>

#include <functional>

#include "engine/gfx/image.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/ui/hud_banner.h"
#include "game/ui/hud_style.h"
#include "game/ui/minimap.h"
#include "game/ui/order_card.h"
#include "game/ui/toast_list.h"
#include "game/ui/ui_kit.h"
#include "hud_orders.h"

namespace game {
namespace {

using test::at_kitchen;
using test::carried;

// Every label text under a control, in tree order.
std::vector<std::string> texts_under(const eng::Node& n) {
    // Invisible labels are collected too, since only the type is checked, so a text that a test
    // wants absent must belong to no label at all. The walker is a std::function because it calls
    // itself.
    std::vector<std::string> out;
    std::function<void(const eng::Node&)> walk = [&](const eng::Node& at) {
        if (auto* l = dynamic_cast<const eng::Label*>(&at)) out.push_back(l->text());
        for (const auto& c : at.children())
            walk(*c);
    };
    walk(n);
    return out;
}

// The bar in the same row as the label with that text, if any.
const eng::ProgressBar* bar_beside(const eng::Node& card, const std::string& name) {
    const eng::ProgressBar* found = nullptr;
    std::function<void(const eng::Node&)> walk = [&](const eng::Node& at) {
        // A label and a bar make a row only as direct children of one node, so both locals start
        // afresh at each node. The result is set after the children are walked: the last match
        // wins, and null comes back when no row fits.
        bool named = false;
        const eng::ProgressBar* bar = nullptr;
        for (const auto& c : at.children()) {
            if (auto* l = dynamic_cast<const eng::Label*>(c.get()); l && l->text() == name)
                named = true;
            if (auto* b = dynamic_cast<const eng::ProgressBar*>(c.get())) bar = b;
            walk(*c);
        }
        if (named && bar) found = bar;
    };
    walk(card);
    return found;
}

// Compares whole strings, so a label that merely contains the text does not match.
bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(ToastList, AFourthToastDropsTheOldestAtOnceAndEachFadesAfterItsTime) {
    ToastList list;
    list.push("один", 10.0f);
    list.push("два", 1.0f);
    list.push("три", 2.5f);
    // The list holds three, so this push removes "один" at once although it has the longest time
    // left: age decides.
    list.push("четыре", 2.5f);
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"два", "три", "четыре"}));
    EXPECT_EQ(list.child_count(), 3u);

    list.tick(1.0);  // "два" has had its second: the fade starts
    EXPECT_FLOAT_EQ(list.opacity(0), 1.0f);
    // The fade takes 0.4 s, so 0.2 s into it the opacity is 1 - 0.2 / 0.4 = 0.5. "два" therefore
    // goes at 1.0 + 0.4 = 1.4 s and the two 2.5 s toasts at 2.9 s; the later ticks step just past
    // those times.
    list.tick(0.2);
    EXPECT_NEAR(list.opacity(0), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(list.opacity(1), 1.0f);
    list.tick(0.21);  // 1.41 s: "два" is gone, the newer ones stay
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"три", "четыре"}));
    list.tick(1.5);  // 2.91 s: both are gone
    EXPECT_EQ(list.count(), 0u);
    EXPECT_EQ(list.child_count(), 0u);
}

TEST(ToastList, AShortToastAfterALongOneGoesFirst) {
    ToastList list;
    list.push("долгий", 5.0f);
    list.push("короткий", 0.5f);
    // With its fade the short toast needs 0.5 + 0.4 = 0.9 s and is gone after this tick, while the
    // older one has four seconds to go. Each toast runs on its own clock, so removal cannot just
    // take the front of the list.
    list.tick(1.0);
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"долгий"}));
}

TEST(HudBanner, ASecondBannerRestartsTheTime) {
    HudBanner banner;
    EXPECT_FALSE(banner.is_visible());
    banner.show("Первый", "текст");
    banner.tick(2.0);
    banner.show("Второй", "другой текст");
    EXPECT_EQ(banner.title(), "Второй");
    EXPECT_EQ(banner.text(), "другой текст");
    // Were the first banner's time still running, 6.4 s would have hidden it. The two ticks put
    // the end between 4.4 and 4.51 s after the latest show().
    banner.tick(4.4);  // 6.4 s after the first, 4.4 after the second
    EXPECT_TRUE(banner.is_visible());
    banner.tick(0.11);
    EXPECT_FALSE(banner.is_visible());
}

// Numbers are cut, not rounded: 12.7 wet reads 12% and 3.7 s of cooking reads 3 s, while at 0.5 s
// the card already calls the food ready. The wet line needs more than 10, so exactly 10.0 shows
// none.
TEST(OrderCard, CarriedFoodShowsItsRowsByKind) {
    struct Case {
        const char* what;
        HudOrder order;
        std::vector<std::string> shown, hidden;
    };
    const Case cases[] = {
        {"a cake: no temperature row",
         carried(1, "Торт", "fragile", 80, 50),
         {"Торт · в сумке", "Целость"},
         {"Горячее", "Холод"}},
        {"a hot pizza",
         carried(1, "Пицца", "hot", 90, 70),
         {"Пицца · в сумке", "Целость", "Горячее"},
         {"Холод"}},
        {"ice cream, wet",
         carried(1, "Пломбир", "frozen", 100, 100, 12.7),
         {"Холод", "Промокло: 12%"},
         {"Горячее"}},
        {"barely damp: no wet line",
         carried(1, "Суп", "drink_hot", 100, 100, 10.0),
         {"Горячее"},
         {"Промокло: 10%"}},
        {"still cooking",
         at_kitchen(1, "Шаурма", "waiting", 3.7),
         {"Шаурма · готовится", "Кухня: ещё 3 с"},
         {"Целость"}},
        {"cooked", at_kitchen(1, "Шаурма", "waiting", 0.5), {"Готово, забирай!"}, {}},
        {"on the way to the restaurant",
         at_kitchen(1, "Бургер", "to_restaurant", 40.0),
         {"Бургер · едем в ресторан", "Кухня: ещё 40 с"},
         {"Целость"}},
    };
    for (const Case& c : cases) {
        OrderCard card(c.order);
        std::vector<std::string> t = texts_under(card);
        for (const std::string& s : c.shown)
            EXPECT_TRUE(has(t, s)) << c.what << ": " << s;
        for (const std::string& s : c.hidden)
            EXPECT_FALSE(has(t, s)) << c.what << ": " << s;
    }
}

// One point decides the colour of the condition bar: 61 is still mint, 60 is coral. The
// temperature bar takes its colour from the kind of food instead. Bars hold fractions, so 61
// becomes 0.61.
TEST(OrderCard, BarsFollowTheFoodAndTurnCoralWhenDamaged) {
    OrderCard pizza(carried(1, "Пицца", "hot", 61, 70));
    const eng::ProgressBar* whole = bar_beside(pizza, "Целость");
    const eng::ProgressBar* hot = bar_beside(pizza, "Горячее");
    ASSERT_TRUE(whole && hot);
    EXPECT_NEAR(whole->value(), 0.61, 1e-9);
    EXPECT_NEAR(hot->value(), 0.70, 1e-9);
    EXPECT_EQ(whole->get_style("fill")->bg, UiKit::MINT);
    EXPECT_EQ(hot->get_style("fill")->bg, hud_style::HOT);
    OrderCard dented(carried(1, "Пицца", "cold", 60));
    EXPECT_EQ(bar_beside(dented, "Целость")->get_style("fill")->bg, UiKit::CORAL);
    EXPECT_EQ(bar_beside(dented, "Холод")->get_style("fill")->bg, hud_style::COLD);
}

// The signature decides when cards are rebuilt, so it ignores changes too small to matter on a
// card. Condition and temperature count in steps of four: 99 and 96.5 fall in step 24, 95.9 in
// step 23; 80 and 81 are step 20, 79 is step 19. Cooking counts in whole seconds, and wetness
// moves it here on passing 10, where the wet line appears.
TEST(HudOrderSignature, MovesOnlyOnCoarseSteps) {
    HudOrder base = carried(1, "Пицца", "hot", 99, 80, 3);
    std::string sig = hud_order_signature({base});
    auto moved = [&](std::function<void(HudOrder&)> change) {
        HudOrder o = base;
        change(o);
        return hud_order_signature({o}) != sig;
    };
    EXPECT_FALSE(moved([](HudOrder& o) { o.condition = 96.5; }));  // same 4-point step
    EXPECT_TRUE(moved([](HudOrder& o) { o.condition = 95.9; }));
    EXPECT_FALSE(moved([](HudOrder& o) { o.temp = 81; }));
    EXPECT_TRUE(moved([](HudOrder& o) { o.temp = 79; }));
    EXPECT_FALSE(moved([](HudOrder& o) { o.wet = 10; }));
    EXPECT_TRUE(moved([](HudOrder& o) { o.wet = 10.5; }));
    EXPECT_FALSE(moved([](HudOrder& o) { o.time_left -= 30; }));  // the objective's, not the card's
    EXPECT_TRUE(moved([](HudOrder& o) { o.state = "waiting"; }));
    HudOrder cooking = base;
    cooking.cook_left = 5.9;
    std::string cook_sig = hud_order_signature({cooking});
    cooking.cook_left = 5.1;
    EXPECT_EQ(hud_order_signature({cooking}), cook_sig);
    cooking.cook_left = 4.9;
    EXPECT_NE(hud_order_signature({cooking}), cook_sig);
    // The number of orders counts too, even when the second is identical to the first.
    EXPECT_NE(hud_order_signature({base, base}), sig);
}

class MinimapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // 400 x 200 picture pixels over 800 x 400 m from (-100, -50): 0.5 px a metre.
        map.set_map(std::make_shared<eng::Image>(400, 200), {-100.0f, -50.0f}, {800.0f, 400.0f});
        map.show({.courier = {20.0f, 30.0f}, .heading = 0.0f, .route = nullptr, .target = {}});
    }
    Minimap map;
};

// 216 px for 110 m is about 1.96 px a metre, and the middle of the view is 8 + 216 / 2 = 116. So
// 55 m comes to 108 px, half the view.
TEST_F(MinimapTest, TheViewIs110MetresAroundTheCourierNorthUp) {
    ASSERT_TRUE(map.has_map());
    eng::Rect2 v = map.view_rect();
    EXPECT_EQ(v.pos, glm::vec2(8.0f));
    EXPECT_EQ(v.size, glm::vec2(216.0f));
    glm::vec2 c = map.to_view({20.0f, 30.0f});
    EXPECT_NEAR(c.x, 116.0f, 1e-3f);
    EXPECT_NEAR(c.y, 116.0f, 1e-3f);
    // 55 m east is the right edge; 55 m north (-z) the top.
    EXPECT_NEAR(map.to_view({75.0f, 30.0f}).x, 224.0f, 1e-3f);
    EXPECT_NEAR(map.to_view({20.0f, -25.0f}).y, 8.0f, 1e-3f);
}

TEST_F(MinimapTest, AFarTargetSitsOnTheEdgeInItsDirection) {
    // Near: the dot is where the target is.
    glm::vec2 near = map.target_dot({30.0f, 40.0f});
    EXPECT_EQ(near, map.to_view({30.0f, 40.0f}));
    // Both axes shrink by one factor, which keeps the direction. In the third case 1000 m east and
    // 500 m south must fit into 102 px, so they become 102 and 51, giving 218 and 167. Clamping
    // each axis alone would give 218 for both.
    struct Case {
        glm::vec2 target;
        glm::vec2 want;  // in the view's pixels
    };
    // The view's room for the dot: 116 +- (108 - 6).
    const Case cases[] = {
        {{1020.0f, 30.0f}, {218.0f, 116.0f}},   // 1 km east
        {{20.0f, -970.0f}, {116.0f, 14.0f}},    // 1 km north
        {{1020.0f, 530.0f}, {218.0f, 167.0f}},  // east and half as far south
        {{-980.0f, -970.0f}, {14.0f, 14.0f}},   // north-west corner
    };
    for (const Case& c : cases) {
        glm::vec2 dot = map.target_dot(c.target);
        EXPECT_NEAR(dot.x, c.want.x, 1e-2f) << c.target.x << "," << c.target.y;
        EXPECT_NEAR(dot.y, c.want.y, 1e-2f) << c.target.x << "," << c.target.y;
    }
}

TEST(Minimap, WithoutAPictureItHasNoMap) {
    Minimap map;
    map.set_map(nullptr, {0, 0}, {100, 100});
    EXPECT_FALSE(map.has_map());
    map.set_map(std::make_shared<eng::Image>(10, 10), {0, 0}, {0, 100});  // no area
    EXPECT_FALSE(map.has_map());
}

}  // namespace
}  // namespace game
