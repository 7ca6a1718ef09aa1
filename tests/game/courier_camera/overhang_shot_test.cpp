// The courier's camera in the generated Old Town, drawn offscreen: riding
// under the couriers' cafe's awning close to its front, and standing with
// the back to the embankment's parapet while looking up. The courier must
// stay in sight (the picture changes where the courier is hidden and drawn
// again) and the camera's eye must never be inside anything solid. With
// HOP_SHOT_DIR set the pictures stay there to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "game/courier/courier_camera.h"
#include "game/courier/courier_rig.h"
#include "game/courier/player.h"
#include "game/ui/screens.h"
#include "game/world/world.h"
#include "tests/game/boot/offscreen_boot.h"

namespace {

class OverhangShots : public boot_test::PlaySceneShot {
  protected:
    void SetUp() override {
        PlaySceneShot::SetUp();
        if (IsSkipped()) return;
        use_built_assets();
        world = resume_play("old_town", 12.0);
        ASSERT_NE(world, nullptr);
        ASSERT_EQ(g().level_loaded, "old_town");
        physics = world->find_service<eng::PhysicsWorld>();
        ASSERT_NE(physics, nullptr);
        cam = &world->rig->camera();
        ASSERT_TRUE(world->ui_free()) << world->screens->top_name();
    }
    void TearDown() override {
        eng::Input::get().clear();
        PlaySceneShot::TearDown();
    }

    void place(glm::vec3 at, float heading) {
        game::Player& p = *world->player;
        p.set_global_position(at);
        p.character().set_velocity(glm::vec3(0.0f));
        p.heading = heading;
        p.set_yaw(heading);
        cam->reset_camera();
        cam->set_global_position(cam->head_point());
    }
    // Bodies holding the eye, the courier's own left out.
    size_t solids_at_eye() const {
        eng::QueryFilter all(eng::ALL_LAYERS);
        all.exclude.push_back(&world->player->body());
        return physics->point(cam->camera_position(), all).size();
    }
    // Pixels that change when the courier is hidden: how much of it shows.
    int courier_pixels(const std::string& name) {
        eng::Image with = draw(name.c_str());
        world->player->visual()->set_visible(false);
        eng::Image without = draw((name + "_hidden").c_str());
        world->player->visual()->set_visible(true);
        int n = 0;
        for (int y = 0; y < with.height(); y += 2)
            for (int x = 0; x < with.width(); x += 2) {
                eng::Rgba8 a = with.pixel(x, y), b = without.pixel(x, y);
                n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
            }
        return n;
    }
    eng::Image draw(const char* name) {
        renderer().draw_frame(world->world(), app->drawable_size(), &views);
        return save_frame(name);
    }

    game::World* world = nullptr;
    const eng::PhysicsWorld* physics = nullptr;
    game::CourierCamera* cam = nullptr;
};

// The awning runs 1 m out from the cafe's front at about 3 m: a rider's
// camera, higher than that, looked down through it at the courier below.
TEST_F(OverhangShots, RidingUnderTheCafeAwningKeepsTheCourierInSight) {
    eng::Input& in = eng::Input::get();
    place(world->parked.body->global_position() + glm::vec3(0.8f, 0.0f, 0.0f), 0.0f);
    in.inject_action_event("mount", true);
    in.inject_action_event("mount", false);
    frames(90);
    ASSERT_TRUE(world->player->riding());

    // The cafe's front stands at z = 28 from x = 8 to 18.
    place({25.0f, 0.1f, 28.55f}, -glm::half_pi<float>());
    in.press("move_forward");
    size_t inside = 0;
    for (int i = 0; i < 600 && world->player->global_position().x > 13.0f; ++i) {
        frames(1);
        inside += solids_at_eye();
    }
    in.release("move_forward");
    ASSERT_LE(world->player->global_position().x, 13.0f) << "never got under the awning";
    EXPECT_EQ(inside, 0u) << "ticks with the eye inside something solid";
    EXPECT_GT(courier_pixels("awning_ride"), 800);
}

// A parapet is a low wall the camera is not pulled in by: looking up from
// in front of one, the camera sat behind it, and the wall hid the courier.
TEST_F(OverhangShots, LookingUpWithTheBackToAParapetRisesOverIt) {
    place({22.5f, 0.1f, -81.6f}, 0.0f);
    eng::Input::get().set_mouse_captured(true);
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::MouseMotion;
    e.relative = {0.0f, -250.0f};
    eng::Input::get().dispatch(e);
    eng::Input::get().set_mouse_captured(false);
    frames(90);
    EXPECT_GT(cam->cam_rise, 0.1f);
    EXPECT_EQ(solids_at_eye(), 0u);
    EXPECT_GT(courier_pixels("parapet_look_up"), 2500);
}

}  // namespace
