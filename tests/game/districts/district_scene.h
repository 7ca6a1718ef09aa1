#pragma once
// A generated district's play scene driven the way a player drives it: the
// courier walks up to a counter, a door or an exit, presses the interact key
// and answers the screens that open, while the clock stands where a test
// puts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/events/events.h"
#include "game/story/story.h"
#include "tests/game/delivery/delivery_scene.h"

namespace game::test {

class DistrictScene : public DeliveryScene {
  public:
    // Whether the generated files of a district are in the data folder.
    static bool generated(const std::string& id) {
        auto p = eng::data_path("assets/levels/" + id + "_layout.json");
        return p && std::filesystem::exists(*p);
    }
    // Builds `district` past the tutorial in `chapter`, the clock stopped.
    void build_in(const std::string& district, int chapter) {
        Game& g = Game::get();
        g.state["district"] = district;
        g.state["tutorial"] = 5;
        g.state["chapter"] = chapter;
        g.state["gastro_called"] = true;
        g.state["ch3_called"] = true;
        build();
        world->daynight->running = false;
        // The day's random troubles held off: the orders go as a test plays them.
        world->events->timer.left = 1e9;
    }
    void at_hour(double h) { world->daynight->hour = h; }
    // A key pressed once the courier's hands are free (a pickup or a
    // handover keeps them busy for a moment).
    void press_when_free(const char* action) {
        for (double t = 0.0; world->player->busy > 0.0f && t < 5.0; t += TICK)
            tree.frame(TICK);
        press(action);
    }

    // Walks to the pickup and takes the food from the kitchen window.
    void pick_up_by_hand(const OrderPtr& order) {
        const Restaurant& rest = *world->orders->data.restaurant(order->rest);
        stand_at(rest.pickup);
        press_when_free("interact");
        ASSERT_EQ(top(), "wait") << order->rest;
        order->cook_left = 0.0;
        for (double t = 0.0; !button("Готово! Забрать заказ") && t < 3.0; t += TICK)
            tree.frame(TICK);
        ASSERT_TRUE(click("Готово! Забрать заказ"));
        ASSERT_EQ(order->state, OrderState::Carrying);
    }
    // Rings at the door, goes up by the lift or holds the key on the
    // stairs, hands the food over politely and closes the result. The
    // screen that took the courier up: "lift" or "stairs".
    std::string hand_over_by_hand(const OrderPtr& order) {
        stand_at(door(order->door.id).pos);
        press_when_free("interact");
        EXPECT_EQ(top(), "door") << order->door.id;
        if (top() != "door") return "";
        EXPECT_TRUE(click("Позвонить в домофон"));
        const std::string way = top();
        if (way == "stairs") {
            eng::Input::get().press("interact");
            run_while_top("stairs", 200.0);
            eng::Input::get().release("interact");
        } else {
            run_while_top("lift");
        }
        EXPECT_EQ(top(), "dialog") << order->door.id;
        EXPECT_TRUE(click("«Ваш заказ! Приятного аппетита!» (вежливо)"));
        EXPECT_EQ(top(), "result");
        EXPECT_TRUE(click("Дальше"));
        return way;
    }
    // Accepts an offer in the phone and delivers it by hand.
    std::string deliver_by_hand(const OrderPtr& order) {
        EXPECT_TRUE(world->orders->accept(order));
        pick_up_by_hand(order);
        return hand_over_by_hand(order);
    }
    // An ordinary offer of the district, put in the phone.
    OrderPtr offer() {
        std::optional<Order> o = world->orders->make_offer();
        EXPECT_TRUE(o);
        if (!o) return nullptr;
        world->orders->offers.push_back(std::make_shared<Order>(std::move(*o)));
        return world->orders->offers.back();
    }
    OrderPtr quest_offer(const std::string& quest) const {
        for (const OrderPtr& o : world->orders->offers)
            if (o->quest == quest) return o;
        return nullptr;
    }
    long long progress(const std::string& counter) const { return world->story->progress(counter); }
    // Banners come from the first moment of the build, before any signal
    // of the world can be connected: they are read from the log.
    bool bannered(const std::string& title) const {
        for (const std::string& line : log.lines)
            if (line.starts_with("banner: " + title + " / ")) return true;
        return false;
    }

    game_test::LogCapture log;
};

}  // namespace game::test
