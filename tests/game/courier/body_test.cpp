// The courier's body: where setup puts it, and the one collision shape
// each mode rides on.
#include <glm/trigonometric.hpp>

#include "courier_scene.h"

namespace game::test {
namespace {

using CourierBody = CourierScene;

TEST_F(CourierBody, SetupPlacesTheCourierAboveTheStartFacingTheYaw) {
    // This test sets up the level and the player by hand, to check the state right after setup.
    // The level is built first because setup takes the kill height from it.
    started = false;
    eng::Json layout = Grid().layout();
    layout["kill_y"] = -4.0;
    level = tree.current_scene()->add<Level>();
    level->build(layout);
    player = tree.current_scene()->add<Player>();
    player->setup({.level = level, .started = &started}, {3.0f, 0.5f, -2.0f}, 90.0f);
    // The body starts 0.2 above the given point, at 0.7 instead of 0.5, while last_safe and
    // last_out keep the point itself.
    EXPECT_EQ(player->global_position(), glm::vec3(3.0f, 0.7f, -2.0f));
    EXPECT_FLOAT_EQ(player->heading, glm::radians(90.0f));
    EXPECT_EQ(player->last_safe, glm::vec3(3.0f, 0.5f, -2.0f));
    EXPECT_EQ(player->last_out, player->last_safe);
    EXPECT_EQ(player->kill_y, -4.0f);
    EXPECT_EQ(player->surface, 'c');
    EXPECT_EQ(player->name(), "Player");
    EXPECT_EQ(player->body().layer(), 2u);
    // The mask leaves out the body's own layer, 2.
    EXPECT_EQ(player->body().mask(), 1u | 4u | 8u);
    EXPECT_FLOAT_EQ(player->character().settings().floor_snap_length, 0.45f);
    EXPECT_FLOAT_EQ(player->character().settings().safe_margin, 0.02f);
    EXPECT_FLOAT_EQ(player->character().settings().floor_max_angle, glm::radians(50.0f));
}

TEST_F(CourierBody, AKillHeightThatIsNoNumberReadsAsTheDefault) {
    eng::Json layout = Grid().layout();
    // Text where a number belongs must give the default height of -8, not zero or an error.
    layout["kill_y"] = "deep";
    level = tree.current_scene()->add<Level>();
    level->build(layout);
    player = tree.current_scene()->add<Player>();
    player->setup({.level = level, .started = &started}, {0.0f, 0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(player->kill_y, -8.0f);
}

TEST_F(CourierBody, EachModeRidesOnItsOwnShapeAndStandsOnTheGround) {
    struct Case {
        const char* kind;  // "" on foot
        eng::ShapeKind shape;
        glm::vec3 size;  // capsule: radius, height, 0
    };
    // On foot the capsule is slimmer and lower than on two wheels, and only the ecar uses a box.
    const Case cases[] = {{"", eng::ShapeKind::Capsule, {0.3f, 1.5f, 0.0f}},
                          {"bicycle", eng::ShapeKind::Capsule, {0.42f, 1.6f, 0.0f}},
                          {"scooter", eng::ShapeKind::Capsule, {0.42f, 1.6f, 0.0f}},
                          {"moped", eng::ShapeKind::Capsule, {0.42f, 1.6f, 0.0f}},
                          {"ecar", eng::ShapeKind::Box, {1.45f, 1.3f, 2.6f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The fixture holds one scene and one player, so each mode gets a fresh pair by running
        // the fixture's own steps again.
        TearDown();
        SetUp();
        build(Grid(), {0.0f, 0.0f, 0.0f}, 0.0f, c.kind);
        int enabled = 0;
        // The body may carry shapes for other modes, but they must be disabled. Two enabled at
        // once would collide together, hence the count.
        for (const auto& s : player->body().shapes()) {
            if (!s->is_enabled()) continue;
            ++enabled;
            EXPECT_EQ(s->shape()->kind(), c.shape);
            if (c.shape == eng::ShapeKind::Box) {
                EXPECT_EQ(s->shape()->box_size(), c.size);
            } else {
                EXPECT_FLOAT_EQ(s->shape()->radius(), c.size.x);
                EXPECT_FLOAT_EQ(s->shape()->height(), c.size.y);
            }
        }
        EXPECT_EQ(enabled, 1);
        EXPECT_TRUE(player->character().is_on_floor());
        // The models stand on the road whatever shape holds them up.
        EXPECT_NEAR(player->visual()->global_position().y, 0.0f, 0.03f);
        EXPECT_EQ(player->riding(), c.kind[0] != '\0');
    }
}

TEST_F(CourierBody, GettingOffGivesTheModelBackAndStandsOnFoot) {
    build(Grid(), {0.0f, 0.0f, 0.0f}, 0.0f, "ecar");
    // The plain pointer is kept to show that the same model comes back, not a copy.
    VehicleModel* ridden = player->vehicle_model;
    ASSERT_NE(ridden, nullptr);
    EXPECT_EQ(ridden->parent(), player->visual());
    // Ownership passes to the caller: the model is detached from the visual, and the player
    // forgets it and returns to foot mode.
    std::unique_ptr<VehicleModel> back = player->drop_vehicle();
    EXPECT_EQ(back.get(), ridden);
    EXPECT_EQ(back->parent(), nullptr);
    EXPECT_EQ(player->mode, Mode::FOOT);
    EXPECT_EQ(player->vehicle_kind, "");
    EXPECT_EQ(player->vehicle_model, nullptr);
    // The shape has just changed from the box to the capsule, so the body needs a moment to settle
    // before the floor check means anything.
    run(0.2);
    EXPECT_TRUE(player->character().is_on_floor());
    EXPECT_NEAR(player->global_position().y, 0.02f, 0.01f);
}

}  // namespace
}  // namespace game::test
