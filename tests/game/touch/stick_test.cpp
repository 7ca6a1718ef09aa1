// The floating stick: where it appears, its dead zone, strength, sprint and
// trailing, the move actions it presses, and the courier walking on it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/ui/touch_stick.h"
#include "touch_scene.h"

namespace game::test {
namespace {

TEST(TouchStickGeometry, PushSprintAndTrailFollowTheFingersDistance) {
    struct Case {
        glm::vec2 offset;
        glm::vec2 push;
        bool sprinting;
        float origin_moved;  // how far the centre was pulled along
    };
    const Case cases[] = {
        {{0, -10}, {0, 0}, false, 0},             // inside the 13.2 px dead zone
        {{0, -14}, {0, -14 / 110.0f}, false, 0},  // just past it
        {{55, 0}, {0.5f, 0}, false, 0},
        {{-110, 0}, {-1, 0}, false, 0},
        {{0, 143}, {0, 1}, false, 0},  // at the sprint distance, not past it
        {{0, 144}, {0, 1}, true, 0},
        {{-178, 0}, {-1, 0}, true, 0},
        {{300, 0}, {1, 0}, true, 300 - 178.75f},
        {{66, 88}, {0.6f, 0.8f}, false, 0},  // a full push on a slant
    };
    for (const Case& c : cases) {
        TouchStick stick;
        glm::vec2 start{300, 600};
        stick.grab(0, start);
        stick.move(start + c.offset);
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
        EXPECT_NEAR(stick.push().x, c.push.x, 1e-4f);
        EXPECT_NEAR(stick.push().y, c.push.y, 1e-4f);
        EXPECT_EQ(stick.sprinting(), c.sprinting);
        EXPECT_NEAR(glm::distance(stick.origin(), start), c.origin_moved, 1e-3f);
        EXPECT_LE(glm::distance(stick.knob(), stick.origin()), TouchStick::STICK_R + 1e-3f);
    }
}

TEST(TouchStickGeometry, LettingGoStopsEverything) {
    TouchStick stick;
    stick.grab(3, {300, 600});
    stick.move({300, 300});
    ASSERT_TRUE(stick.sprinting());
    stick.drop();
    EXPECT_FALSE(stick.held());
    EXPECT_FALSE(stick.sprinting());
    EXPECT_EQ(stick.push(), glm::vec2(0.0f));
}

class TouchStickPlay : public TouchScene {};

TEST_F(TouchStickPlay, AppearsWhereTheFingerLandsAndPressesTheMoveActions) {
    build_touch();
    EXPECT_TRUE(down(0, {400, 500}));
    ASSERT_TRUE(touch->stick().held());
    EXPECT_EQ(touch->stick().origin(), glm::vec2(400, 500));
    EXPECT_FALSE(pressed("move_forward")) << "a finger that has not moved gives nothing";

    drag(0, {400 - 55, 500 - 88});  // half left, 0.8 up
    EXPECT_NEAR(strength("move_left"), 0.5f, 1e-3f);
    EXPECT_NEAR(strength("move_forward"), 0.8f, 1e-3f);
    EXPECT_FALSE(pressed("move_right"));
    EXPECT_FALSE(pressed("move_back"));
    EXPECT_FALSE(pressed("sprint"));

    drag(0, {400, 500 + 150});  // far down: backward at a sprint
    EXPECT_FALSE(pressed("move_left"));
    EXPECT_FALSE(pressed("move_forward"));
    EXPECT_NEAR(strength("move_back"), 1.0f, 1e-3f);
    EXPECT_TRUE(pressed("sprint"));

    drag(0, {400 + 8, 500 + 6});  // back into the dead zone
    for (const char* a : {"move_left", "move_right", "move_forward", "move_back", "sprint"})
        EXPECT_FALSE(pressed(a)) << a;

    drag(0, {400, 400});
    EXPECT_TRUE(up(0));
    EXPECT_FALSE(touch->stick().held());
    EXPECT_FALSE(pressed("move_forward"));
}

TEST_F(TouchStickPlay, OnlyTheLowerLeftTakesTheStickAndOnlyOneFingerHoldsIt) {
    build_touch();
    down(0, {100, 150});  // the top band at the left turns the camera
    EXPECT_FALSE(touch->stick().held());
    EXPECT_EQ(touch->look_finger(), 0);
    up(0);
    down(1, {0.45f * 1600 + 1, 600});  // just right of the stick's side
    EXPECT_FALSE(touch->stick().held());
    up(1);

    down(0, {300, 600});
    EXPECT_FALSE(down(1, {500, 700})) << "a second thumb on the stick's side is let through";
    drag(1, {500, 500});
    EXPECT_EQ(touch->stick().finger(), 0);
    EXPECT_FALSE(pressed("move_forward"));
    EXPECT_EQ(touch->look_finger(), -1);
}

TEST_F(TouchStickPlay, PushingTheStickUpWalksTheCourierAndTheDeadZoneDoesNot) {
    build_touch();
    run(0.5);  // let the courier settle on the ground
    glm::vec3 before = world->player->global_position();
    down(0, {300, 600});
    drag(0, {300, 606});
    run(1.0);
    glm::vec3 still = world->player->global_position();
    EXPECT_LT(glm::distance(glm::vec2(before.x, before.z), glm::vec2(still.x, still.z)), 0.2f);
    drag(0, {300, 490});
    run(1.5);
    glm::vec3 after = world->player->global_position();
    EXPECT_GT(glm::distance(glm::vec2(still.x, still.z), glm::vec2(after.x, after.z)), 1.5f);
}

}  // namespace
}  // namespace game::test
