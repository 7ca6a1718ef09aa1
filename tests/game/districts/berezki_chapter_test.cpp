// Chapter 4 played to its end in the generated «Берёзки»: the quests of the
// estate offered and delivered by hand, the night counted from 20:00, and
// the fourth night delivery bringing the mentor's chapter 5 call.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "district_scene.h"
#include "game/level/level.h"
#include "game/world/gps.h"

namespace game::test {
namespace {

using BerezkiChapter = DistrictScene;

// The big numbers painted on walls within `metres` of a point.
std::vector<std::string> numbers_near(const eng::Json& bignums, glm::vec3 p, float metres) {
    std::vector<std::string> out;
    for (const eng::Json& b : bignums) {
        const eng::Json& q = b["pos"];
        glm::vec2 d(q[0].get<float>() - p.x, q[2].get<float>() - p.z);
        if (glm::length(d) < metres) out.push_back(b["text"].get<std::string>());
    }
    return out;
}

TEST_F(BerezkiChapter, FourNightDeliveriesWithTheEstatesQuestsEndTheChapter) {
    build_in("berezki", 4);
    EXPECT_TRUE(bannered("Спальный район «Берёзки»"));

    // Grandfather Семён's order: the top floor of a block whose lift is
    // out, climbed by holding the key. At 19:59 it is not a night delivery.
    OrderPtr no_lift = quest_offer("no_lift");
    ASSERT_NE(no_lift, nullptr);
    EXPECT_TRUE(no_lift->door.lift);
    EXPECT_GE(no_lift->door.floors, 16);
    EXPECT_EQ(no_lift->floor, no_lift->door.floors);
    EXPECT_TRUE(no_lift->flags.broken_lift);
    at_hour(19.0 + 59.0 / 60.0);
    EXPECT_EQ(deliver_by_hand(no_lift), "stairs");
    EXPECT_EQ(Game::get().quest_state("no_lift"), "done");
    EXPECT_EQ(progress("night"), 0);
    EXPECT_EQ(progress("berezki"), 1);

    // With one delivery here the hidden corpus is offered: the GPS leads
    // nowhere, and the house carries its number in big letters.
    OrderPtr hidden = quest_offer("hidden_corpus");
    ASSERT_NE(hidden, nullptr);
    EXPECT_NE(hidden->door.label.find("7 к.4"), std::string::npos) << hidden->door.label;
    const std::vector<std::string> painted =
        numbers_near(Game::get().orders_data["bignums"], hidden->door.pos, 30.0f);
    EXPECT_NE(std::find(painted.begin(), painted.end(), "7 к.4"), painted.end());
    at_hour(20.0);
    ASSERT_TRUE(world->orders->accept(hidden));
    pick_up_by_hand(hidden);
    run(0.5);
    EXPECT_EQ(world->gps->target(), std::nullopt);
    EXPECT_TRUE(world->gps_path().empty());
    EXPECT_TRUE(toasted("GPS не знает этот корпус! Ищи большой номер на стене дома."));
    EXPECT_EQ(hand_over_by_hand(hidden), "lift");
    EXPECT_EQ(Game::get().quest_state("hidden_corpus"), "done");
    EXPECT_EQ(progress("night"), 1);
    EXPECT_TRUE(toasted("Глава 4: ночных доставок 1 / 4"));

    // Two more ordinary night orders, then the fourth brings the call.
    for (double h : {20.5, 21.0}) {
        at_hour(h);
        OrderPtr o = offer();
        ASSERT_NE(o, nullptr);
        deliver_by_hand(o);
    }
    EXPECT_EQ(progress("night"), 3);
    // From 21:00 the gamers' tournament order comes; it is the fourth.
    OrderPtr gamers = quest_offer("night_gamers");
    ASSERT_NE(gamers, nullptr);
    at_hour(22.0);
    deliver_by_hand(gamers);
    EXPECT_EQ(Game::get().quest_state("night_gamers"), "done");
    EXPECT_EQ(progress("night"), 4);
    EXPECT_EQ(world->story->chapter(), 4);
    run(2.6);
    EXPECT_EQ(world->story->chapter(), 5);
    ASSERT_EQ(top(), "dialog");
    EXPECT_TRUE(shows("Михалыч (звонок)"));
    ASSERT_TRUE(click("Понял, Михалыч!"));
    EXPECT_TRUE(bannered("Глава 5. Ресторан мечты"));
}

}  // namespace
}  // namespace game::test
