// The courier's vehicle in the street: getting on within reach, the lock,
// the tow truck, the battery's drain and the charger, swaps.
#include <gtest/gtest.h>

#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/core/state.h"
#include "game/orders/orders.h"
#include "game/people/people.h"
#include "world_scene.h"

namespace game::test {
namespace {

using Parked = WorldScene;

// The tests act on the parked vehicle through the world's own calls or through injected actions,
// run frames, and read the result from world->parked, the player, the game state and the toasts
// and banners. The parked slot is empty while the courier rides or after a theft, and a dismount,
// a fall or a garage swap fills it again. Saved state such as the owned kinds, the current vehicle
// and the charge is set before build(), because the world takes its vehicle from it.
TEST_F(Parked, MountingNeedsTheVehicleWithinReachAndUnlocksIt) {
    build();
    world->parked.locked = true;
    stand_off(2.7f);
    world->mount_parked();
    EXPECT_TRUE(toasted("Транспорт далеко. Подойди ближе."));
    EXPECT_FALSE(world->parked.empty());
    // The reach ends somewhere between this 2.5 m and the 2.7 m refused above.
    stand_off(2.5f);
    world->mount_parked();
    EXPECT_TRUE(world->parked.empty());
    EXPECT_TRUE(world->player->riding());
    EXPECT_EQ(world->player->vehicle_kind, "bicycle");
    EXPECT_EQ(world->current_vehicle(), "bicycle");
    // Off again: parked where the courier sat, an obstacle once more.
    run(1.0);
    world->dismount_here();
    ASSERT_FALSE(world->parked.empty());
    // Mounting opened the lock for good: getting off does not bring back the locked state set at
    // the start.
    EXPECT_FALSE(world->parked.locked);
    EXPECT_FALSE(world->player->riding());
}

TEST_F(Parked, TheLockNeedsTheUpgradeAndTheVehicleNearby) {
    build();
    stand_off(2.0f);
    world->toggle_lock();
    EXPECT_TRUE(toasted("Замка нет. Купи в мастерской (40 монет)."));
    EXPECT_FALSE(world->parked.locked);
    Game::get().dict("upgrades")["lock"] = 1;
    world->toggle_lock();
    EXPECT_TRUE(world->parked.locked);
    EXPECT_TRUE(toasted("Транспорт пристёгнут 🔒"));
    // A toggle that got through from here would open the lock, so staying locked shows that the
    // call was refused.
    stand_off(3.5f);
    world->toggle_lock();
    EXPECT_TRUE(world->parked.locked) << "too far to reach the lock";
}

TEST_F(Parked, InANoParkingZoneItIsTowedOnlyWhileTheCourierIsAway) {
    build();
    Game& g = Game::get();
    g.state["money"] = 100.0;
    glm::vec3 at = world->parked.body->global_position();
    // A 6 m square centred on the vehicle, so it stands in the zone wherever the level put it.
    g.level.layout.district.zones = {
        GroundRect::from_xz(at.x - 3.0f, at.z - 3.0f, at.x + 3.0f, at.z + 3.0f)};
    stand_off(5.0f);
    // Longer than the 26 s that suffice below, so it is the courier's 5 m distance that holds off
    // the truck and not a lack of time.
    run(30.0);
    EXPECT_EQ(glm::distance(world->parked.body->global_position(), at), 0.0f) << "watched";
    stand_off(12.0f);
    run(26.0);
    glm::vec3 garage = g.level.layout.marker_pos("MARK_shop_garage") + glm::vec3(2.5f, 0, 1.5f);
    glm::vec3 now = world->parked.body->global_position();
    EXPECT_NEAR(now.x, garage.x, 1e-3f);
    EXPECT_NEAR(now.z, garage.z, 1e-3f);
    // The fine of 15 is taken from the 100 coins and also added to the statistics. The single
    // banner below shows that the vehicle was towed once.
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 85.0);
    EXPECT_DOUBLE_EQ(g.get_num({"stats", "fines"}), 15.0);
    EXPECT_EQ(std::count(banners.begin(), banners.end(), "Эвакуатор!"), 1);
}

TEST_F(Parked, ABatteryDrainsByTheMetreCapacityAndSnow) {
    struct Case {
        int battery_level;
        float snow;
        double left;  // after 100 m on the scooter
    };
    // The base drain is 5.5 per 100 m. Battery level 1 divides it by 1.4, leaving about 96.07, and
    // level 2 by 1.8, leaving about 96.94. Snow at 0.5 multiplies it by 1.25: 5.5 becomes 6.875,
    // which leaves 93.125.
    for (Case c : {Case{0, 0.0f, 94.5}, Case{1, 0.0f, 100.0 - 5.5 / 1.4}, Case{0, 0.5f, 93.125},
                   Case{2, 0.0f, 100.0 - 5.5 / 1.8}}) {
        Game::get().state["owned"]["scooter"] = true;
        Game::get().state["vehicle"] = "scooter";
        Game::get().dict("upgrades")["battery"] = c.battery_level;
        build();
        ASSERT_EQ(world->current_vehicle(), "scooter");
        world->battery = 100.0;
        world->daynight->snow = c.snow;
        world->drain_battery(100.0f);
        EXPECT_NEAR(world->battery, c.left, 1e-6) << c.battery_level << " " << c.snow;
    }
}

TEST_F(Parked, ChargingRunsWhileAVehicleStandsAtTheStationAndStopsAtFull) {
    Game& g = Game::get();
    g.state["owned"]["scooter"] = true;
    g.state["vehicle"] = "scooter";
    build();
    std::vector<const Marker*> chargers = g.level.layout.markers_named("MARK_charger");
    ASSERT_FALSE(chargers.empty());
    // The courier walks off: nothing stands at the station.
    world->battery = 50.0;
    world->start_charging();
    run(0.5);
    EXPECT_FALSE(world->charging) << "stops without a vehicle at the station";
    EXPECT_DOUBLE_EQ(world->battery, 50.0);
    // Parked right by the charger, from empty to full in about 11 s.
    world->parked.body->set_global_position(chargers.front()->pos + glm::vec3(1.0f, 0, 0));
    world->battery = 0.0;
    world->start_charging();
    run(5.0);
    EXPECT_TRUE(world->charging);
    // Charging adds about 9 a second, so 5 s give 45 and a full charge takes 100 / 9, about 11.1
    // s. The 7 s that follow go past that, and the value must stop at exactly 100.
    EXPECT_NEAR(world->battery, 45.0, 1.0);
    run(7.0);
    EXPECT_FALSE(world->charging);
    EXPECT_DOUBLE_EQ(world->battery, 100.0);
    EXPECT_TRUE(toasted("Заряжено на 100%!"));
    // The charge is also stored in the game state under the vehicle's kind, not just in the
    // world's battery.
    EXPECT_DOUBLE_EQ(g.charge_of("scooter"), 100.0);
}

TEST_F(Parked, SwapsBringTheNewKindToTheGarageButNotTheSameOne) {
    Game& g = Game::get();
    g.state["owned"]["scooter"] = true;
    g.set_charge("scooter", 40.0);
    build();
    world->swap_vehicle("bicycle");
    EXPECT_TRUE(toasted("Ты и так на нём."));
    world->swap_vehicle("scooter");
    EXPECT_EQ(world->parked.kind, "scooter");
    EXPECT_EQ(g.get_str({"vehicle"}), "scooter");
    // The battery takes over the charge stored for the scooter before the build, not a full one.
    EXPECT_DOUBLE_EQ(world->battery, 40.0);
    glm::vec3 garage = g.level.layout.marker_pos("MARK_shop_garage") + glm::vec3(2.2f, 0, 0.5f);
    EXPECT_NEAR(world->parked.body->global_position().x, garage.x, 1e-3f);
}

TEST_F(Parked, AFallWhileRidingLeavesTheVehicleWhereTheCourierFellAndKnocksTheFood) {
    build();
    OrderPtr order = new_order();
    ASSERT_TRUE(order);
    // The order has to be in the bag before the fall, since the test is about damage to food being
    // carried.
    world->orders->pickup(order);
    double before = order->condition;
    stand_off(1.0f);
    world->mount_parked();
    run(1.0);
    glm::vec3 here = world->player->global_position();
    world->on_fall();
    ASSERT_FALSE(world->parked.empty());
    glm::vec3 at = world->parked.body->global_position();
    // Only the ground distance is compared, because the body and the courier may have their
    // origins at different heights.
    EXPECT_LT(glm::length(glm::vec2(at.x - here.x, at.z - here.z)), 0.01f);
    EXPECT_LT(order->condition, before);
}

TEST_F(Parked, AnUnattendedVehicleDrawsAThiefFromChapterTwoUnlessLocked) {
    struct Case {
        const char* what;
        int chapter;
        bool locked;
        bool thief;
    };
    for (Case c : {Case{"chapter 1", 1, false, false}, Case{"locked", 2, true, false},
                   Case{"chapter 2, unlocked", 2, false, true}}) {
        Game::get().state["chapter"] = c.chapter;
        build();
        world->parked.locked = c.locked;
        stand_off(20.0f);
        // Even the case that should draw a thief must stay quiet here, as 25 s is still inside the
        // first 30 s.
        run(25.0);
        EXPECT_FALSE(world->people->thief) << c.what << ": not in the first 30 s";
        bool came = false;
        // At 0.0025 a frame the thief is all but sure to come within 40 s.
        for (int i = 0; i < 40 * 60 && !came; ++i) {
            // Put back every frame, so the courier stays 20 m from the vehicle for the whole wait.
            stand_off(20.0f);
            run(TICK);
            came = world->people->thief.has_value();
        }
        EXPECT_EQ(came, c.thief) << c.what;
        // Drops this case's world before the next pass builds a new one.
        tree.set_scene(nullptr);
    }
}

TEST_F(Parked, AVehicleBroughtBackAfterAGarageSwapLeavesOneVehicleInTheStreet) {
    for (bool caught : {false, true}) {
        SCOPED_TRACE(caught ? "caught" : "got away");
        Game& g = Game::get();
        g.state["chapter"] = 2;
        g.state["owned"]["scooter"] = true;
        build();
        stand_off(20.0f);
        // Starts the theft directly, without waiting for the random draw that the test above
        // depends on.
        world->people->steal(world->parked.node, world->parked.kind);
        ASSERT_TRUE(world->people->thief);
        for (int i = 0; i < 60 * 60 && world->parked.node; ++i) {
            stand_off(20.0f);
            run(TICK);
        }
        ASSERT_TRUE(world->parked.empty()) << "the thief rode off";
        // The swap happens while the thief still has the first vehicle, so two vehicles exist
        // until the theft is settled.
        world->swap_vehicle("scooter");
        ASSERT_EQ(world->parked.kind, "scooter");
        const glm::vec3 swapped = world->parked.body->global_position();
        if (caught) {
            // Standing on the thief is what catches him; in the other pass the courier stays away
            // and he escapes. Both passes must end with no thief.
            place(world->people->thief->node->global_position());
            run(TICK);
        }
        for (int i = 0; i < 60 * 60 && world->people->thief; ++i)
            run(TICK);
        ASSERT_FALSE(world->people->thief);
        run(TICK);  // the freed bodies go at the end of the frame
        long bodies = 0;
        // Counts by node name, adding one for each match; a returned bicycle set down beside the
        // scooter would make it two.
        for (const auto& c : world->children())
            bodies += c->name() == "ParkedVehicle";
        EXPECT_EQ(bodies, 1);
        EXPECT_EQ(world->parked.kind, "scooter");
        // Exact equality, since the end of the theft must not move the swapped vehicle at all.
        EXPECT_EQ(world->parked.body->global_position(), swapped);
        EXPECT_EQ(g.get_str({"vehicle"}), "scooter");
        tree.set_scene(nullptr);
    }
}

TEST_F(Parked, AFarVehicleIsSaidOnceAWhileHoweverOftenFIsPressed) {
    build();
    double now = 0.0;
    // The hints read this clock instead of real time, so the cooldown cannot run out during the
    // 120 frames below, however long they take.
    world->player->hints.clock = [&now] { return now; };
    stand_off(3.0f);
    for (int i = 0; i < 120; ++i) {
        eng::Input::get().inject_action_event("mount", true);
        run(TICK);
    }
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "Транспорт далеко. Подойди ближе."), 1);
    now = World::SHORT_HINT_COOLDOWN + 0.1;
    // No frame is run after this press: the action is handled during the call itself.
    eng::Input::get().inject_action_event("mount", true);
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "Транспорт далеко. Подойди ближе."), 2);
}

