// The kitchen window: stepping away, giving up, the kitchen rush, the bar's
// progress and leaving by the pause action.
#include <gtest/gtest.h>

#include "delivery_scene.h"
#include "engine/ui/progress_bar.h"
#include "game/orders/orders.h"

namespace game::test {
namespace {

// Tests the window that opens when the courier comes to the counter before the food is ready.
// waiting() accepts an order, sets its cooking time and uses the counter's own callback, then
// run() lets time pass while bar() reads the progress. The ways out differ in the state they
// leave: ToRestaurant, Failed or still Waiting.
class KitchenWindow : public DeliveryScene {
  public:
    // Needs build() first. Only a counter with an order to collect has a label, so the loop skips
    // the others.
    OrderPtr waiting(double cook_left) {
        OrderPtr order = accept("pizza", "naberezhnaya_17");
        order->cook_left = cook_left;
        for (const Interaction& p : world->interactables)
            if (p.kind == "counter" && !p.label().empty()) p.cb();
        return order;
    }
    double bar() const { return top_node()->find_child_of_type<eng::ProgressBar>()->value(); }
};

TEST_F(KitchenWindow, SteppingAwayLetsTheKitchenCookOn) {
    build();
    OrderPtr order = waiting(10.0);
    ASSERT_EQ(top(), "wait");
    EXPECT_EQ(order->state, OrderState::Waiting);
    EXPECT_TRUE(shows(
        "Повар: «Ещё чуть-чуть! Ваш заказ почти готов». В заказе: " + order->item.name + "."));
    // Half of the 10 s has passed, so the bar stands at 0.5.
    run(5.0);
    EXPECT_NEAR(bar(), 0.5, 0.03);
    ASSERT_TRUE(click("Отойти (заказ подождёт)"));
    EXPECT_TRUE(world->screens->free());
    EXPECT_EQ(order->state, OrderState::ToRestaurant);
    // The other 5 s pass with the window closed, and the time left must end at 0.
    run(5.0);
    EXPECT_NEAR(order->cook_left, 0.0, 1e-9);
}

TEST_F(KitchenWindow, GivingUpCancelsTheOrder) {
    build();
    OrderPtr order = waiting(60.0);
    order->flags.delay = true;
    // The flag was set with the window already open, so it is opened anew to show the delay text.
    world->screens->close_all();
    world->screens->open_wait(order);
    EXPECT_TRUE(
        shows("Повар машет руками: «Завал на кухне! Ещё пару минут!» Можно подождать, "
              "отменить или взять второй заказ рядом."));
    ASSERT_TRUE(click("Отменить заказ"));
    EXPECT_EQ(order->state, OrderState::Failed);
    EXPECT_TRUE(world->orders->active.empty());
    EXPECT_EQ(world->orders->day_log.back().note, "долго готовили");
}

TEST_F(KitchenWindow, AnAlmostReadyOrderFillsTheBarWithoutDividingByZero) {
    build();
    OrderPtr order = waiting(0.6);
    ASSERT_EQ(top(), "wait");
    run(0.25);
    // The bar's total is at least 1 s: about 0.4 s left of it at the first tick.
    EXPECT_NEAR(bar(), 0.6, 0.05);
    // Ready comes a little before the time runs out: about 0.35 s of cooking is still left here.
    EXPECT_NE(button("Готово! Забрать заказ"), nullptr);
}

TEST_F(KitchenWindow, ThePauseActionLeavesTheOrderWaiting) {
    build();
    OrderPtr order = waiting(10.0);
    press("pause");
    EXPECT_TRUE(world->screens->free());
    // Unlike the step-away button, which puts the order back to ToRestaurant.
    EXPECT_EQ(order->state, OrderState::Waiting);
    // Back at the counter, the window opens again.
    for (const Interaction& p : world->interactables)
        if (p.kind == "counter" && !p.label().empty()) p.cb();
    EXPECT_EQ(top(), "wait");
}

}  // namespace
}  // namespace game::test
