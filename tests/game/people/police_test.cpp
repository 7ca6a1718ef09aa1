// Police: what is fined, by whom, how often, and what it costs.
#include <gtest/gtest.h>

#include "engine/model/animation_player.h"
#include "game/models/chars.h"
#include "game/traffic/traffic.h"
#include "tests/game/people/people_scene.h"

namespace game::test {
namespace {

// Checks first which offence a courier's conduct amounts to, and then what officers do about it in
// a running scene. offence_of() turns a Conduct into a reason and an amount, or into nothing; the
// scene tests set the player's fields and follow a fine from the officer who sees it to the
// wallet, the statistics, the banner and the whistle. Money, fines and upgrades live in the shared
// Game state, which the fixture and the tests write before the frames that depend on them. One
// cooldown holds for all officers together, so the tests count the seconds run since the last
// fine.
TEST(Offences, TheFirstOffenceThatAppliesIsFined) {
    // The cases pin down order and limits. Riding on the sidewalk goes before running a red light,
    // so both at once cost 10 and not 18. For a dark scooter the size of the speed counts,
    // whatever its sign: 3.1 and -3.1 are fined, exactly 3.0 is not.
    struct Case {
        const char* what;
        Conduct c;
        const char* reason;  // "" for none
        int amount;
    } cases[] = {
        {"walking", {}, "", 0},
        {"sidewalk", {.on_sidewalk = true}, "езда по тротуару", 10},
        {"red light", {.runs_red = true}, "проезд на красный", 18},
        {"sidewalk through a red light",
         {.on_sidewalk = true, .runs_red = true},
         "езда по тротуару",
         10},
        {"dark scooter",
         {.dark = true, .mode = Mode::SCOOTER, .speed = 3.1f},
         "езда ночью без фары",
         10},
        {"dark scooter backwards",
         {.dark = true, .mode = Mode::SCOOTER, .speed = -3.1f},
         "езда ночью без фары",
         10},
        {"dark scooter with a headlight",
         {.dark = true, .mode = Mode::SCOOTER, .headlight = true, .speed = 6.0f},
         "",
         0},
        {"dark scooter at 3 m/s", {.dark = true, .mode = Mode::SCOOTER, .speed = 3.0f}, "", 0},
        {"dark bicycle", {.dark = true, .mode = Mode::BIKE, .speed = 6.0f}, "", 0},
        {"dark moped", {.dark = true, .mode = Mode::MOPED, .speed = 6.0f}, "", 0},
        {"scooter by day", {.mode = Mode::SCOOTER, .speed = 6.0f}, "", 0},
    };
    for (const Case& k : cases) {
        const std::optional<Offence> o = offence_of(k.c);
        if (std::string(k.reason).empty()) {
            EXPECT_FALSE(o) << k.what;
            continue;
        }
        // Stops here if there is no offence, because the lines below read through the optional.
        ASSERT_TRUE(o) << k.what;
        EXPECT_EQ(o->reason, k.reason) << k.what;
        EXPECT_EQ(o->amount, k.amount) << k.what;
    }
}

// Starts each test with 100 in the wallet, so the expected sums below are 100 less the fines, and
// with sidewalk everywhere. The ground has to be laid before make(), which passes the links to
// People.
class Police : public PeopleScene {
  protected:
    void SetUp() override {
        PeopleScene::SetUp();
        Game::get().state["money"] = 100.0;
        ground(square_of('s'));
    }
    // Sets on_sidewalk by hand next to the mode and speed; a test that wants the offence to end
    // has to clear it by hand too.
    void ride_sidewalk(float x, float z) {
        put_courier(x, z);
        player->mode = Mode::BIKE;
        player->speed = 5.0f;
        player->on_sidewalk = true;
    }
};

TEST_F(Police, ASidewalkRiderInSightIsFinedOnceIn25Seconds) {
    // The courier at x 10 is 10 m from both officers and inside both 14 m radii, so without a
    // shared cooldown this would cost 20.
    district.population.police = {post({0.0f, 0.0f, 0.0f}, 14.0f),
                                  post({20.0f, 0.0f, 0.0f}, 14.0f)};
    make();
    std::vector<Offence> fined;
    people->fined.connect([&](const Offence& o) { fined.push_back(o); });
    ride_sidewalk(10.0f, 0.0f);  // seen by both
    run(0.1);
    EXPECT_DOUBLE_EQ(money(), 90.0);
    EXPECT_DOUBLE_EQ(fines(), 10.0);
    ASSERT_EQ(banners.size(), 1u) << "one fine for both officers";
    EXPECT_EQ(banners[0].first, "Штраф −10");
    EXPECT_EQ(banners[0].second, "Полиция: езда по тротуару. Соблюдай правила рядом с постом!");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].name, "whistle");
    ASSERT_EQ(fined.size(), 1u);
    EXPECT_EQ(fined[0].amount, 10);
    eng::AnimationPlayer* anim = Chars::anim_player(*people->police[0].node);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->current(), "whistle");
    // Yaw 0 looks along +z, so a courier due +x is at a quarter turn.
    EXPECT_NEAR(people->police[0].heading, glm::half_pi<float>(), 1e-4f) << "faces the courier";

    // Brings the time since the fine to about 24 s, just short of the 25 s cooldown; the 1.2 s
    // further down carry it past.
    run(24.0);
    EXPECT_DOUBLE_EQ(money(), 90.0) << "within the cooldown";
    EXPECT_EQ(anim->current(), "whistle");
    run(1.2);
    EXPECT_DOUBLE_EQ(money(), 80.0);
    EXPECT_DOUBLE_EQ(fines(), 20.0);
    EXPECT_EQ(banners.size(), 2u);
}

