// The HUD's text lines: the objective, the speed line, the weather word
// and the prompt.
#include "game/ui/hud_lines.h"

#include <gtest/gtest.h>

#include "hud_orders.h"

namespace game {
namespace {

// The target always carries an order, even for id 0. What sends a row to the story line is the
// missing target or the null HudOrder passed beside it.
GuideTarget order_target(const char* kind, int order) {
    return GuideTarget{
        .pos = {}, .label = "Пицца Марио", .kind = kind, .order = game::test::order_with_id(order)};
}

TEST(HudObjective, OrderTargetsShowTimeLeftOrLateAndTheFloorAtDoors) {
    // The copies below change one field each, so a differing line can be traced to that field. 75
    // seconds read as 1:15, and when late the word tells the sign, so the time itself has no
    // minus.
    HudOrder pizza = test::with_time(test::carried(7, "Пицца", "hot"), 75.0, 4);
    HudOrder late = pizza;
    late.time_left = -75.0;
    HudOrder ground = pizza;
    ground.floor = 0;
    HudOrder tenth = pizza;
    tenth.time_left = 9.9;  // whole seconds, never rounded up
    struct Case {
        const char* what;
        std::optional<GuideTarget> target;
        const HudOrder* order;
        const char* want;
    };
    // The order is on floor 4 in the restaurant rows too, but the floor appears only when the
    // target is a door. Floor 0 is left out even there.
    const Case cases[] = {
        {"75 s left, at the restaurant", order_target("restaurant", 7), &pizza,
         "» Пицца Марио · осталось 1:15"},
        {"75 s late", order_target("restaurant", 7), &late, "» Пицца Марио · опоздание 1:15"},
        {"at a door on floor 4", order_target("door", 7), &pizza,
         "» Пицца Марио · осталось 1:15 · этаж 4"},
        {"at a door on the ground floor", order_target("door", 7), &ground,
         "» Пицца Марио · осталось 1:15"},
        {"under ten seconds", order_target("door", 7), &tenth,
         "» Пицца Марио · осталось 0:09 · этаж 4"},
        {"a target with no order: the story", order_target("mentor", 0), nullptr, "Найди Михалыча"},
        {"an order no longer known: the story", order_target("door", 7), nullptr, "Найди Михалыча"},
        {"no target: the story", std::nullopt, nullptr, "Найди Михалыча"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hud_objective(c.target, c.order, "Найди Михалыча"), c.want) << c.what;
}

// Metres a second times 3.6, with the fraction cut off: 5 gives 18, while 4.99 gives 17.96 and
// reads 17. Going backwards, -2.5 gives 9.
TEST(HudSpeedLine, KilometresAnHourCutToWholeWithTheFlatTyre) {
    EXPECT_EQ(hud_speed_line(5.0f, true), "18 км/ч  · прокол!");
    EXPECT_EQ(hud_speed_line(5.0f, false), "18 км/ч");
    EXPECT_EQ(hud_speed_line(4.99f, false), "17 км/ч");
    EXPECT_EQ(hud_speed_line(0.0f, false), "0 км/ч");
    // Backing up reads as a speed, not a minus sign.
    EXPECT_EQ(hud_speed_line(-2.5f, false), "9 км/ч");
}

// The arguments are rain, heat, night and, optionally, snow. Each word needs its value to be high
// enough: rain shows at 0.5 but not at 0.4, and heat at 0.6 but not at 0.5, where night takes
// over. The exact limits between those values are not pinned here.
TEST(HudWeatherWord, RainBeforeHeatBeforeNight) {
    EXPECT_EQ(hud_weather_word(0.5f, 0.9f, true), "дождь");
    EXPECT_EQ(hud_weather_word(0.4f, 0.6f, true), "жара");
    EXPECT_EQ(hud_weather_word(0.0f, 0.5f, true), "ночь");
    EXPECT_EQ(hud_weather_word(0.0f, 0.0f, false), "");
    // Snow outranks heat and night, rain outranks snow (sleet reads as rain).
    EXPECT_EQ(hud_weather_word(0.0f, 0.9f, true, 1.0f), "снег");
    // Snow at full strength still yields to rain at 0.5, while snow at 0.3 alone gives no word at
    // all.
    EXPECT_EQ(hud_weather_word(0.5f, 0.0f, false, 1.0f), "дождь");
    EXPECT_EQ(hud_weather_word(0.0f, 0.0f, false, 0.3f), "");
}

// The key comes from the focus's kind, not its text: a vehicle is mounted with F, a counter
// answers to E. On touch there is no key to name, so the text stands alone.
TEST(HudPrompt, KeyLetterByFocusAndTextAloneOnTouch) {
    Focus counter{.kind = "counter", .text = "Забрать заказ", .cb = {}};
    Focus bike{.kind = "vehicle", .text = "Сесть на велосипед", .cb = {}};
    EXPECT_EQ(hud_prompt(counter, false), "Нажми E — Забрать заказ");
    EXPECT_EQ(hud_prompt(bike, false), "Нажми F — Сесть на велосипед");
    EXPECT_EQ(hud_prompt(counter, true), "Забрать заказ");
}

}  // namespace
}  // namespace game
