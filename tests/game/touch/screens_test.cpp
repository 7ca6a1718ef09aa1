// The controls behind the screens: letting go when one opens, hiding, the
// phone button that stays over the phone, and no layer without touch.
#include <gtest/gtest.h>

#include "touch_scene.h"

namespace game::test {
namespace {

class TouchScreens : public TouchScene {
  protected:
    // A brake held, the stick pushed and the camera turning.
    void hold_everything() {
        tap_button("brake", 3);
        down(0, {300, 600});
        drag(0, {300, 480});
        down(1, {1000, 450});
        ASSERT_TRUE(pressed("brake"));
        ASSERT_TRUE(pressed("sprint") || pressed("move_forward"));
    }
    void expect_let_go() {
        for (const char* a : {"brake", "move_forward", "sprint"})
            EXPECT_FALSE(pressed(a)) << a;
        EXPECT_FALSE(touch->stick().held());
        EXPECT_EQ(touch->look_finger(), -1);
        EXPECT_TRUE(touch->held().empty());
    }
};

TEST_F(TouchScreens, AScreenOpeningLetsGoOfEverythingAtOnce) {
    build_touch();
    hold_everything();
    world->dialog("Прохожий", "Привет!", {{"Пока", [] {}}});
    expect_let_go();
    // The fingers that were held lift without doing anything.
    EXPECT_TRUE(up(0));
    EXPECT_TRUE(up(1));
    EXPECT_TRUE(up(3));
    expect_let_go();
}

TEST_F(TouchScreens, APausingScreenLetsGoToo) {
    build_touch();
    hold_everything();
    world->screens->open_pause();
    tree.frame(TICK);
    EXPECT_TRUE(touch->blocked());
    expect_let_go();
    EXPECT_FALSE(touch->shown());
}

TEST_F(TouchScreens, BehindAScreenTheControlsHideAndLetTouchesThrough) {
    build_touch();
    tree.frame(TICK);
    EXPECT_TRUE(touch->shown());
    world->dialog("Прохожий", "Привет!", {{"Пока", [] {}}});
    tree.frame(TICK);
    EXPECT_FALSE(touch->shown());
    sent.clear();
    EXPECT_FALSE(down(0, {300, 600})) << "the dialog gets the touch";
    EXPECT_FALSE(tap_button("interact", 1));
    EXPECT_FALSE(tap_button("phone", 2));
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(touch->stick().held());
    EXPECT_EQ(world->screens->top_name(), "dialog");
    up(0);
    up(1);
    up(2);

    world->screens->close_all();
    tree.frame(TICK);
    EXPECT_TRUE(touch->shown());
    EXPECT_TRUE(down(0, {300, 600}));
}

TEST_F(TouchScreens, OverThePhoneOnlyItsButtonStaysAndClosesIt) {
    build_touch();
    world->open_phone();
    ASSERT_EQ(world->screens->top_name(), "phone");
    tree.frame(TICK);
    EXPECT_TRUE(touch->blocked());
    EXPECT_TRUE(touch->shown());
    sent.clear();
    EXPECT_FALSE(down(0, {300, 600}));
    EXPECT_FALSE(tap_button("menu", 1));
    EXPECT_FALSE(touch->stick().held());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(world->screens->top_name(), "phone");

    // Its usual place is over the phone's right column: a tap there is the
    // phone's; the toggle waits left of the phone, clear of its frame.
    EXPECT_FALSE(tap_button("phone", 3));
    EXPECT_EQ(world->screens->top_name(), "phone");
    up(3);
    glm::vec2 toggle = touch->phone_toggle();
    const float reach = touch_button("phone")->radius * 1.12f;
    EXPECT_LT(toggle.x + reach, WINDOW.x - world->screens->phone_reach_from_right());
    EXPECT_TRUE(down(2, toggle));
    EXPECT_TRUE(world->screens->free());
    EXPECT_TRUE(up(2)) << "its lift goes nowhere else";
    tree.frame(TICK);
    EXPECT_FALSE(touch->blocked());
}

TEST_F(TouchScreens, ThePhoneUnderADialogIsHiddenWithTheRest) {
    build_touch();
    world->open_phone();
    world->dialog("Прохожий", "Привет!", {{"Пока", [] {}}});
    tree.frame(TICK);
    EXPECT_FALSE(touch->shown());
    EXPECT_FALSE(tap_button("phone"));
    EXPECT_EQ(opened("phone"), 1);
}

TEST_F(TouchScreens, WithoutTouchControlsThereIsNoLayer) {
    Game::get().settings.touch = "off";
    build();
    EXPECT_EQ(world->touch, nullptr);
    world->dialog("Прохожий", "Привет!", {{"Пока", [] {}}});  // the stack copes without it
    EXPECT_EQ(world->screens->top_name(), "dialog");
}

}  // namespace
}  // namespace game::test
