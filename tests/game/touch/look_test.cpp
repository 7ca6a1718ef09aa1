// Turning the camera with a swipe, its sensitivity, and a stick thumb and a
// look thumb at the same time.
#include <gtest/gtest.h>

#include "game/courier/courier_camera.h"
#include "game/courier/courier_rig.h"
#include "touch_scene.h"

namespace game::test {
namespace {

// Finger events go in at window points, and the tests read back the camera's angles and the
// stick's action. A finger claims the camera on down, turns it by dragging and frees it on up, so
// the order of these calls matters.
class TouchLook : public TouchScene {
  protected:
    // Reaches through world, so the scene must be built first.
    CourierCamera& camera() { return world->rig->camera(); }
};

TEST_F(TouchLook, ASwipeTurnsTheCameraAtTheSensitivitySetting) {
    // radians per pixel = 0.006 × mouse_sens / 0.22
    for (double sens : {0.22, 0.44}) {
        SCOPED_TRACE(sens);
        Game::get().settings.mouse_sens = sens;
        // The second pass keeps the same scene, so the new sensitivity has to work without a
        // rebuild.
        if (!world) build_touch();
        float k = 0.006f * static_cast<float>(sens) / 0.22f;
        camera().cam_pitch = -0.3f;
        // Starts above zero so that the reset by the swipe shows.
        camera().cam_idle = 2.0f;
        float yaw = camera().cyaw;
        EXPECT_TRUE(down(2, {1000, 450}));
        EXPECT_EQ(touch->look_finger(), 2);
        // At 0.22, k is 0.006: yaw drops by 0.3 and pitch by 0.096, to -0.396.
        drag(2, {1000 + 50, 450 + 20});
        EXPECT_NEAR(camera().cyaw, yaw - 50 * k, 1e-4f);
        EXPECT_NEAR(camera().cam_pitch, -0.3f - 20 * k * 0.8f, 1e-4f);
        EXPECT_EQ(camera().cam_idle, 0.0f);
        up(2);
        EXPECT_EQ(touch->look_finger(), -1);
    }
}

TEST_F(TouchLook, PitchStaysWithinItsLimits) {
    build_touch();
    down(0, {1000, 450});
    drag(0, {1000, 850});
    EXPECT_FLOAT_EQ(camera().cam_pitch, CourierCamera::PITCH_MIN);
    // Drag takes a position, not an offset, so this move covers 800 pixels upward.
    drag(0, {1000, 50});
    EXPECT_FLOAT_EQ(camera().cam_pitch, CourierCamera::PITCH_MAX);
}

TEST_F(TouchLook, ASecondLookFingerDoesNothingWhileTheFirstIsDown) {
    build_touch();
    down(0, {1000, 450});
    float yaw = camera().cyaw;
    EXPECT_FALSE(down(1, {900, 500}));
    drag(1, {700, 500});
    EXPECT_FLOAT_EQ(camera().cyaw, yaw);
    up(0);
    up(1);
    EXPECT_TRUE(down(1, {900, 500})) << "the camera is free again";
}

TEST_F(TouchLook, StickAndLookWorkAtOnce) {
    build_touch();
    down(0, {300, 600});
    down(1, {1000, 450});
    float yaw = camera().cyaw;
    drag(0, {300, 500});
    drag(1, {1100, 450});
    // Moving the stick again after the look drag shows that neither finger takes over the other's
    // movement.
    drag(0, {300, 490});
    EXPECT_NEAR(strength("move_forward"), 1.0f, 1e-3f);
    EXPECT_LT(camera().cyaw, yaw - 0.5f);
    // Lifting the look thumb leaves the stick alone, and the other way round.
    up(1);
    EXPECT_TRUE(pressed("move_forward"));
    float turned = camera().cyaw;
    // The look thumb returns while the stick is still held, so lifting the stick next must not
    // free the camera.
    down(1, {1000, 450});
    up(0);
    EXPECT_FALSE(pressed("move_forward"));
    drag(1, {900, 450});
    EXPECT_GT(camera().cyaw, turned);
}

}  // namespace
}  // namespace game::test
