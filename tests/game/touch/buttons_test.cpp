// The round buttons: what each sends, taps against the hold, the blunt
// finger's slack, and the window's scale.
#include <gtest/gtest.h>

#include "game/ui/touch_stick.h"
#include "game/ui/ui_kit.h"
#include "touch_scene.h"

namespace game::test {
namespace {

class TouchButtons : public TouchScene {};

TEST_F(TouchButtons, EachTapButtonSendsItsActionForOneFrame) {
    build_touch();
    for (const char* id : {"interact", "mount", "bell", "item", "call", "lock"}) {
        SCOPED_TRACE(id);
        const TouchButton* b = touch_button(id);
        sent.clear();
        EXPECT_TRUE(tap_button(id));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], b->sends);
        EXPECT_TRUE(pressed(std::string(b->sends).c_str()));
        tree.frame(TICK);
        EXPECT_FALSE(pressed(std::string(b->sends).c_str())) << "released at the end of the frame";
        EXPECT_TRUE(up(5));
        world->screens->close_all();  // the bag may have opened its menu
        tree.frame(TICK);
    }
}

TEST_F(TouchButtons, BrakeIsHeldUntilTheFingerLifts) {
    build_touch();
    tap_button("brake");
    run(0.5);
    EXPECT_TRUE(pressed("brake"));
    EXPECT_TRUE(touch->held().contains(5));
    up(5);
    EXPECT_FALSE(pressed("brake"));
    EXPECT_TRUE(touch->held().empty());
}

TEST_F(TouchButtons, PhoneAndMenuOpenTheirScreensAndLetGoOfEverything) {
    build_touch();
    down(0, {300, 600});
    drag(0, {300, 500});
    tap_button("phone", 1);
    EXPECT_EQ(world->screens->top_name(), "phone");
    EXPECT_FALSE(touch->stick().held());
    EXPECT_FALSE(pressed("move_forward"));
    EXPECT_TRUE(touch->held().empty());
    up(1);
    up(0);

    world->screens->close_all();
    tap_button("menu", 2);
    EXPECT_EQ(world->screens->top_name(), "pause");
    EXPECT_TRUE(tree.is_paused());
}

TEST_F(TouchButtons, AFingerJustOutsideTheDiscStillHitsIt) {
    build_touch();
    const TouchButton* mount = touch_button("mount");
    glm::vec2 c = mount->centre(WINDOW);
    EXPECT_EQ(touch_button_at(c + glm::vec2(0, mount->radius * 1.11f), WINDOW), mount);
    EXPECT_EQ(touch_button_at(c + glm::vec2(0, mount->radius * 1.14f), WINDOW), nullptr);
    // Missing a button at the right turns the camera instead.
    down(0, c + glm::vec2(0, mount->radius * 1.14f));
    EXPECT_TRUE(touch->held().empty());
    EXPECT_EQ(touch->look_finger(), 0);
}

TEST_F(TouchButtons, NoTwoButtonsReachOverEachOther) {
    // So the table's order never has to decide, at any window shape.
    for (glm::vec2 window : {WINDOW, glm::vec2(2000, 900), glm::vec2(1600, 1200)}) {
        const auto& all = touch_buttons();
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                EXPECT_GT(glm::distance(all[i].centre(window), all[j].centre(window)),
                          (all[i].radius + all[j].radius) * 1.12f)
                    << all[i].id << " and " << all[j].id;
    }
}

TEST_F(TouchButtons, TouchesAreReadInTheInterfacesUnitsOnASmallerWindow) {
    build_touch({1280, 720});
    ASSERT_FLOAT_EQ(touch->scale(), 0.8f);
    tap_button("interact");  // at its 1600 x 900 place, sent as window pixels
    EXPECT_EQ(sent, std::vector<std::string>{"interact"});
    up(5);
    down(0, {300, 600});
    drag(0, {300, 545});
    EXPECT_NEAR(strength("move_forward"), 0.5f, 1e-3f) << "55 interface pixels are half a push";
}

// A phone held upright (390 x 844 CSS pixels at three device pixels each):
// the controls switch to their narrow design, so every button is at least
// 44 CSS pixels across and the stick, the buttons and the top row keep
// clear of each other.
TEST_F(TouchButtons, UprightPhoneKeepsButtonsLargeAndApart) {
    const float ratio = 3.0f;
    build_touch(glm::vec2(390.0f, 844.0f) * ratio);
    glm::vec2 size = touch->size();
    EXPECT_FLOAT_EQ(size.x, TouchControls::PORTRAIT_DESIGN_SIZE.x);
    const float css_per_unit = touch->scale() / ratio;
    glm::vec2 rest{TouchStick::REST_FROM_BOTTOM_LEFT.x,
                   size.y - TouchStick::REST_FROM_BOTTOM_LEFT.y};
    const auto& all = touch_buttons();
    for (const TouchButton& b : all) {
        SCOPED_TRACE(std::string(b.id));
        EXPECT_GE(2.0f * b.radius * css_per_unit, 44.0f);
        glm::vec2 c = b.centre(size);
        EXPECT_GE(c.x - b.radius, 0.0f);
        EXPECT_LE(c.x + b.radius, size.x);
        EXPECT_GT(glm::distance(c, rest), b.radius + TouchStick::STICK_R) << "clear of the stick";
    }
    // Sideways the wide design stands, as on any landscape screen.
    touch->set_viewport(glm::vec2(844.0f, 390.0f) * ratio);
    EXPECT_FLOAT_EQ(touch->size().y, UiKit::DESIGN_SIZE.y);
}

}  // namespace
}  // namespace game::test
