// The thief: when a vehicle can be taken, the sneak, the ride off, and how
// the chase ends.
#include <gtest/gtest.h>

#include "engine/model/animation_player.h"
#include "game/models/chars.h"
#include "tests/game/people/people_scene.h"

namespace game::test {
namespace {

// Follows a theft from the choice of the vehicle to its return. steal() puts a thief into the
// scene only if the parked vehicle may be taken; it sneaks up, takes the model over from the
// parked body and rides off until it is caught, reaches the end of its route or runs out of time.
// The model changes owner on the way, from the body to the thief's node and then to the listener
// in the scene, which keeps it so that the tests' plain pointers stay valid. Each vehicle has to
// be parked before steal() is called, because the model is compared with the parked one.
class Theft : public PeopleScene {
  protected:
    void SetUp() override {
        PeopleScene::SetUp();
        ground(square_of('s'));
    }
    // A vehicle of `kind` parked at the origin, the courier 60 m off, and a
    // thief that has had 4.5 s to reach it (8.5 m at 2.2 m/s) and ride off.
    VehicleModel* ridden_off(const std::string& kind) {
        // The thief starts 6 m off along both axes, which is 8.5 m, and needs about 3.9 s for it.
        // The remaining 0.6 s are already part of the ride, so callers find it in the Escape
        // phase.
        make();
        VehicleModel* model = park(kind, 0.0f, 0.0f);
        put_courier(0.0f, -60.0f);
        people->steal(model, kind);
        run(4.5);
        return model;
    }
    // Thief's markers in the layout.
    void marks(std::vector<glm::vec3> at) {
        // To be called before make(), which gives the district to People.
        for (const glm::vec3& p : at)
            district.layout.markers.push_back({"MARK_thief", p, 0.0f, std::nullopt});
    }
};

TEST_F(Theft, OnlyAnUnattendedUnlockedVehicleOnItsOwnCanBeTaken) {
    make();
    struct Case {
        const char* what;
        std::string kind;
        // The limit of 10 m is itself allowed: 10.0 lets the thief come, 9.9 does not.
        float courier_x;
        bool riding, locked, other_model;
        bool taken;
    } cases[] = {
        {"a bicycle 10 m off", "bicycle", 10.0f, false, false, false, true},
        {"the courier 9.9 m off", "bicycle", 9.9f, false, false, false, false},
        {"the courier riding", "scooter", 30.0f, true, false, false, false},
        {"locked", "scooter", 30.0f, false, true, false, false},
        {"the electric car", "ecar", 30.0f, false, false, false, false},
        {"not the parked model", "moped", 30.0f, false, false, true, false},
    };
    for (const Case& c : cases) {
        VehicleModel* model = park(c.kind, 0.0f, 0.0f);
        // Set after park(), which writes the whole parked entry anew with the lock open.
        parked.locked = c.locked;
        put_courier(c.courier_x, 0.0f);
        player->mode = c.riding ? Mode::SCOOTER : Mode::FOOT;
        // Same kind but another model, so only the comparison of the models can turn the thief
        // away.
        std::unique_ptr<VehicleModel> other = Vehicles::make(c.kind);
        people->steal(c.other_model ? other.get() : model, c.kind);
        EXPECT_EQ(people->thief.has_value(), c.taken) << c.what;
        if (people->thief) {
            // Clears the thief away before the next case, since a second one is refused while the
            // first is there.
            people->thief->vanish();
            people->thief.reset();
        }
        body->remove_child(model);
    }
}

TEST_F(Theft, TheThiefComesFromTheNearestMarkerOrFromAside) {
    // Two markers are equally near at 20 m, and the third is 30 m off.
    marks({{-20.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 30.0f}});
    make();
    VehicleModel* model = park("bicycle", 0.0f, 0.0f);
    put_courier(0.0f, -40.0f);
    people->steal(model, "bicycle");
    ASSERT_TRUE(people->thief);
    EXPECT_EQ(people->thief->node->position(), glm::vec3(-20.0f, 0.0f, 0.0f))
        << "the earlier of two";
    EXPECT_EQ(Chars::anim_player(*people->thief->node)->current(), "sneak");
    EXPECT_EQ(people->thief->phase, ThiefPhase::Sneak);
    EXPECT_EQ(people->thief->path.back(), glm::vec3(0.0f));
    people->steal(model, "bicycle");           // one thief at a time
    EXPECT_EQ(people->children().size(), 1u);  // the thief and nothing more
}

TEST_F(Theft, WithoutMarkersItComesFrom6MetresOff) {
    make();
    VehicleModel* model = park("bicycle", 3.0f, 4.0f);
    put_courier(0.0f, -40.0f);
    people->steal(model, "bicycle");
    ASSERT_TRUE(people->thief);
    // 6 m are added on each axis, 3 + 6 and 4 + 6, so the real distance is 8.5 m.
    EXPECT_EQ(people->thief->node->position(), glm::vec3(9.0f, 0.0f, 10.0f));
}

TEST_F(Theft, ASneakingThiefVanishesWhenTheVehicleCanNoLongerBeTaken) {
    make();
    // Three reasons to give up, each from a fresh start: park() resets the lock and the model that
    // the round before may have changed.
    for (int way = 0; way < 3; ++way) {
        VehicleModel* model = park("scooter", 0.0f, 0.0f);
        put_courier(0.0f, -40.0f);
        player->mode = Mode::FOOT;
        people->steal(model, "scooter");
        ASSERT_TRUE(people->thief);
        // At 2.2 m/s the thief has done 2.2 of its 8.5 m, so it is still sneaking when the change
        // comes.
        run(1.0);
        ASSERT_TRUE(people->thief) << way;
        if (way == 0) put_courier(0.0f, -9.5f);
        if (way == 1) parked.locked = true;
        if (way == 2) parked.model = nullptr;  // ridden off
        run(0.1);
        EXPECT_FALSE(people->thief) << way;
        EXPECT_EQ(model->parent(), body) << "the vehicle stays where it was";
        EXPECT_TRUE(stolen.empty());
        body->remove_child(model);
    }
    EXPECT_EQ(people->children().size(), 0u);
}

TEST_F(Theft, AVehicleMovedWhileTheThiefSneaksIsFollowed) {
    make();
    VehicleModel* model = park("bicycle", 0.0f, 0.0f);
    put_courier(0.0f, -60.0f);
    people->steal(model, "bicycle");
    run(1.0);
    // Towed 12 m on, with the thief halfway there.
    body->set_position({-12.0f, 0.0f, 0.0f});
    // The thief goes by parked.pos, so moving the body alone would not be enough. Its path was
    // made for the old place and has to be renewed on the way.
    parked.pos = {-12.0f, 0.0f, 0.0f};
    // Runs frame by frame and stops at the theft, because the thief would ride away from the spot
    // that is checked next.
    for (int i = 0; i < 60 * 20 && stolen.empty(); ++i)
        run(1.0 / 60.0);
    ASSERT_EQ(stolen.size(), 1u);
    EXPECT_LE(ground_dist(people->thief->node->position(), parked.pos), Thief::REACH);
}

TEST_F(Theft, TheThiefRidesOffAndGetsAwayAtTheEndOfItsRoute) {
    VehicleModel* model = ridden_off("moped");
    ASSERT_TRUE(people->thief);
    ASSERT_EQ(stolen.size(), 1u);
    EXPECT_EQ(stolen[0], model);
    EXPECT_EQ(model->parent(), people->thief->node) << "the thief carries it";
    EXPECT_EQ(people->thief->phase, ThiefPhase::Escape);
    EXPECT_EQ(Chars::anim_player(*people->thief->node)->current(), "ride_bike_idle");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].name, "bell");
    EXPECT_FLOAT_EQ(sounds[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(sounds[0].pitch, 1.3f);
    // Straight across the open square the 90 m take 14 s.
    const glm::vec3 end = people->thief->path.back();
    EXPECT_NEAR(ground_dist(end, glm::vec3(0.0f)), 90.0f, 2.5f);
    // Even counted from the very start this makes 24.5 s, below the 25 s limit, so it is the end
    // of the route that finishes the chase.
    run(20.0);
    EXPECT_FALSE(people->thief);
    ASSERT_EQ(returns.size(), 1u);
    EXPECT_EQ(returns[0].model, model);
    EXPECT_EQ(returns[0].kind, "moped");
    EXPECT_FALSE(returns[0].caught);
    EXPECT_EQ(model->parent(), nullptr) << "handed over";
}

TEST_F(Theft, ThiefCaughtWithin1Point8MetresDropsTheVehicleThere) {
    VehicleModel* model = ridden_off("bicycle");
    ASSERT_TRUE(people->thief);
    ASSERT_EQ(people->thief->phase, ThiefPhase::Escape);
    EXPECT_EQ(Chars::anim_player(*people->thief->node)->current(), "ride_bike");
    // Stand 3 m ahead on its way.
    const glm::vec3 at = people->thief->node->position();
    // The route across open ground is straight, so the direction to its last point is also the
    // direction of travel.
    const glm::vec3 dir = glm::normalize(people->thief->path.back() - at);
    put_courier(at.x + dir.x * 3.0f, at.z + dir.z * 3.0f);
    // Only 1.2 m of the 3 m have to be ridden before the thief is within 1.8 m, so a second is
    // plenty.
    run(1.0);
    ASSERT_EQ(returns.size(), 1u);
    EXPECT_TRUE(returns[0].caught);
    EXPECT_EQ(returns[0].model, model);
    EXPECT_LE(ground_dist(returns[0].pos, player->position()), 1.8f);
    EXPECT_FALSE(people->thief);
}

TEST_F(Theft, OnALongRouteTheThiefGetsAwayAfter25Seconds) {
    ridden_off("scooter");
    ASSERT_TRUE(people->thief);
    ASSERT_EQ(people->thief->phase, ThiefPhase::Escape);
    // Time already on the thief's own count, taken off below so that the run stops at 24.9 s of
    // it, just before the limit.
    const float escaped = people->thief->time;
    // Back and forth makes about 400 m, too long to finish in 25 s, and it stays some 60 m from
    // the courier, so neither the end of the route nor a catch can come first.
    people->thief->path = {{80.0f, 0.0f, 0.0f}, {-80.0f, 0.0f, 0.0f}, {80.0f, 0.0f, 0.0f}};
    // The index belonged to the old path and has to start over with the new one.
    people->thief->i = 0;
    run(24.9 - escaped);
    EXPECT_TRUE(people->thief);
    run(0.2);
    ASSERT_EQ(returns.size(), 1u);
    EXPECT_FALSE(returns[0].caught);
    EXPECT_EQ(returns[0].kind, "scooter");
}

// Both kinds of bicycle share the pedalling clip, while the moped uses the idle one, so the
// rider's legs keep still.
TEST(ThiefRide, TheClipFitsTheVehicle) {
    EXPECT_EQ(Thief::ride_anim("bicycle"), "ride_bike");
    EXPECT_EQ(Thief::ride_anim("ebike"), "ride_bike");
    EXPECT_EQ(Thief::ride_anim("moped"), "ride_bike_idle");
    EXPECT_EQ(Thief::ride_anim("scooter"), "ride_scooter");
}

}  // namespace
}  // namespace game::test
