#pragma once
// The generated food quarter's play scene, with orders taken on purpose and
// the top screen within reach: a game in chapter 4 whose story has brought
// the courier here before, on a dry day unless a test asks for snow.
#include <gtest/gtest.h>

#include <string>

#include "game/core/game.h"
#include "game/level/level.h"
#include "game/story/story.h"
#include "tests/game/delivery/delivery_scene.h"

namespace game::test {

class GastroScene : public DeliveryScene {
  public:
    void SetUp() override {
        DeliveryScene::SetUp();
        Game& g = Game::get();
        g.state["district"] = "gastro";
        g.state["tutorial"] = 5;
        g.state["chapter"] = 4;
        g.state["unlocked"] = {{"city", true}, {"berezki", true}, {"gastro", true}};
        g.state["gastro_called"] = true;
        g.state["gastro_seen"] = true;
        g.state["snow_called"] = true;
        g.state["snow_today"] = false;
    }
    // The quest offer of `id` in the phone, or null.
    OrderPtr quest_offer(const std::string& id) const {
        for (const OrderPtr& o : world->orders->offers)
            if (o->quest == id) return o;
        return nullptr;
    }
    // Walks up to the counter of the accepted order and takes the food, the
    // kitchen having just finished.
    void pick_up(const OrderPtr& order) {
        order->cook_left = 0.0;
        stand_at(world->orders->data.restaurant(order->rest)->pickup);
        press("interact");
        if (top() == "wait") {
            ASSERT_TRUE(click("Готово! Забрать заказ"));
        }
        ASSERT_EQ(order->state, OrderState::Carrying);
        run(1.0);  // the pickup keeps the courier busy for a moment
    }
};

}  // namespace game::test