TEST_F(Parked, FIsAnsweredWhileTheCourierIsBusyOrDown) {
    build();
    // The clock stands still, so the second hint below can only appear if the cooldown of one text
    // does not silence another.
    world->player->hints.clock = [] { return 0.0; };
    stand_off(1.5f);
    world->player->busy = 0.9f;  // as right after a pickup
    eng::Input::get().inject_action_event("mount", true);
    EXPECT_TRUE(toasted("Секунду — курьер занят."));
    EXPECT_FALSE(world->player->riding());
    world->player->busy = 0.0f;
    world->player->fall();
    eng::Input::get().inject_action_event("mount", true);
    EXPECT_TRUE(toasted("Сначала встань — курьер ещё на земле."));
    // Up again: F works.
    run(Player::FALL_SECONDS + 2.0);
    eng::Input::get().inject_action_event("mount", true);
    EXPECT_TRUE(world->player->riding());
}

TEST_F(Parked, AFallAtSpeedIntoAWallIsToldAndTheVehicleTurnsAwayFromIt) {
    build();
    stand_off(1.0f);
    world->mount_parked();
    run(1.0);
    std::optional<eng::RayHit> wall = nearest_wall();
    ASSERT_TRUE(wall);
    face_wall(*wall, 14.0f);
    eng::Input::get().press("move_forward");
    eng::Input::get().press("sprint");
    // Stops at the first frame on which the rider is down, or after 10 s if no crash comes.
    for (int i = 0; i < 10 * 60 && world->player->fallen <= 0.0f; ++i)
        run(TICK);
    eng::Input::get().release("move_forward");
    eng::Input::get().release("sprint");
    ASSERT_GT(world->player->fallen, 0.0f) << "the crash knocked the rider off";
    EXPECT_TRUE(toasted("Бах! Курьер слетел с транспорта — еда в сумке пострадала."));
    ASSERT_FALSE(world->parked.empty());
    // Getting back on rides away from the wall.
    run(Player::FALL_SECONDS + 2.0);
    world->mount_parked();
    ASSERT_TRUE(world->player->riding());
    // The height is dropped so that only the wall's direction along the ground counts.
    const glm::vec3 n(wall->normal.x, 0.0f, wall->normal.z);
    const float h = world->player->heading;
    // A heading h points along (sin h, cos h) in x and z. With a unit normal, a dot product over
    // 0.5 means less than 60 degrees from straight out of the wall.
    EXPECT_GT(glm::dot(glm::vec3(std::sin(h), 0.0f, std::cos(h)), n), 0.5f);
}

}  // namespace
}  // namespace game::test
