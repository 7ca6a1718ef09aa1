// An order's way through the bag: accepting, declining, cancelling and
// picking up, its clocks, and the dead phone that stops them.
#include <gtest/gtest.h>

#include "tests/game/orders/orders_scene.h"

namespace game::test {
namespace {

using LifecycleTest = OrdersScene;

// The order of the two signals matters: a listener on events may change the order, and the story
// must see the changed one. The story listener records which flag value it finds, so swapping the
// signals would alter the recorded text as well as the sequence.
TEST_F(LifecycleTest, AcceptMovesTheOfferIntoTheBagAndTellsEventsThenStory) {
    make();
    std::vector<std::string> told;
    orders->events.on_accept.connect([&](OrderPtr o) {
        told.push_back("events");
        o->flags.delay = true;  // the events may plant a snag
        o->cook_left += 45.0;
    });
    orders->story.on_accept.connect(
        [&](OrderPtr o) { told.push_back(o->flags.delay ? "story after the snag" : "story"); });
    OrderPtr o = offer();
    // Zeroed so that the count below covers the accept alone.
    changes = 0;
    EXPECT_TRUE(orders->accept(o));
    EXPECT_TRUE(orders->offers.empty());
    ASSERT_EQ(orders->active.size(), 1u);
    EXPECT_EQ(orders->active[0], o);
    EXPECT_EQ(o->state, OrderState::ToRestaurant);
    EXPECT_EQ(told, (std::vector<std::string>{"events", "story after the snag"}));
    EXPECT_EQ(count_sound("accept"), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(gps_refreshes, 1);
    // Accepting it again does nothing.
    EXPECT_FALSE(orders->accept(o));
    EXPECT_EQ(orders->active.size(), 1u);
}

TEST_F(LifecycleTest, TheBagHoldsOneOrderOrTwoWithTheRack) {
    // A refused order is not lost: b stays among the offers and is accepted later, once there is
    // room.
    make();
    OrderPtr a = offer(), b = offer();
    EXPECT_EQ(orders->capacity(), 1);
    EXPECT_TRUE(orders->accept(a));
    EXPECT_FALSE(orders->accept(b));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].first,
              "Сумка занята! Сначала доставь текущий заказ (багажник даёт +1 место).");
    EXPECT_EQ(toasts[0].second, 2.5f);
    EXPECT_EQ(orders->offers.size(), 1u);  // still in the phone

    // The upgrade takes effect without building the scene again, so capacity follows the current
    // game state.
    Game::get().dict("upgrades")["rack"] = 1;
    OrderPtr c = offer();
    EXPECT_EQ(orders->capacity(), 2);
    EXPECT_TRUE(orders->accept(b));
    // With the rack already owned the refusal leaves out the hint about buying one.
    EXPECT_FALSE(orders->accept(c));
    EXPECT_EQ(toasts.back().first, "Сумка занята! Сначала доставь текущий заказ.");
    EXPECT_EQ(orders->active.size(), 2u);
}

TEST_F(LifecycleTest, AnOrderForTheRackNeedsTheRack) {
    make();
    OrderPtr o = offer();
    o->needs = "rack";
    // The bag is empty here, so the refusal comes from what the order needs and not from a lack of
    // room.
    EXPECT_FALSE(orders->accept(o));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].first, "Без багажника этот заказ не увезти. Купи в мастерской.");
    Game::get().dict("upgrades")["rack"] = 1;
    EXPECT_TRUE(orders->accept(o));
}

TEST_F(LifecycleTest, TheKitchenCooksFromAcceptanceSoALateArrivalTakesTheFoodAtOnce) {
    make();
    OrderPtr o = offer();
    // Far enough away that the offer cannot lapse while it waits in the phone.
    o->expires = 1e9;
    const double cook = o->cook_left;
    run(10.0);  // waiting in the phone costs nothing
    EXPECT_EQ(o->elapsed, 0.0);
    EXPECT_EQ(o->cook_left, cook);
    ASSERT_TRUE(orders->accept(o));
    run(10.0);
    EXPECT_NEAR(o->elapsed, 10.0, 1e-6);
    EXPECT_NEAR(o->cook_left, cook - 10.0, 1e-6);
    // The state is set by hand in place of the ride. Cooking has to go on while the courier waits.
    o->state = OrderState::Waiting;  // at the counter
    run(cook);
    // Only cook - 10 seconds were left and the run lasts cook seconds, so the clock must stop at
    // exactly zero and not go negative.
    EXPECT_EQ(o->cook_left, 0.0);
    EXPECT_EQ(orders->for_restaurant("pizza"), std::vector<OrderPtr>{o});
    EXPECT_TRUE(orders->for_restaurant("sushi").empty());
    // The order has been running for 10 + cook seconds. The run advances in whole frames, hence
    // the tolerance of one frame.
    EXPECT_NEAR(Orders::time_left(*o), o->limit - 10.0 - cook, 1.0 / 60.0);  // whole frames
}

