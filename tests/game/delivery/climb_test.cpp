// The way up: the lift's ride and its cost in order time, the stairs climbed
// while the climb input is held, a broken lift, the first floor, and giving
// up halfway.
#include <gtest/gtest.h>

#include "delivery_scene.h"
#include "engine/model/animation_player.h"
#include "game/courier/player.h"
#include "game/orders/orders.h"
#include "game/ui/stairwell_dims.h"
#include "game/ui/stairwell_view.h"
#include "game/ui/text_format.h"

namespace game::test {
namespace {

class WayUp : public DeliveryScene {
  public:
    void TearDown() override {
        eng::Input::get().release("interact");
        DeliveryScene::TearDown();
    }
    Stairwell3D* view() const {
        return top_node() ? top_node()->find_child_of_type<Stairwell3D>() : nullptr;
    }
    // The strip's title: the first label over the view.
    std::string strip_title() const {
        std::vector<std::string> all = texts();
        for (eng::Label* l : eng::find_all_of_type<eng::Label>(*view()))
            all.erase(std::find(all.begin(), all.end(), l->text()));
        return all.empty() ? "" : all.front();
    }
};

TEST_F(WayUp, ANinthFloorLiftRideLastsAndCostsItsTime) {
    build();
    OrderPtr order = carried("naberezhnaya_17", 9);
    world->screens->_go_up(order, order->door);
    ASSERT_EQ(top(), "lift");
    EXPECT_EQ(strip_title(), "Лифт: на 9-й этаж");
    const double before = order->elapsed;
    const double shown = run_while_top("lift");
    // 1.6 + 0.18 × 9 s of ride, 2 s of ringing and opening.
    EXPECT_NEAR(shown, 5.22, 2 * TICK);
    EXPECT_NEAR(order->elapsed - before - shown, 6.44, 2 * TICK);
    ASSERT_EQ(top(), "dialog");
    EXPECT_TRUE(shows("— Привет!"));
}

TEST_F(WayUp, FiveFloorsOfStairsCountUpAndTireTheCourier) {
    build();
    OrderPtr order = carried("naberezhnaya_19", 5);
    world->player->stamina = 100.0;
    stand_at(door("naberezhnaya_19").pos, {0.0f, 0.0f, -1.0f});
    run(1.0);  // the pickup's busy time is over
    press("interact");
    ASSERT_EQ(top(), "door");
    EXPECT_TRUE(shows("Лифта нет — пешком на 5-й этаж."));
    ASSERT_TRUE(click("Позвонить в домофон"));
    ASSERT_EQ(top(), "stairs");
    EXPECT_EQ(strip_title(), "Подъезд без лифта: этаж 1 из 5");

    // Standing still climbs nothing.
    const double before = order->elapsed;
    run(1.0);
    EXPECT_EQ(view()->progress, 0.0);
    eng::Input::get().press("interact");
    std::vector<std::string> titles;
    double held = 0.0;
    int wrong_floor = 0;
    while (top() == "stairs" && view()->progress < 3.9999 && held < 30.0) {
        tree.frame(TICK);
        held += TICK;
        if (titles.empty() || titles.back() != strip_title()) titles.push_back(strip_title());
        // The title names the floor the courier is seen at (judged away
        // from the last step before each landing, where either will do).
        const float y = view()->courier()->position().y;
        const float level = std::round(y / stairwell::H) * stairwell::H;
        if (std::abs(y - level) < stairwell::RISE && y < level) continue;
        const int seen = 1 + static_cast<int>(std::floor((y + 0.01f) / stairwell::H));
        wrong_floor += strip_title() != text_format("Подъезд без лифта: этаж %d из 5", seen);
    }
    EXPECT_EQ(wrong_floor, 0) << "frames whose title lags the landing";
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "Подъезд без лифта: этаж 1 из 5", "Подъезд без лифта: этаж 2 из 5",
                          "Подъезд без лифта: этаж 3 из 5", "Подъезд без лифта: этаж 4 из 5",
                          "Подъезд без лифта: этаж 5 из 5"}));
    EXPECT_NEAR(held, 4.0 / 0.42, 0.1);
    EXPECT_GT(order->elapsed - before, 8.0 + held);
    EXPECT_LT(world->player->stamina, 80.0);
    // At the top: the knock, and the customer opens 1.7 s later.
    run(TICK);
    EXPECT_TRUE(shows("Тук-тук! Квартира на 5-м этаже."));
    EXPECT_FALSE(button("Вверх!")->is_visible());
    eng::Input::get().release("interact");
    double knock = 0.0;
    while (top() == "stairs" && knock < 5.0) {
        tree.frame(TICK);
        knock += TICK;
    }
    EXPECT_NEAR(knock, Stairwell3D::KNOCK_SECONDS, 2 * TICK);
    EXPECT_EQ(top(), "dialog");
    // The customer meets the courier at the door upstairs: the stairwell
    // stays under the meeting and the result, and goes with the result.
    EXPECT_EQ(opened("stairs"), 1);
    Stairwell3D* up = world->screens->stack.front().node->find_child_of_type<Stairwell3D>();
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(click("«Ваш заказ! Приятного аппетита!» (вежливо)"));
    ASSERT_EQ(top(), "result");
    EXPECT_EQ(opened("stairs"), 1);
    run(0.3);
    EXPECT_EQ(up->courier()->find_child_of_type<eng::AnimationPlayer>()->assigned(), "hand_over");
    ASSERT_TRUE(click("Дальше"));
    EXPECT_TRUE(world->screens->free());
}

