// Meeting the customer and the hand-over: greetings and farewells, the
// result screen's title and pay line, the customer at the door, and a
// second order left in the bag.
#include <gtest/gtest.h>

#include <set>

#include "delivery_scene.h"
#include "game/core/coins.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/orders/orders.h"
#include "game/ui/icon.h"
#include "game/ui/text_format.h"

namespace game::test {
namespace {

using Meeting = DeliveryScene;

// Runs the hand-over through the real screens and compares what they show with the game's own
// records. Tests call _customer, _deliver or spawn_customer directly, so no walk to a door is
// needed. _deliver settles the order, adds an entry to day_log and opens the result, and the
// expected pay lines are built from that entry. Screens are closed between rounds so that each
// starts with none left open.
TEST_F(Meeting, ACapriciousCustomerGreetsWithAnyLineOthersWithTheFirst) {
    build();
    OrderPtr order = carried("naberezhnaya_17");
    order->customer.lines = {"Раз", "Два", "Три"};
    std::set<std::string> greetings;
    for (int i = 0; i < 60; ++i) {
        world->screens->_customer(order);
        greetings.insert(texts().at(1));
        world->screens->close_all();
    }
    EXPECT_EQ(greetings, std::set<std::string>{"— Раз"});
    order->customer.trait = "capricious";
    // Emptied, or the "— Раз" kept from the first loop would hide that line being missing from the
    // second.
    greetings.clear();
    // Sixty rounds make a missed line very unlikely: with an even pick of three, a given line
    // stays away with a chance of (2/3)^60, about 3 in 100 billion.
    for (int i = 0; i < 60; ++i) {
        world->screens->_customer(order);
        greetings.insert(texts().at(1));
        world->screens->close_all();
    }
    EXPECT_EQ(greetings, (std::set<std::string>{"— Раз", "— Два", "— Три"}));
    // Without lines or a name: "Спасибо!" from "Клиент".
    order->customer.lines.clear();
    order->customer.name.clear();
    world->screens->_customer(order);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Клиент", "— Спасибо!"}));
}

TEST_F(Meeting, TheResultSaysLateAndShowsTheBonusOnlyWhenThereIsOne) {
    build();
    world->orders->streak = 2;  // the next on-time delivery is the third: a bonus
    OrderPtr order = carried("naberezhnaya_17");
    world->screens->_deliver(order, "polite");
    ASSERT_EQ(top(), "result");
    // This refers into day_log, which the second delivery adds to, so it is read only before that.
    const DeliveryResult& on_time = world->orders->day_log.back();
    ASSERT_GT(on_time.bonus, 0.0);
    EXPECT_TRUE(shows("Доставлено!"));
    EXPECT_TRUE(shows("— Пока!"));
    EXPECT_TRUE(shows(text_format("Оплата %d мон.   Чаевые %d мон.   Бонус %d мон.",
                                  coins(on_time.pay), coins(on_time.tip), coins(on_time.bonus))));
    std::vector<Icon*> stars = eng::find_all_of_type<Icon>(*top_node());
    ASSERT_EQ(stars.size(), 5u);
    // Stars fill from the left: with 4 earned, stars[3] is full and stars[4] empty. With all 5
    // earned there is no stars[5], hence the check below.
    EXPECT_EQ(stars[on_time.stars - 1]->fill(), 1.0f);
    if (on_time.stars < 5) {
        EXPECT_EQ(stars[on_time.stars]->fill(), 0.0f);
    }
    world->screens->close_all();

    OrderPtr late = carried("naberezhnaya_19");
    late->customer.lines = {"Одна строка"};
    late->elapsed = late->limit + 30.0;
    world->screens->_deliver(late, "curt");
    const DeliveryResult& res = world->orders->day_log.back();
    ASSERT_TRUE(res.late);
    EXPECT_TRUE(shows("Доставлено с опозданием"));
    EXPECT_TRUE(shows("— Спасибо!")) << "one line: no farewell of its own";
    EXPECT_TRUE(
        shows(text_format("Оплата %d мон.   Чаевые %d мон.", coins(res.pay), coins(res.tip))));
}

TEST_F(Meeting, TheOfferTheOrderCardAndTheResultShowTheSameWholeCoins) {
    build();
    world->offers_allowed = false;
    Game& g = Game::get();
    // Starting from nothing, the purse at the end holds this one payment and can be compared with
    // it directly.
    g.state["money"] = 0.0;
    std::optional<Order> offer = world->orders->make_offer("pizza", "naberezhnaya_17");
    ASSERT_TRUE(offer);
    auto order = std::make_shared<Order>(std::move(*offer));
    // A fraction that tells rounding from cutting off: 6.6 must show as 7, not 6, on all three
    // screens.
    order->pay = 6.6;
    world->orders->offers.push_back(order);
    world->screens->open_phone("orders");
    EXPECT_TRUE(shows("7 мон."));
    ASSERT_TRUE(click("Принять"));
    ASSERT_EQ(world->screens->phone_tab(), "active");
    bool card = false;
    for (const std::string& t : texts())
        card = card || t.ends_with("оплата 7 мон.");
    EXPECT_TRUE(card) << "the order card rounds as the offer did";
    world->screens->close_all();
    world->orders->pickup(order);
    order->customer.lines = {"Привет!", "Пока!"};
    world->screens->_deliver(order, "polite");
    const DeliveryResult& res = world->orders->day_log.back();
    ASSERT_FALSE(res.late);
    EXPECT_TRUE(shows(text_format("Оплата 7 мон.   Чаевые %d мон.", coins(res.tip))));
    // The sum is converted once, not part by part. With rounding to the nearest coin, 6.6 and 1.6
    // show as 7 and 2, yet together they make 8.
    EXPECT_EQ(g.money_text(), std::to_string(coins(res.pay + res.tip + res.bonus)));
}

TEST_F(Meeting, TheCustomerStepsOutHappyOrAngry) {
    build();
    OrderPtr order = carried("naberezhnaya_17");
    const Door d = door("naberezhnaya_17");  // facing 180°: the street is at −z
    DeliveryResult good;
    good.stars = 4;
    world->spawn_customer(order, good);
    auto* who = dynamic_cast<eng::Node3D*>(world->find_child("Customer"));
    ASSERT_NE(who, nullptr);
    EXPECT_NEAR(who->position().x, d.pos.x, 1e-4);
    EXPECT_NEAR(who->position().z, d.pos.z - 1.0f, 1e-4);
    // 3.9 s and then 0.2 s more bracket the customer's stay: still there at 3.9 s, gone by 4.1 s.
    run(3.9);
    EXPECT_NE(world->find_child("Customer"), nullptr);
    run(0.2);
    EXPECT_EQ(world->find_child("Customer"), nullptr);
}

TEST_F(Meeting, HandingOverOneOfTwoLeavesTheOtherInTheBag) {
    build();
    // Set before the orders are taken, since both have to be in the bag at once.
    Game::get().state["upgrades"]["rack"] = 1;
    OrderPtr first = carried("naberezhnaya_17");
    OrderPtr second = carried("naberezhnaya_19");
    world->screens->_deliver(first, "funny");
    EXPECT_EQ(first->state, OrderState::Done);
    EXPECT_EQ(second->state, OrderState::Carrying);
    // The flag stands for the whole bag, so it may drop only when the last order has left it.
    EXPECT_TRUE(world->player->carrying);
    // Read before any run(), because busy counts down as time passes.
    EXPECT_FLOAT_EQ(world->player->busy, 0.8f);
    // A second hand-over of the same order pays nothing and shows nothing.
    world->screens->close_all();
    world->screens->_deliver(first, "funny");
    // This tells something only because the first result was closed above; left open, it would
    // keep the screens from being free.
    EXPECT_TRUE(world->screens->free());
    EXPECT_EQ(world->orders->day_log.size(), 1u);
}

}  // namespace
}  // namespace game::test
