// One order from acceptance to payment on the real Old Town, as a player
// plays it: the counter, the kitchen window, the bag, the door, the lift,
// the customer and the result.
#include <gtest/gtest.h>

#include "delivery_scene.h"
#include "game/core/game.h"
#include "game/core/russian.h"
#include "game/courier/player.h"
#include "game/orders/orders.h"

namespace game::test {
namespace {

using WholeOrder = DeliveryScene;

TEST_F(WholeOrder, FromTheCounterThroughTheLiftToPayment) {
    build();
    Game& g = Game::get();
    const double money_before = g.get_num({"money"});
    OrderPtr order = accept("pizza", "naberezhnaya_17");
    ASSERT_TRUE(order);
    order->floor = 4;
    order->customer.lines = {"Здравствуйте!", "До свидания!"};
    const Restaurant& pizza = *world->orders->data.restaurant("pizza");

    // At the counter early: the kitchen window, the order waiting.
    stand_at(pizza.pickup, {0.8f, 0.0f, 0.0f});
    ASSERT_TRUE(world->focus);
    EXPECT_EQ(world->focus->text, "Забрать заказ: Пиццерия «Часовщик»");
    press("interact");
    ASSERT_EQ(top(), "wait");
    EXPECT_EQ(order->state, OrderState::Waiting);
    EXPECT_TRUE(shows("Пиццерия «Часовщик»"));
    EXPECT_FALSE(click("Забрать заказ")) << "disabled while cooking";

    // The kitchen keeps cooking under the screen; the button wakes up.
    order->cook_left = 1.0;
    run(0.3);
    EXPECT_NE(button("Забрать заказ"), nullptr) << "still cooking";
    run(0.6);
    ASSERT_NE(button("Готово! Забрать заказ"), nullptr);
    ASSERT_TRUE(click("Готово! Забрать заказ"));
    EXPECT_TRUE(world->screens->free());
    EXPECT_EQ(order->state, OrderState::Carrying);
    EXPECT_TRUE(world->player->carrying);
    EXPECT_FLOAT_EQ(world->player->busy, 0.9f);
    ASSERT_TRUE(world->orders->gps_target());
    EXPECT_EQ(world->orders->gps_target()->kind, "door");

    // The door (the ride there takes longer than the pickup keeps the
    // courier busy): the intercom rings through to the lift.
    run(1.0);
    const Door door = this->door("naberezhnaya_17");
    stand_at(door.pos, {0.0f, 0.0f, -1.0f});
    ASSERT_TRUE(world->focus);
    EXPECT_EQ(world->focus->text, "Доставить: Набережная, 17");
    press("interact");
    ASSERT_EQ(top(), "door");
    EXPECT_TRUE(shows("Набережная, 17, этаж 4"));
    EXPECT_TRUE(shows("В доме есть лифт. Если работает..."));
    ASSERT_TRUE(click("Позвонить в домофон"));
    ASSERT_EQ(top(), "lift");
    run_while_top("lift");

    // The customer, a polite reply, the result with the money paid.
    ASSERT_EQ(top(), "dialog");
    EXPECT_TRUE(shows("— Здравствуйте!"));
    ASSERT_TRUE(click("«Ваш заказ! Приятного аппетита!» (вежливо)"));
    ASSERT_EQ(top(), "result");
    EXPECT_EQ(order->state, OrderState::Done);
    ASSERT_EQ(world->orders->day_log.size(), 1u);
    const DeliveryResult& paid = world->orders->day_log.back();
    EXPECT_GT(paid.total, 0.0);
    EXPECT_NEAR(g.get_num({"money"}), money_before + paid.total, 1e-9);
    EXPECT_TRUE(shows(paid.late ? "Доставлено с опозданием" : "Доставлено!"));
    EXPECT_TRUE(shows("— До свидания!"));
    EXPECT_TRUE(shows("Рейтинг: " + ru::decimal(g.get_num({"rating"}), 2)));
    EXPECT_FALSE(world->player->carrying);

    // The customer stands at the door for a while, then goes in.
    eng::Node* customer = world->find_child("Customer");
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(click("Дальше"));
    EXPECT_TRUE(world->screens->free());
    run(4.1);
    EXPECT_EQ(world->find_child("Customer"), nullptr);
}

}  // namespace
}  // namespace game::test