TEST_F(WayUp, AnExhaustedCourierStillClimbsSlowly) {
    build();
    OrderPtr order = carried("naberezhnaya_19", 3);
    world->screens->open_stairs(order);
    world->player->stamina = 4.0;
    eng::Input::get().press("brake");
    run(1.0);
    eng::Input::get().release("brake");
    EXPECT_NEAR(view()->progress, 0.18, 0.01);
    EXPECT_TRUE(view()->tired);
}

TEST_F(WayUp, ABrokenLiftSendsTheCourierUpTheStairs) {
    build();
    OrderPtr order = carried("naberezhnaya_17", 4);
    order->flags.broken_lift = true;
    world->screens->_go_up(order, order->door);
    ASSERT_EQ(top(), "stairs");
    EXPECT_EQ(strip_title(), "Лестница (лифт сломан): этаж 1 из 4");
    ASSERT_FALSE(banners.empty());
    EXPECT_EQ(banners.back(), "Лифт не работает");
}

TEST_F(WayUp, TheFirstFloorIsAKnockAway) {
    build();
    OrderPtr order = carried("naberezhnaya_19", 1);
    world->screens->open_stairs(order);
    run(TICK);
    EXPECT_TRUE(shows("Тук-тук! Квартира на 1-м этаже."));
    EXPECT_NEAR(run_while_top("stairs"), Stairwell3D::KNOCK_SECONDS, 2 * TICK);
    EXPECT_EQ(top(), "dialog");
}

TEST_F(WayUp, ThePauseActionAbandonsTheClimbAndTheOrderStaysInTheBag) {
    build();
    OrderPtr order = carried("naberezhnaya_19", 1);
    world->screens->open_stairs(order);
    run(TICK);  // knocking
    press("pause");
    EXPECT_TRUE(world->screens->free());
    run(3.0);
    EXPECT_TRUE(world->screens->free()) << "no customer after an abandoned climb";
    EXPECT_EQ(order->state, OrderState::Carrying);
    // The lift likewise.
    world->screens->open_lift(order);
    press("pause");
    run(6.0);
    EXPECT_TRUE(world->screens->free());
    EXPECT_EQ(order->state, OrderState::Carrying);
}

TEST_F(WayUp, ThePauseMenuHoldsTheRide) {
    build();
    OrderPtr order = carried("naberezhnaya_17", 9);
    world->screens->open_lift(order);
    run(1.0);
    world->screens->open_pause();
    run(10.0);
    world->screens->close_named("pause");
    ASSERT_EQ(top(), "lift") << "the ride waited";
    EXPECT_NEAR(run_while_top("lift"), 4.22, 3 * TICK);
}

}  // namespace
}  // namespace game::test
