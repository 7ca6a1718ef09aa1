#pragma once
// The generated «Сити» in the play scene, in chapter 3 with the bridge
// open: orders taken there and carried through the counter, the door and
// whatever stands between the door and the customer, the way a player
// presses through them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/orders/orders.h"
#include "game/story/story.h"
#include "game/ui/screens.h"
#include "tests/game/delivery/delivery_scene.h"

namespace game::test {

class CityScene : public DeliveryScene {
  public:
    void SetUp() override {
        DeliveryScene::SetUp();
        eng::Json& s = Game::get().state;
        s["district"] = "city";
        s["tutorial"] = 5;
        s["chapter"] = 3;
        s["ch3_called"] = true;
        s["unlocked"]["city"] = true;
    }

    // An order of `rest` to `door`, its food ready and without the snags
    // the random events may have planted on it. An offer drawn for a
    // regular goes to the regular's own door, so those are passed over.
    OrderPtr order_to(const std::string& rest, const std::string& door) {
        for (int tries = 0; tries < 20; ++tries) {
            std::optional<Order> offer = world->orders->make_offer(rest, door);
            if (!offer || offer->door.id != door) continue;
            auto o = std::make_shared<Order>(std::move(*offer));
            world->orders->offers.push_back(o);
            EXPECT_TRUE(world->orders->accept(o));
            ready(o);
            return o;
        }
        ADD_FAILURE() << "no offer of " << rest << " to " << door;
        return nullptr;
    }
    static void ready(const OrderPtr& o) {
        o->flags = OrderFlags{};
        o->cook_left = 0.0;
    }
    // Puts the courier at `p` once the last hand-over no longer keeps it busy.
    void walk_up(glm::vec3 p) {
        for (int i = 0; i < 300 && world->player->busy > 0.0f; ++i)
            tree.frame(TICK);
        stand_at(p);
    }
    // At the counter: E takes the food.
    void pick_up(const OrderPtr& o) {
        walk_up(world->orders->data.restaurant(o->rest)->pickup + glm::vec3(0.6f, 0.0f, 0.0f));
        ASSERT_TRUE(world->focus) << o->rest;
        press("interact");
        run(1.0);
        ASSERT_EQ(o->state, OrderState::Carrying) << o->rest;
    }
    // A step out of a door, where the courier rings.
    glm::vec3 before(const Door& d) const {
        return d.pos + glm::vec3(std::sin(d.yaw), 0.0f, std::cos(d.yaw));
    }
    // At the door: E opens the door screen.
    void at_door(const Door& d) {
        walk_up(before(d));
        ASSERT_TRUE(world->focus) << d.id;
        press("interact");
        ASSERT_EQ(top(), "door") << d.id;
    }
    // From the way up to the result: the lift or the stairs, the customer
    // met with a polite reply, and the result screen closed.
    void meet_and_pay(const OrderPtr& o) {
        run_while_top("lift", 120.0);
        if (top() == "stairs") {
            // Held, the key climbs; at the top the courier knocks.
            eng::Input::get().press("interact");
            run_while_top("stairs", 60.0);
            eng::Input::get().release("interact");
        }
        ASSERT_EQ(top(), "dialog") << o->door.id;
        ASSERT_TRUE(click("«Ваш заказ! Приятного аппетита!» (вежливо)"));
        ASSERT_EQ(top(), "result");
        EXPECT_EQ(o->state, OrderState::Done);
        ASSERT_TRUE(click("Дальше"));
    }
    long long city_deliveries() const { return Game::get().get_int({"progress", "city"}); }
};

}  // namespace game::test
