// The stairwell: the way up the flights, floor by floor at the screen's
// pace, the camera and the cut following the courier, and the knock at the
// target floor's door, which swings open.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/label3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/offscreen_view3d.h"
#include "game/ui/stairwell_dims.h"
#include "stairwell_scene.h"

namespace game::test {
namespace {

using namespace stairwell;

TEST(StairPathTest, EachFloorIsAStretchOfTheWayAndTheLastEndsAtTheDoor) {
    StairPath one(1);
    ASSERT_EQ(one.pts().size(), 1u);
    EXPECT_EQ(one.sample(3.0f).pos, one.pts().front());
    EXPECT_FLOAT_EQ(one.distance_at(0.0), 0.0f);

    StairPath five(5);
    ASSERT_EQ(five.marks().size(), 5u);
    for (int k = 0; k + 2 < 5; ++k)
        EXPECT_NEAR(five.cum()[five.marks()[k + 1]] - five.cum()[five.marks()[k]], 9.61f, 0.01f);
    EXPECT_NEAR(five.length() - five.cum()[five.marks()[3]], 8.83f, 0.01f);
    const glm::vec3 door = five.pts().back();
    EXPECT_FLOAT_EQ(door.y, 4 * H);
    EXPECT_NEAR(door.z, -ZW + 0.62f, 1e-5f);
    // Progress is one unit a floor, the halfway point half the stretch.
    EXPECT_FLOAT_EQ(five.distance_at(2.5),
                    (five.cum()[five.marks()[2]] + five.cum()[five.marks()[3]]) / 2);
    EXPECT_FLOAT_EQ(five.distance_at(4.0), five.length());
    // Sampling runs along the segments and clamps at both ends.
    EXPECT_EQ(five.sample(-1.0f).pos, five.pts().front());
    EXPECT_EQ(five.sample(1e6f).pos, door);
    StairPath::Sample mid = five.sample((five.cum()[1] + five.cum()[2]) / 2);
    EXPECT_NEAR(mid.pos.y, H / 4, 1e-4f) << "halfway up the first flight";
    EXPECT_GT(mid.dir.x, 0.0f);
}

TEST_F(StairwellScene, NoFloorsOrFewerIsOneFloorAndTheKnockComesAtOnce) {
    for (int floors : {0, -3}) {
        EXPECT_EQ(Stairwell3D::make("stairs", floors, false)->floors, 1);
    }
    open("stairs", 0);
    EXPECT_EQ(view->path().pts().size(), 1u);
    EXPECT_EQ(view->door_hinge(), nullptr) << "no apartment on the ground floor";
    run(TICK);
    EXPECT_EQ(view->courier()->position(), view->path().pts().front());
    int called = 0;
    double at = 0.0, t = 0.0;
    view->arrive([&] {
        ++called;
        at = t;
    });
    run(3.0, [&] { t += TICK; });
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(at, Stairwell3D::KNOCK_SECONDS, 2 * TICK);
}

TEST_F(StairwellScene, AFiveFloorClimbEndsAtTheDoorWithTheRedMatWhichOpensOnTheKnock) {
    open("stairs", 5);
    // At rest: the camera and the cut snapped to the courier at the start.
    run(TICK);
    const glm::vec3 start = view->courier()->position();
    EXPECT_NEAR(view->camera()->position().y, start.y + 1.45f, 1e-3f);
    EXPECT_NEAR(view->cut_height(), start.y + 2.3f, 1e-3f);
    ASSERT_NE(Chars::anim_player(*view->courier()), nullptr) << "the courier's model";
    EXPECT_EQ(clip(), "idle");

    // Held from the start, as the stairs screen climbs at full strength.
    view->proc = [this](double delta) {
        view->moving = view->progress < 4.0;
        view->progress = std::min(4.0, view->progress + 0.42 * delta);
    };
    run(3.0);
    EXPECT_GT(view->courier()->position().y, 0.5f);
    EXPECT_EQ(clip(), "climb_stairs");
    // The camera stays in front of the shaft, near enough that its open
    // front fills the picture to the side walls, and climbs with the courier.
    const glm::vec3 c = view->camera()->position(), p = view->courier()->position();
    const float tan_x = std::tan(glm::radians(view->camera()->fov) * 0.5f) * 1280.0f / 720.0f;
    EXPECT_GT(c.z, ZW + 2.0f);
    EXPECT_LE(std::abs(c.x) + (c.z - ZW) * tan_x, XW + 1e-3f) << "the frame's edge in the shaft";
    EXPECT_NEAR(c.y, p.y + 1.45f, 0.6f);
    EXPECT_NEAR(view->cut_height(), p.y + 2.3f, 0.6f);

    run(8.0);
    ASSERT_DOUBLE_EQ(view->progress, 4.0);
    EXPECT_EQ(view->courier()->position(), view->path().pts().back());
    EXPECT_FLOAT_EQ(view->courier()->position().y, 4 * H);
    EXPECT_NEAR(view->camera()->position().y, 4 * H + 1.45f, 0.05f);
    EXPECT_NEAR(view->cut_height(), 4 * H + 2.3f, 0.05f);
    ASSERT_NE(view->target_number(), nullptr);
    EXPECT_EQ(view->target_number()->text(), "18");
    auto* mat = dynamic_cast<eng::MeshInstance3D*>(view->target_mat());
    ASSERT_NE(mat, nullptr);
    auto* look = dynamic_cast<eng::ShaderMaterial*>(mat->mesh()->surface_material(0).get());
    ASSERT_NE(look, nullptr);
    EXPECT_LT(glm::distance(std::get<glm::vec3>(*look->param("albedo")),
                            glm::vec3(0x8a, 0x3a, 0x30) / 255.0f),
              0.01f);
    // The hinge on the door numbered 18 is the one that swings.
    EXPECT_EQ(view->target_number()->parent(), view->door_hinge());

    view->proc = nullptr;
    view->moving = false;
    int called = 0, second = 0;
    view->arrive([&] { ++called; });
    view->arrive([&] { ++second; });
    run(0.85);
    EXPECT_FLOAT_EQ(view->door_hinge()->rotation_euler().y, 0.0f) << "shut until 0.9 s";
    EXPECT_EQ(clip(), "knock_door");
    run(0.8);
    EXPECT_LT(view->door_hinge()->rotation_euler().y, -1.0f) << "swung open";
    EXPECT_NEAR(std::abs(view->courier()->rotation_euler().y), glm::pi<float>(), 0.05f)
        << "facing the door";
    EXPECT_EQ(called, 0);
    run(0.2);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(second, 0) << "a second knock during the first is ignored";
    run(1.0);
    EXPECT_EQ(called, 1);
}

TEST_F(StairwellScene, ASlowClimbLooksTiredAndAStopStandsIdle) {
    open("stairs", 3);
    ASSERT_NE(Chars::anim_player(*view->courier()), nullptr) << "the courier's model";
    view->proc = [this](double delta) {
        view->moving = view->tired = true;
        view->progress += 0.18 * delta;
    };
    run(1.0);
    EXPECT_EQ(clip(), "tired_walk");
    view->proc = [this](double) { view->moving = false; };
    run(0.5);
    EXPECT_EQ(clip(), "idle");
}

TEST_F(StairwellScene, TheCityIsNotDrawnWhileTheViewIsShown) {
    EXPECT_TRUE(views.main_3d_enabled());
    open("stairs", 2);
    run(TICK);
    EXPECT_FALSE(views.main_3d_enabled());
    EXPECT_TRUE(view->view()->covers_window());
    view->queue_free();
    view = nullptr;
    run(TICK);
    EXPECT_TRUE(views.main_3d_enabled());
}

}  // namespace
}  // namespace game::test