TEST_F(Police, OutOfSightOrOnFootNobodyIsFined) {
    district.population.police = {post({0.0f, 0.0f, 0.0f}, 14.0f)};
    make();
    // Half a metre beyond the 14 m radius, with an offence that would be fined if it were seen.
    ride_sidewalk(14.5f, 0.0f);
    run(1.0);
    EXPECT_DOUBLE_EQ(money(), 100.0);
    player->on_sidewalk = false;
    player->mode = Mode::FOOT;
    // Now well within sight, so only the lack of an offence keeps the wallet whole.
    put_courier(3.0f, 0.0f);
    run(1.0);
    EXPECT_TRUE(banners.empty());
    // The officer stands with its own clip.
    EXPECT_EQ(Chars::anim_player(*people->police[0].node)->current(), "idle");
}

TEST_F(Police, AFineNeverTakesTheWalletBelowZero) {
    Game::get().state["money"] = 4.0;
    district.population.police = {post({0.0f, 0.0f, 0.0f})};
    make();
    ride_sidewalk(2.0f, 0.0f);
    run(0.1);
    EXPECT_DOUBLE_EQ(money(), 0.0);
    // The statistics take the full 10 although only 4 could be paid.
    EXPECT_DOUBLE_EQ(fines(), 10.0);
}

TEST_F(Police, ADarkScooterIsFinedUnlessItHasTheHeadlight) {
    district.population.police = {post({0.0f, 0.0f, 0.0f})};
    day->hour = 21.0;
    make();
    put_courier(5.0f, 0.0f);
    player->mode = Mode::SCOOTER;
    player->speed = 5.0f;
    Game::get().state["upgrades"]["headlight"] = 1;
    run(1.0);
    EXPECT_DOUBLE_EQ(money(), 100.0);
    // The upgrade is looked up while the scene runs, so losing it counts at once. A tenth of a
    // second is enough, since the clean second before it has started no cooldown.
    Game::get().state["upgrades"]["headlight"] = 0;
    run(0.1);
    EXPECT_DOUBLE_EQ(money(), 90.0);
    EXPECT_EQ(banners.at(0).second,
              "Полиция: езда ночью без фары. Соблюдай правила рядом с постом!");
}

