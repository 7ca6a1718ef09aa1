// Getting on each kind of vehicle, and getting off onto a free spot beside
// it: clear of the parked vehicle, of walls and of houses.
#include <glm/geometric.hpp>

#include "game/core/game.h"
#include "game/courier/mount_reach.h"
#include "game/models/vehicle_model.h"
#include "tests/game/courier_condition/condition_scene.h"

namespace game::test {
namespace {

using Mounting = ConditionScene;

constexpr glm::vec3 START{0.0f, 0.0f, 0.0f};

struct MountCase {
    const char* kind;
    Mode mode;
    int shape;  // the enabled one: 0 foot, 1 ride, 2 car
    int locks;  // "lock" sounds
    glm::vec3 seat;
};

TEST_F(Mounting, GetsOnEachKindWithItsShapeSeatAndWait) {
    const MountCase cases[] = {
        {"bicycle", Mode::BIKE, 1, 0, {0, 0, 0}},         {"ebike", Mode::BIKE, 1, 0, {0, 0, 0}},
        {"scooter", Mode::SCOOTER, 1, 0, {0, 0, 0}},      {"moped", Mode::MOPED, 1, 0, {0, 0, 0}},
        {"ecar", Mode::CAR, 2, 1, {0.32f, 0.0f, -0.22f}},
    };
    for (const MountCase& c : cases) {
        SCOPED_TRACE(c.kind);
        TearDown();
        SetUp();
        build(Grid(), START, 90.0f);
        auto model = std::make_unique<VehicleModel>(c.kind);
        VehicleModel* raw = model.get();
        hold("move_forward");
        player->speed = 2.0f;
        player->mount(c.kind, std::move(model));

        EXPECT_EQ(player->mode, c.mode);
        EXPECT_EQ(player->vehicle_kind, c.kind);
        EXPECT_EQ(player->vehicle_model, raw);
        EXPECT_EQ(raw->parent(), player->visual());
        EXPECT_EQ(player->speed, 0.0f);
        EXPECT_EQ(player->busy, Player::MOUNT_SECONDS);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(player->body().shapes()[i]->is_enabled(), i == c.shape) << i;
        EXPECT_EQ(rec.count_sound("lock"), c.locks);
        EXPECT_EQ(player->model()->position(), c.seat);

        // No throttle until the courier has sat down.
        run(0.45);
        EXPECT_EQ(player->speed, 0.0f);
        run(0.3);
        EXPECT_GT(player->speed, 0.0f);
    }
}

TEST_F(Mounting, ShowsTheUpgradePartsOwned) {
    build(Grid(), START, 90.0f);
    Game::get().dict("upgrades")["rack"] = 1;
    Game::get().dict("upgrades")["headlight"] = 0;
    auto model = std::make_unique<VehicleModel>("scooter");
    auto* rack = model->add<eng::Node3D>("ACC_rack");
    auto* tires = model->add<eng::Node3D>("ACC_wide_tires");
    auto* light = model->add<eng::Node3D>("ACC_headlight");
    rack->set_visible(false);
    player->mount("scooter", std::move(model));
    EXPECT_TRUE(rack->is_visible());
    EXPECT_FALSE(tires->is_visible());
    EXPECT_FALSE(light->is_visible());
}

struct Box {
    glm::vec3 lo, hi;
    bool house;  // the level's (indoors) rather than a plain wall
};

struct DismountCase {
    const char* what;
    const char* kind;
    std::vector<Box> boxes;
    // Where the courier should end up, in the vehicle's frame (heading +x):
    // along the left (-z) and forward (+x) axes, within 0.05 m; or, when
    // `stays`, where it sat.
    float left, ahead;
    bool stays = false;
};

TEST_F(Mounting, GetsOffOntoTheFreeSideClearOfTheVehicle) {
    const Box wall_left{{-5, 0, -1.2f}, {5, 3, -0.45f}, false};
    const Box house_left{{-5, 0, -1.2f}, {5, 3, -0.45f}, true};
    const Box wall_right{{-5, 0, 0.45f}, {5, 3, 1.2f}, false};
    const std::vector<Box> boxed_in = {{{-4, 0, -4}, {4, 3, -0.45f}, false},
                                       {{-4, 0, 0.45f}, {4, 3, 4}, false},
                                       {{-4, 0, -0.45f}, {-0.9f, 3, 0.45f}, false},
                                       {{0.9f, 0, -0.45f}, {4, 3, 0.45f}, false}};
    const std::vector<Box> boxed_to_2m = {{{-2, 0, -2}, {2, 3, -0.45f}, false},
                                          {{-2, 0, 0.45f}, {2, 3, 2}, false},
                                          {{-2, 0, -0.45f}, {-0.9f, 3, 0.45f}, false},
                                          {{0.9f, 0, -0.45f}, {2, 3, 0.45f}, false}};
    const DismountCase cases[] = {
        {"open ground: to the left", "bicycle", {}, 0.65f, 0.0f},
        {"wall on the left: to the right", "bicycle", {wall_left}, -0.65f, 0.0f},
        {"house on the left: to the right", "moped", {house_left}, -0.7f, 0.0f},
        {"walls on both sides: behind, past the footprint",
         "bicycle",
         {wall_left, wall_right},
         0.0f,
         -1.45f},
        {"the car: beside its wide footprint", "ecar", {}, 1.15f, 0.0f},
        {"boxed in: stays", "bicycle", boxed_in, 0.0f, 0.0f, true},
        // Only the outermost ring is free: still within reach to get back on.
        {"boxed in to 2 m: the outer ring, within reach", "bicycle", boxed_to_2m,
         MOUNT_REACH - 0.1f, 0.0f},
    };
    for (const DismountCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        build(Grid(), START, 90.0f, c.kind);
        for (const Box& b : c.boxes)
            if (b.house)
                add_house(b.lo, b.hi);
            else
                add_box(b.lo, b.hi);
        glm::vec3 sat = pos();
        VehicleModel* ridden = player->vehicle_model;

        std::unique_ptr<VehicleModel> back = player->dismount();
        EXPECT_EQ(back.get(), ridden);
        EXPECT_EQ(player->mode, Mode::FOOT);
        EXPECT_TRUE(player->vehicle_kind.empty());
        EXPECT_TRUE(player->body().shapes()[0]->is_enabled());
        EXPECT_EQ(player->model()->position(), glm::vec3(0.0f));
        EXPECT_EQ(player->character().velocity(), glm::vec3(0.0f));

        glm::vec3 off = pos() - sat;
        if (c.stays) {
            EXPECT_EQ(pos(), sat);
            continue;
        }
        EXPECT_NEAR(-off.z, c.left, 0.05f);
        EXPECT_NEAR(off.x, c.ahead, 0.05f);
        EXPECT_NEAR(pos().y, 0.05f, 1e-4f);
        EXPECT_EQ(player->last_out, pos());
        // Clear of the footprint grown by 0.32 m, where World parks it.
        glm::vec3 box = Game::get().veh(c.kind).box;
        EXPECT_TRUE(std::abs(off.z) >= box.x / 2 + 0.32f || std::abs(off.x) >= box.z / 2 + 0.32f);
        // And standing on its feet.
        run(0.5);
        EXPECT_NEAR(glm::length(glm::vec2(pos().x - sat.x - off.x, pos().z - sat.z - off.z)), 0.0f,
                    0.02f);
    }
}

TEST_F(Mounting, OnFootDismountKeepsAVehicleSizedGap) {
    build(Grid(), START, 90.0f);
    glm::vec3 sat = pos();
    EXPECT_EQ(player->dismount(), nullptr);
    // The bicycle's footprint for want of a kind: 0.25 + 0.32 to the side.
    EXPECT_NEAR(-(pos() - sat).z, 0.65f, 0.05f);
}

}  // namespace
}  // namespace game::test
