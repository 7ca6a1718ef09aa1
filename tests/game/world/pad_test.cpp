// Keyboard and pad on the play scene's screens: every screen that opens
// focuses its first useful control, so a player without a pointer can use
// it; the profile's bag button.
#include <gtest/gtest.h>

#include "game/core/game.h"
#include "game/orders/orders.h"
#include "ui_scene.h"

namespace game::test {
namespace {

using Pad = UiScene;

eng::Button* focused_button(const eng::UiSystem& ui) {
    return dynamic_cast<eng::Button*>(ui.focus_owner());
}

TEST_F(Pad, APadOnlyPlayerAcceptsAnOfferFromThePhone) {
    build();
    world->offers_allowed = false;
    OrderPtr order = new_order(false);
    ASSERT_TRUE(order);
    press("phone");
    run(TICK);
    ASSERT_EQ(world->screens->top_name(), "phone");
    eng::Button* f = focused_button(*ui);
    ASSERT_TRUE(f && on_top(f));
    EXPECT_EQ(f->text(), "Принять");
    tap("ui_accept");
    EXPECT_EQ(world->orders->active.size(), 1u);
    run(TICK);
    // The active page starts on its own tab: accepting again cancels nothing.
    ASSERT_EQ(world->screens->phone_tab(), "active");
    f = focused_button(*ui);
    ASSERT_TRUE(f && on_top(f));
    EXPECT_EQ(f->text(), "Мои");
    tap("ui_accept");
    run(TICK);
    EXPECT_EQ(world->orders->active.size(), 1u);
}

TEST_F(Pad, EveryScreenFocusesAUsableControlWhenItOpensAndWhenTheOneAboveCloses) {
    Game::get().state["money"] = 500.0;
    build();
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* want;  // the focused button's text, "" for any usable one
    };
    Screens& s = *world->screens;
    const Case cases[] = {
        {"phone, no offers", [&] { s.open_phone("orders"); }, "Заказы"},
        {"phone profile", [&] { s.open_phone("profile"); }, "Профиль"},
        {"kiosk", [&] { s.open_kiosk(); }, ""},
        {"cafe", [&] { s.open_cafe(); }, ""},
        {"garage", [&] { s.open_garage(); }, ""},
        {"pause", [&] { s.open_pause(); }, "Продолжить"},
        {"settings", [&] { s.open_settings(); }, ""},
    };
    world->offers_allowed = false;
    for (const Case& c : cases) {
        s.close_all();
        run(TICK);
        c.open();
        run(TICK);
        eng::Control* f = ui->focus_owner();
        ASSERT_TRUE(on_top(f)) << c.what;
        auto* b = dynamic_cast<eng::Button*>(f);
        if (b) {
            EXPECT_FALSE(b->is_disabled()) << c.what;
        }
        if (*c.want) {
            ASSERT_NE(b, nullptr) << c.what;
            EXPECT_EQ(b->text(), c.want) << c.what;
        }
    }
    // The settings closed over the pause menu: the pause menu has the focus.
    s.close_all();
    s.open_pause();
    s.open_settings();
    run(TICK);
    s.close_top();
    run(TICK);
    ASSERT_EQ(s.top_name(), "pause");
    eng::Button* b = focused_button(*ui);
    ASSERT_TRUE(b && on_top(b));
    EXPECT_EQ(b->text(), "Продолжить");
}

TEST_F(Pad, TheProfilesBagButtonClosesThePhoneAndOpensTheBag) {
    build();
    Game::get().state["items"]["snack"] = 2;
    world->screens->open_phone("profile");
    eng::Button* use = button("Использовать предмет (X)");
    ASSERT_NE(use, nullptr);
    use->pressed.emit();
    EXPECT_EQ(opened("phone"), 0);
    ASSERT_FALSE(world->screens->stack.empty());
    EXPECT_NE(button("Перекус (2) — сытость"), nullptr);
}

}  // namespace
}  // namespace game::test