TEST_F(Police, ARedLightRunIsFined18ButASidewalkRunAtOnceIsFinedAsSidewalk) {
    // A crossing at the origin whose light is green for the cars for 30 s.
    LayoutTraffic layout;
    Crossing c;
    c.id = "x";
    c.rect = GroundRect::from_xz(-3.0f, -3.0f, 3.0f, 3.0f);
    // The test runs 0.1 + 24.5 + 1.0 = 25.6 s in all, less than the 30 s of the first phase, so
    // the light is the same at both fines.
    c.cycle = {30.0f, 3.0f, 30.0f};
    layout.crossings.push_back(c);
    auto* traffic = tree.current_scene()->add<Traffic>();
    traffic->setup(layout, {}, nullptr, nullptr, started);
    // The function reads the player each time it is called, so the mode and speed set further down
    // reach the traffic.
    traffic->set_courier(player, [this] {
        return CourierState{player->riding(), player->speed, false};
    });
    district.population.police = {post({10.0f, 0.0f, 0.0f})};
    make();
    people->set_traffic(traffic);  // built after People, as in play
    put_courier(0.0f, 0.0f);
    player->mode = Mode::BIKE;
    player->speed = 5.0f;
    ASSERT_TRUE(traffic->player_runs_red());
    run(0.1);
    EXPECT_DOUBLE_EQ(money(), 82.0);
    EXPECT_EQ(banners.at(0).first, "Штраф −18");
    EXPECT_EQ(banners.at(0).second, "Полиция: проезд на красный. Соблюдай правила рядом с постом!");
    // Ends 24.6 s into the test, still within the cooldown. Adding the sidewalk now makes both
    // offences apply when the next fine falls due, and 82 - 10 = 72 shows which one was chosen; a
    // second red light would have left 64.
    run(24.5);
    player->on_sidewalk = true;
    ASSERT_TRUE(traffic->player_runs_red());
    run(1.0);
    EXPECT_DOUBLE_EQ(money(), 72.0);
}

TEST_F(Police, APatrolWalksItsLoopOnlyInItsHours) {
    Officer o = post({0.0f, 0.0f, 0.0f});
    o.behaviour = "patrol";
    o.schedule = {10.0, 14.0};
    o.route = {{0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 6.0f}};
    district.population.police = {o, post({30.0f, 0.0f, 30.0f})};
    // More than 50 m from the patrol's loop, so the officer has nobody to turn to and keeps
    // walking.
    put_courier(-40.0f, -40.0f);
    make();
    PoliceOfficer& patrol = people->police[0];
    run(3.0);  // 3.6 m along the first leg
    EXPECT_TRUE(patrol.node->is_visible());
    EXPECT_NEAR(patrol.node->position().x, 3.6f, 0.1f);
    EXPECT_EQ(Chars::anim_player(*patrol.node)->current(), "walk");
    // Round the loop (6 + 6 + 8.5 m, corners cut by 0.6 m) in about 16 s.
    std::vector<size_t> seen;
    // 15 s on top of the 3 s already walked. At 1.2 m/s that covers the whole loop, and noting ri
    // only when it changes gives the order of the corners, ending on the first goal again.
    for (int i = 0; i < 30; ++i) {
        run(0.5);
        if (seen.empty() || seen.back() != patrol.ri) seen.push_back(patrol.ri);
    }
    EXPECT_EQ(seen, (std::vector<size_t>{1, 2, 0, 1}));
    // The end of the schedule is not included, so at 14.0 sharp the patrol is off duty.
    day->hour = 14.0;
    const glm::vec3 left = patrol.node->position();
    // An offence right where the patrol stood. The other officer is over 30 m away with a radius
    // of 15, so a fine could only come from the hidden one.
    ride_sidewalk(left.x, left.z);
    run(2.0);
    EXPECT_FALSE(patrol.node->is_visible());
    EXPECT_EQ(patrol.node->position(), left);
    EXPECT_DOUBLE_EQ(money(), 100.0) << "an officer off duty fines nobody";
    EXPECT_TRUE(people->police[1].node->is_visible()) << "a post is always manned";
}

}  // namespace
}  // namespace game::test
