// The play scene as a whole: what it builds, the interaction focus, input
// while the courier is busy, the rating watch, the hours and the next day.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/courier_rig.h"
#include "game/level/level.h"
#include "game/level/nav.h"
#include "game/orders/orders.h"
#include "game/traffic/traffic.h"
#include "world_scene.h"

namespace game::test {
namespace {

using WorldTest = WorldScene;

// The state is changed before the World is built because the starting vehicle is settled during
// the build. The scooter must have given way to the bicycle both in the saved state and in the
// vehicle standing in the street.
TEST_F(WorldTest, BuildsTheDistrictAndParksTheVehicleBesideTheStart) {
    // A scooter that is not owned cannot be the starting vehicle.
    Game::get().state["vehicle"] = "scooter";
    build();
    EXPECT_TRUE(world->started);
    // An assertion rather than an expectation, since the lines below go through these pointers.
    ASSERT_TRUE(world->level && world->nav && world->daynight && world->player && world->rig &&
                world->traffic);
    EXPECT_EQ(world->player->name(), "Player");
    EXPECT_EQ(Game::get().get_str({"vehicle"}), "bicycle");
    ASSERT_FALSE(world->parked.empty());
    EXPECT_EQ(world->parked.kind, "bicycle");
    glm::vec3 start = Game::get().level.population.player.pos;
    glm::vec3 at = world->parked.body->global_position();
    // Measured in plan: height is left out, so a slope between the start and the vehicle does not
    // count.
    EXPECT_NEAR(glm::length(glm::vec2(at.x - start.x, at.z - start.z)), 1.4f, 0.01f);
    EXPECT_EQ(world->current_vehicle(), "bicycle");
    // Routes exist from the start, so the finder saw the real grid.
    EXPECT_GE(world->nav->path(start, start + glm::vec3(20, 0, 0), "foot").size(), 1u);
}

TEST_F(WorldTest, FocusIsTheNearestUsablePointWithinReachAndHeight) {
    build();
    // The courier's position is read after a short run, because the points of each case are placed
    // relative to it.
    run(0.2);
    glm::vec3 me = world->player->global_position();
    int used = 0;
    // Makes a point at an offset from the courier. Its text comes from a function, and an empty
    // text marks the point as not usable now. Running its action adds one to `used`, whichever
    // point it was.
    auto point = [&](const char* kind, glm::vec3 offset, float r, std::string text) {
        return Interaction{me + offset, r, kind, [text] { return text; }, [&used] { ++used; }};
    };
    struct Case {
        const char* what;
        std::vector<Interaction> points;
        const char* want;  // kind, "" for none
    };
    // In the first case both points are within their own reach, 2.3 of 2.4 m and 2.0 of 2.2 m, so
    // the distance decides and not the order in the list. In the last both lie 1 m away, and there
    // the order does decide.
    const Case cases[] = {
        {"door nearer than counter",
         {point("counter", {2.3f, 0, 0}, 2.4f, "Забрать"),
          point("door", {0, 0, 2.0f}, 2.2f, "Дверь")},
         "door"},
        {"out of reach", {point("door", {0, 0, 2.3f}, 2.2f, "Дверь")}, ""},
        {"3 m below", {point("door", {0, -3.0f, 0.5f}, 2.2f, "Дверь")}, ""},
        {"not usable now", {point("door", {0, 0, 0.5f}, 2.2f, "")}, ""},
        {"equal distance: the first",
         {point("a", {1, 0, 0}, 2, "A"), point("b", {-1, 0, 0}, 2, "B")},
         "a"},
    };
    // The parked vehicle would be the fallback focus: move it out of reach.
    world->parked.body->set_global_position(me + glm::vec3(30, 0, 0));
    for (const Case& c : cases) {
        world->interactables = c.points;
        // The focus is worked out during a tick, so new points have no effect until one has run.
        run(TICK);
        // An empty `want` starts with the terminator, which stands for no focus expected.
        ASSERT_EQ(world->focus.has_value(), *c.want != '\0') << c.what;
        if (world->focus) {
            EXPECT_EQ(world->focus->kind, c.want) << c.what;
        }
    }
    // Interacting runs the focus, but not while the courier is busy.
    world->interactables = {point("door", {0, 0, 1.0f}, 2.2f, "Дверь")};
    run(TICK);
    // No tick runs between setting `busy` and the key, so the courier is still busy when the
    // action arrives. The injected action is handled at once, which is why `used` can be checked
    // on the next line.
    world->player->busy = 0.9f;
    eng::Input::get().inject_action_event("interact", true);
    EXPECT_EQ(used, 0);
    EXPECT_TRUE(toasted("Секунду — курьер занят.")) << "the key is answered";
    world->player->busy = 0.0f;
    eng::Input::get().inject_action_event("interact", true);
    EXPECT_EQ(used, 1);
}

// The focus text is built anew on each tick from the state: owning the lock adds the hint, and
// `locked` turns it from fastening to taking the lock off. Hence one tick after each change.
TEST_F(WorldTest, TheParkedVehicleIsTheFocusWhenNoPointIs) {
    build();
    stand_off(2.0f);
    run(TICK);
    ASSERT_TRUE(world->focus);
    EXPECT_EQ(world->focus->kind, "vehicle");
    EXPECT_EQ(world->focus->text, "Сесть на велосипед");
    Game::get().dict("upgrades")["lock"] = 1;
    run(TICK);
    EXPECT_EQ(world->focus->text, "Сесть на велосипед  ·  L — пристегнуть");
    world->parked.locked = true;
    run(TICK);
    EXPECT_EQ(world->focus->text, "Сесть на велосипед  ·  L — снять замок");
}

// The rating goes down in two steps, 2.9 for the warning and 2.4 for the block. Each is followed
// by half a second of ticks, so a message repeated from tick to tick would raise its count above
// one.
TEST_F(WorldTest, LowRatingWarnsOnceThenBlocksOnceAndTheClockAddsNoSecondEnd) {
    build();
    Game::get().state["rating"] = 2.9;
    run(0.5);
    EXPECT_EQ(std::count(banners.begin(), banners.end(), "Предупреждение"), 1);
    EXPECT_EQ(opened("blocked"), 0);
    Game::get().state["rating"] = 2.4;
    run(0.5);
    EXPECT_EQ(opened("blocked"), 1);
    EXPECT_TRUE(tree.is_paused());
    // The signal is sent by hand, as if the clock had reached the end of the shift while the block
    // screen is open.
    world->daynight->shift_over.emit();
    EXPECT_EQ(opened("summary"), 0) << "the block already leads to the summary";
    EXPECT_EQ(std::count(banners.begin(), banners.end(), "Предупреждение"), 1);
}

TEST_F(WorldTest, TheShiftsEndCancelsTheActiveOrdersAndOpensTheSummary) {
    build();
    // The order is accepted here, so there is an active one for the end of the shift to cancel.
    OrderPtr order = new_order();
    ASSERT_TRUE(order);
    world->daynight->shift_over.emit();
    EXPECT_TRUE(world->orders->active.empty());
    EXPECT_EQ(opened("summary"), 1);
    EXPECT_TRUE(tree.is_paused());
    // A second signal must not stack another summary on the first.
    world->daynight->shift_over.emit();
    EXPECT_EQ(opened("summary"), 1);
}

TEST_F(WorldTest, ArrivingAtTenPmResumesTheHourAndWarnsOfTheEnd) {
    Game::get().state["hour_resume"] = 22.99;
    build();
    // The resumed hour is capped: 22.99 becomes 22.95, which leaves three game minutes before
    // 23:00 for the warning to be seen. The key is taken out of the state once used, so a later
    // build does not resume the same hour again.
    EXPECT_DOUBLE_EQ(world->daynight->hour, 22.95);
    EXPECT_FALSE(Game::get().state.contains("hour_resume"));
    run(0.1);
    EXPECT_TRUE(toasted("Скоро конец смены (23:00). Доставь, что успеешь!"));
}

TEST_F(WorldTest, NextDayCountsTheDayAndReplacesAVehicleThatCannotBeUsed) {
    build();
    int reloads = 0;
    Game& g = Game::get();
    // The reload is replaced by a counter, so `next_day` can be followed without a main scene to
    // load.
    g.reload_main_scene = [&reloads] { ++reloads; };
    // A rented scooter is not the player's to keep.
    g.state["vehicle"] = "scooter";
    // An hour left over from travelling must not carry into the new morning.
    g.state["hour_resume"] = 15.0;
    world->next_day();
    EXPECT_EQ(g.get_int({"day"}), 2);
    EXPECT_FALSE(g.get_bool({"snow_today"})) << "day 2 never snows";
    EXPECT_EQ(g.get_str({"vehicle"}), "bicycle");
    EXPECT_FALSE(g.state.contains("hour_resume"));
    EXPECT_TRUE(g.go_play);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(g.has_save());
}

TEST_F(WorldTest, ShadowsKeepTheirWidthAndStretchAlongTheLength) {
    Game& g = Game::get();
    g.state["owned"]["ecar"] = true;
    build();
    // Gives a zero scale when the shadow is missing, so the comparison fails with a message
    // instead of reading through null.
    auto blob_of = [](eng::Node& n) {
        auto* b = dynamic_cast<eng::Node3D*>(n.find_child("BlobShadow", false));
        return b ? b->scale() : glm::vec3(0.0f);
    };
    EXPECT_EQ(blob_of(*world->player), glm::vec3(1.2f, 1.0f, 1.2f * 1.6f)) << "the courier";
    EXPECT_EQ(blob_of(*world->parked.body), glm::vec3(0.9f, 1.0f, 0.9f * 2.0f)) << "the bicycle";
    world->swap_vehicle("ecar");
    // Makes sure the swap took place before the size is checked, or the bicycle's shadow would be
    // measured as the car's.
    ASSERT_EQ(world->parked.kind, "ecar");
    EXPECT_EQ(blob_of(*world->parked.body), glm::vec3(2.2f, 1.0f, 2.2f * 1.6f)) << "the car";
}

TEST_F(WorldTest, OnFootWithAnOrderOnlyTheBoxIsHeldWhateverTheLookDoes) {
    build();
    // Looks the part up in the current model on each call, because the test changes the model on
    // the way and a kept pointer could go stale. A missing part counts as not held.
    auto held = [this](const char* name) {
        auto* n = dynamic_cast<eng::Node3D*>(world->player->model()->find_child(name));
        return n && n->is_visible();
    };
    // Without this check a model lacking the box would pass the first "not held" expectation
    // below.
    ASSERT_NE(world->player->model()->find_child("HELD_box"), nullptr);
    run(TICK);
    EXPECT_FALSE(held("HELD_box"));
    OrderPtr order = new_order();
    ASSERT_TRUE(order);
    world->orders->pickup(order);
    ASSERT_TRUE(world->player->carrying);
    run(TICK);
    EXPECT_TRUE(held("HELD_box"));
    EXPECT_FALSE(held("HELD_phone")) << "no phone inside the box";
    world->on_bought("helmet_retro");  // re-dresses the model
    run(TICK);
    EXPECT_TRUE(held("HELD_box")) << "after a new helmet";
    world->player->build_model();  // a new look from the garage
    run(TICK);
    EXPECT_TRUE(held("HELD_box")) << "after a new model";
    EXPECT_FALSE(held("HELD_phone"));
}

TEST_F(WorldTest, ARiderHeldAgainstAWallGoesNowhereAndSpendsNothing) {
    // The state set up for the test is kept between the two vehicles, but the scene is dropped at
    // the end of each pass and built again.
    for (const char* kind : {"bicycle", "scooter"}) {
        SCOPED_TRACE(kind);
        Game& g = Game::get();
        g.state["owned"]["scooter"] = true;
        g.state["vehicle"] = kind;
        build();
        stand_off(1.0f);
        world->mount_parked();
        ASSERT_TRUE(world->player->riding());
        run(1.0);
        std::optional<eng::RayHit> wall = nearest_wall();
        ASSERT_TRUE(wall);
        face_wall(*wall, 1.2f);
        // Up to the wall, then held against it with the throttle on.
        eng::Input::get().press("move_forward");
        // Time to cover the 1.2 m and come to rest against the wall; the values to compare with
        // are read after it.
        run(1.5);
        const glm::vec3 at = world->player->global_position();
        const double stamina = world->player->stamina, battery = world->battery;
        run(3.0);
        float top = 0.0f;
        // The speed is sampled after each tick and the highest kept, since one reading at the end
        // could miss a short burst.
        for (int i = 0; i < 60; ++i) {
            run(TICK);
            top = std::max(top, std::abs(world->player->speed));
        }
        // Let go before the next pass, or the second vehicle would start with the throttle on.
        eng::Input::get().release("move_forward");
        const glm::vec3 now = world->player->global_position();
        EXPECT_LT(glm::length(glm::vec2(now.x - at.x, now.z - at.z)), 0.1f) << "pressed on";
        EXPECT_LT(top, 1.0f) << "the speed is the motion";
        EXPECT_NEAR(world->battery, battery, 0.05) << "no metres ridden";
        EXPECT_NEAR(world->player->stamina, stamina, 0.5) << "no pedalling into the wall";
        tree.set_scene(nullptr);
    }
}

TEST_F(WorldTest, AFailedSaveIsToldOnceAsAToastAndTheNextSaveWritesTheState) {
    build();
    Game& g = Game::get();
    // A folder where the temporary file must go makes every write fail.
    std::filesystem::create_directory(user.user() / "save.json.tmp");
    g.earn(40.0);
    // Two failures in a row should give one toast. The count below compares the beginning of the
    // text alone.
    EXPECT_FALSE(g.save_game());
    EXPECT_FALSE(g.save_game());
    run(0.1);
    EXPECT_EQ(
        std::count_if(toasts.begin(), toasts.end(),
                      [](const std::string& t) { return t.rfind("Игра не сохранилась", 0) == 0; }),
        1);
    std::filesystem::remove(user.user() / "save.json.tmp");
    EXPECT_TRUE(g.save_game());
    // Reads the money back from the disk, so it shows that the 40 earned before the failures
    // reached the file.
    EXPECT_DOUBLE_EQ(num_at(*SaveFile().read(), {"money"}), g.get_num({"money"}));
}

}  // namespace
}  // namespace game::test
