// The camera behind the courier: where it sits in each mode, how look input
// turns it and how it comes back, and what it does before walls.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/scene/camera3d.h"
#include "game/courier/smoothing.h"
#include "rig_scene.h"

namespace game::test {
namespace {

using CourierCam = RigScene;
constexpr float PI = glm::pi<float>();

TEST_F(CourierCam, SitsBehindAndAboveTheCourierAtTheModesDistance) {
    struct Case {
        std::string kind;
        float dist, head;
    };
    for (const Case& c :
         {Case{"", 4.2f, 1.55f}, Case{"bicycle", 5.2f, 1.75f}, Case{"ecar", 6.6f, 2.1f}}) {
        SCOPED_TRACE(c.kind);
        TearDown();
        SetUp();
        build_rig(c.kind, {0.0f, 0.0f, 0.0f}, 30.0f);
        run(4.0);
        EXPECT_NEAR(cam->cam_dist, c.dist, 0.02f);
        EXPECT_NEAR(cam_behind(), c.dist * std::cos(0.32f), 0.05f);
        EXPECT_NEAR(cam_pos().y - pos().y, c.head + c.dist * std::sin(0.32f), 0.05f);
        EXPECT_NEAR(player->view_yaw, player->heading + PI, 1e-3f);
        EXPECT_TRUE(cam->camera()->is_current());
        EXPECT_FLOAT_EQ(cam->camera()->near, 0.08f);
    }
}

TEST_F(CourierCam, RidingFastPullsTheCameraBackAndWidensTheView) {
    build_rig("bicycle");
    hold("move_forward");
    run(6.0);
    float s = std::abs(player->speed);
    ASSERT_GT(s, 7.0f);
    EXPECT_NEAR(cam->cam_len, 5.2f + 0.08f * s, 0.05f);
    EXPECT_NEAR(cam->camera()->fov, 66.0f + 0.9f * s, 0.3f);
}

TEST_F(CourierCam, MouseTurnsYawAndPitchWithinLimitsStickOnlyYaw) {
    build_rig();
    Game::get().settings.mouse_sens = 0.5;
    eng::Input::get().set_mouse_captured(true);
    float yaw0 = cam->cyaw;
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::MouseMotion;
    e.relative = {100.0f, 20.0f};
    eng::Input::get().dispatch(e);
    EXPECT_NEAR(cam->cyaw, yaw0 - 0.5f, 1e-4f);
    EXPECT_NEAR(cam->cam_pitch, -0.32f - 0.1f, 1e-4f);
    EXPECT_EQ(cam->cam_idle, 0.0f);

    Game::get().settings.invert_y = true;
    cam->look_mouse({0.0f, 1000.0f});
    EXPECT_FLOAT_EQ(cam->cam_pitch, 0.25f);
    Game::get().settings.invert_y = false;
    cam->look_mouse({0.0f, 1000.0f});
    EXPECT_FLOAT_EQ(cam->cam_pitch, -1.1f);

    // Not captured: the pointer belongs to the interface.
    eng::Input::get().set_mouse_captured(false);
    float yaw1 = cam->cyaw;
    eng::Input::get().dispatch(e);
    EXPECT_EQ(cam->cyaw, yaw1);

    hold("look_right");
    run(0.5);
    EXPECT_NEAR(cam->cyaw, yaw1 - 2.4f * 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(cam->cam_pitch, -1.1f);
}

TEST_F(CourierCam, ATouchDragTurnsAtItsOwnRate) {
    build_rig();
    Game::get().settings.mouse_sens = 0.44;
    float yaw0 = cam->cyaw;
    cam->look_drag({10.0f, 10.0f});
    EXPECT_NEAR(cam->cyaw, yaw0 - 0.12f, 1e-4f);
    EXPECT_NEAR(cam->cam_pitch, -0.32f - 0.096f, 1e-4f);
}

// After looking away: riding, the camera comes back behind after a second.
// On foot it follows only while the courier walks, and only 2.5 s after the
// last look; standing, it stays where it was put.
TEST_F(CourierCam, ComesBackBehindAfterLookingAway) {
    build_rig("bicycle");
    cam->look_mouse({150.0f, 0.0f});  // about 19 degrees
    run(3.0);
    EXPECT_LT(std::abs(angle_gap(cam->cyaw, player->heading + PI)), 0.05f);

    struct Case {
        const char* action;
        double wait;
        bool follows;
    };
    for (const Case& c : {Case{nullptr, 5.0, false}, Case{"move_right", 2.0, false},
                          Case{"move_right", 4.5, true}}) {
        SCOPED_TRACE(std::to_string(c.wait));
        TearDown();
        SetUp();
        build_rig();
        cam->look_mouse({150.0f, 0.0f});
        float yaw0 = cam->cyaw;
        if (c.action) hold(c.action);
        run(c.wait);
        // Walking sideways the courier faces away from behind, so a camera
        // that follows turns.
        if (c.follows)
            EXPECT_GT(std::abs(angle_gap(yaw0, cam->cyaw)), 0.3f);
        else
            EXPECT_EQ(cam->cyaw, yaw0);
    }
}

TEST_F(CourierCam, ResetTurnsItBehindAtOnce) {
    build_rig();
    cam->look_mouse({400.0f, 80.0f});
    run(1.0);
    cam->reset_camera();
    EXPECT_FLOAT_EQ(cam->pivot_yaw(), player->heading + PI);
    EXPECT_FLOAT_EQ(cam->cam_pitch, -0.32f);
}

// What stands behind the courier: world walls and camera proxies pull the
// camera in in front of them; props and traffic do not.
TEST_F(CourierCam, PullsInBeforeWallsAndProxiesOnly) {
    struct Case {
        eng::LayerBits layer;
        bool pulls;
    };
    for (const Case& c : {Case{1, true}, Case{16, true}, Case{8, false}, Case{4, false}}) {
        SCOPED_TRACE(c.layer);
        TearDown();
        SetUp();
        build_rig();
        // Facing +z, the camera is toward -z: a thick block from 2 m back.
        add_box({-6.0f, 0.0f, -8.0f}, {6.0f, 8.0f, -2.0f}, c.layer);
        run(0.5);
        if (c.pulls) {
            EXPECT_LT(cam_behind(), 2.0f);
            EXPECT_GE(cam->cam_dist, 0.35f);
        } else {
            EXPECT_NEAR(cam->cam_dist, 4.2f, 0.02f);
        }
    }
}

// Looking up (the camera low behind the courier) with something low 3 m
// behind: a car, a prop that never fades or a low wall is risen over, not
// sat inside, and a car never pulls the camera in; a prop that fades is
// looked through, and a tall wall is not risen over whole.
TEST_F(CourierCam, RisesOverLowThingsBehindButNotOverATallWall) {
    enum class Then { Over, Through, Before };
    struct Case {
        eng::LayerBits layer;
        float top;
        Then then;
    };
    for (const Case& c :
         {Case{4, 1.5f, Then::Over}, Case{8 | 32, 1.2f, Then::Over}, Case{1, 1.2f, Then::Over},
          Case{8, 1.2f, Then::Through}, Case{1, 9.0f, Then::Before}}) {
        SCOPED_TRACE(testing::Message() << c.layer << " " << c.top);
        TearDown();
        SetUp();
        build_rig();
        add_box({-3.0f, 0.0f, -6.0f}, {3.0f, c.top, -3.0f}, c.layer);
        cam->look_mouse({0.0f, -250.0f});
        run(1.5);
        switch (c.then) {
            case Then::Over:
                EXPECT_GT(cam->cam_rise, 0.0f);
                EXPECT_GT(cam_pos().y, c.top + 0.1f) << "above it";
                EXPECT_GT(cam->cam_dist, 0.8f * 4.2f) << "not pulled in";
                break;
            case Then::Through:
                EXPECT_EQ(cam->cam_rise, 0.0f);
                EXPECT_NEAR(cam->cam_dist, 4.2f, 0.02f);
                break;
            case Then::Before:
                EXPECT_LT(cam_pos().z, 0.0f);
                EXPECT_GT(cam_pos().z, -3.0f) << "in front of the wall";
                break;
        }
    }
}

TEST_F(CourierCam, AWallRightBehindKeepsTheCameraOutsideIt) {
    build_rig();
    add_box({-6.0f, 0.0f, -8.0f}, {6.0f, 8.0f, -0.45f});
    cam->look_mouse({0.0f, -200.0f});  // looking up, toward the wall
    run(1.0);
    EXPECT_GE(cam->cam_dist, 0.35f);
    EXPECT_GT(cam_pos().z, -0.45f);
}

// A pillar right behind: after 0.7 s without look input the camera swings
// to the first side that clears it, 0.45 rad first; looking around then
// keeps the swung view.
TEST_F(CourierCam, SwingsRoundAPillarAndKeepsTheSwingWhenLooked) {
    build_rig();
    add_box({-0.25f, 0.0f, -2.5f}, {0.25f, 8.0f, -2.0f});
    run(0.5);
    EXPECT_EQ(cam->avoid_target(), 0.0f);  // looked at the start: too soon
    run(1.5);
    EXPECT_FLOAT_EQ(cam->avoid_target(), 0.45f);
    EXPECT_GT(cam->cam_dist, 0.8f * 4.2f);
    float yaw_before = cam->pivot_yaw(), swung = cam->cam_avoid;
    cam->look_mouse({1.0f, 0.0f});
    run(1.0 / 60.0);
    EXPECT_EQ(cam->avoid_target(), 0.0f);
    EXPECT_EQ(cam->cam_avoid, 0.0f);
    EXPECT_NEAR(cam->pivot_yaw(), yaw_before, 0.02f);
    EXPECT_NEAR(angle_gap(player->heading + PI, cam->cyaw), swung - 0.0022f, 0.01f);
}

TEST_F(CourierCam, ShakeJitsTheViewAndFades) {
    build_rig();
    player->shake = 0.35f;
    run(1.0 / 60.0);
    float h = cam->camera()->h_offset, v = cam->camera()->v_offset;
    EXPECT_LE(std::abs(h), 0.35f * 0.3f);
    EXPECT_TRUE(h != 0.0f || v != 0.0f);
    run(0.5);
    EXPECT_EQ(player->shake, 0.0f);
    EXPECT_EQ(cam->camera()->h_offset, 0.0f);
    EXPECT_EQ(cam->camera()->v_offset, 0.0f);
}

TEST_F(CourierCam, DepthOfFieldOnlyAtTopQualityOnTheFullRenderer) {
    build_rig();
    struct Case {
        int quality;
        bool low_end, nodof, on;
    };
    for (const Case& c : {Case{2, false, false, true}, Case{1, false, false, false},
                          Case{2, true, false, false}, Case{2, false, true, false}}) {
        Game::get().settings.quality = c.quality;
        Game::get().flags = Flags();
        if (c.nodof) Game::get().flags = Flags::parse({"--nodof"});
        cam->apply_camera_fx(c.low_end);
        EXPECT_EQ(cam->camera()->dof.far_enabled, c.on) << c.quality << c.low_end << c.nodof;
    }
    EXPECT_FLOAT_EQ(cam->camera()->dof.far_distance, 38.0f);
    EXPECT_FLOAT_EQ(cam->camera()->dof.far_transition, 40.0f);
    EXPECT_FLOAT_EQ(cam->camera()->dof.amount, 0.07f);
}

TEST_F(CourierCam, StandsStillBeforeTheStart) {
    build_rig();
    started = false;
    cam->look_mouse({300.0f, 0.0f});
    float yaw = cam->pivot_yaw();
    run(1.0);
    EXPECT_EQ(cam->pivot_yaw(), yaw);
}

}  // namespace
}  // namespace game::test