TEST_F(LifecycleTest, PickupPutsFreshFoodInTheBagAndTellsStoryThenEvents) {
    make();
    std::vector<std::string> told;
    orders->story.on_pickup.connect([&](OrderPtr) { told.push_back("story"); });
    orders->events.on_pickup.connect([&](OrderPtr) { told.push_back("events"); });
    OrderPtr o = offer();
    orders->pickup(o);  // not accepted: nothing
    EXPECT_EQ(o->state, OrderState::Offer);
    ASSERT_TRUE(orders->accept(o));
    // Spoiled values are set first, so the 100s below prove that pickup resets them.
    o->condition = 50.0;
    o->temp = 20.0;
    changes = gps_refreshes = 0;
    orders->pickup(o);
    EXPECT_EQ(o->state, OrderState::Carrying);
    EXPECT_EQ(o->condition, 100.0);
    EXPECT_EQ(o->temp, 100.0);
    EXPECT_TRUE(player->carrying);
    EXPECT_EQ(count_sound("pickup"), 1);
    EXPECT_EQ(toasts.back(),
              std::make_pair("Заказ в сумке: " + o->item.name + ". Вези к клиенту!", 2.2f));
    EXPECT_EQ(told, (std::vector<std::string>{"story", "events"}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(gps_refreshes, 1);
    EXPECT_EQ(orders->carried(), std::vector<OrderPtr>{o});
    // Food already in the bag is no longer something to fetch at the restaurant.
    EXPECT_TRUE(orders->for_restaurant("pizza").empty());
    // Picking up again cannot freshen food spoiled on the way.
    o->condition = 30.0;
    // The order is already being carried, so the call must change nothing and tell nobody: the
    // list of signals stays at two.
    orders->pickup(o);
    EXPECT_EQ(o->condition, 30.0);
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(LifecycleTest, CancellingCountsAsThreeStarsAndBreaksTheStreak) {
    // Two orders are needed at once, to show that cancelling one leaves the other in the bag.
    Game::get().dict("upgrades")["rack"] = 1;
    make();
    OrderPtr kept = carried();
    OrderPtr given_up = offer();
    ASSERT_TRUE(orders->accept(given_up));
    orders->pickup(given_up);
    orders->streak = 4;
    changes = gps_refreshes = 0;
    orders->cancel(given_up, "долго готовили");
    EXPECT_EQ(given_up->state, OrderState::Failed);
    EXPECT_EQ(orders->active, std::vector<OrderPtr>{kept});
    // 4.0 over 5 votes and a 3.
    EXPECT_NEAR(Game::get().get_num({"rating"}), 23.0 / 6.0, 1e-9);
    EXPECT_EQ(Game::get().get_int({"votes"}), 6);
    EXPECT_EQ(orders->streak, 0);
    ASSERT_EQ(orders->day_log.size(), 1u);
    const DeliveryResult& line = orders->day_log[0];
    EXPECT_EQ(line.name, given_up->item.name);
    EXPECT_EQ(line.pay, 0.0);
    // The log line shows no stars although the rating above took a vote of three; the two are kept
    // apart.
    EXPECT_EQ(line.stars, 0);
    EXPECT_FALSE(line.late);
    EXPECT_EQ(line.note, "долго готовили");
    EXPECT_EQ(
        toasts.back(),
        std::make_pair(std::string("Заказ отменён: долго готовили. Рейтинг немного упал."), 3.0f));
    EXPECT_TRUE(player->carrying);  // the other one is still in the bag
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(gps_refreshes, 1);

    // Without a reason given, the note falls back to a default word.
    orders->cancel(kept);
    EXPECT_EQ(orders->day_log.back().note, "Отменён");
    EXPECT_FALSE(player->carrying);
    // An order no longer active is not cancelled twice.
    orders->cancel(kept);
    EXPECT_EQ(orders->day_log.size(), 2u);
    // The five starting votes plus one for each order cancelled; the repeated call adds none.
    EXPECT_EQ(Game::get().get_int({"votes"}), 7);
}

TEST_F(LifecycleTest, ADeadPhoneFreezesOffersAndOrders) {
    make();
    OrderPtr waiting = offer();
    waiting->expires = 100.0;
    OrderPtr o = carried();
    // Hot food, rain and an offer due in half a second are set up so that temperature, wetness and
    // the offer list would all change in the 20 seconds if the dead phone did not hold them.
    o->item.kind = "hot";
    day->rain = 1.0;
    player->phone = 0.0;
    orders->next_offer = 0.5;
    run(20.0);
    EXPECT_EQ(o->elapsed, 0.0);
    EXPECT_EQ(o->temp, 100.0);
    EXPECT_EQ(o->wet, 0.0);
    EXPECT_EQ(waiting->expires, 100.0);
    EXPECT_EQ(orders->offers.size(), 1u);
    EXPECT_EQ(orders->next_offer, 0.5);

    player->phone = 50.0;  // charged
    run(1.0);
    // One second now costs 0.25 of temperature and adds 1.2 of wetness. The half second left on
    // next_offer also runs out, which brings the second offer.
    EXPECT_NEAR(o->elapsed, 1.0, 1e-6);
    EXPECT_NEAR(o->temp, 99.75, 1e-6);
    EXPECT_NEAR(o->wet, 1.2, 1e-6);
    EXPECT_NEAR(waiting->expires, 99.0, 1e-6);
    EXPECT_EQ(orders->offers.size(), 2u);
}

TEST_F(LifecycleTest, APausedTreeStopsTheClocks) {
    make();
    OrderPtr o = carried();
    tree.set_paused(true);
    run(5.0);
    EXPECT_EQ(o->elapsed, 0.0);
    tree.set_paused(false);
    run(5.0);
    // Had the paused five seconds been counted, or made up for afterwards, this would read 10.
    EXPECT_NEAR(o->elapsed, 5.0, 1e-6);
}

}  // namespace
}  // namespace game::test
