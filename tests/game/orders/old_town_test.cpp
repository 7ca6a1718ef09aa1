// Orders over the Old Town's real orders file and routes over its
// generated grid.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "game/level/level_grid.h"
#include "game/level/nav.h"
#include "game/orders/offer_terms.h"
#include "tests/game/orders/orders_scene.h"

namespace game::test {
namespace {

class OldTownOrders : public OrdersScene {
  protected:
    void SetUp() override {
        OrdersScene::SetUp();
        Game& g = Game::get();
        g.load_level_data();
        ASSERT_TRUE(g.level.ok()) << (g.level.errors.empty() ? "" : g.level.errors.front());
        grid = std::make_unique<LevelGrid>(g.layout);
        route_finder = std::make_unique<Nav>(*grid);
        nav = route_finder.get();
        make(g.level.orders);
    }
    std::unique_ptr<LevelGrid> grid;
    std::unique_ptr<Nav> route_finder;
};

TEST_F(OldTownOrders, EveryKitchenOffersRideableDoorsOnTermsOfItsRoute) {
    day->hour = 10.0;
    std::set<std::string> rests, doors;
    for (const Restaurant& rest : orders->data.restaurants) {
        if (rest.owned_only) continue;
        for (int i = 0; i < 15; ++i) {
            std::optional<Order> o = orders->make_offer(rest.id);
            if (!o) continue;  // no door in reach this time
            SCOPED_TRACE(rest.id + " -> " + o->door.id);
            rests.insert(o->rest);
            doors.insert(o->door.id);
            const float straight = glm::distance(rest.pickup, o->door.pos);
            EXPECT_GT(straight, 35.0f);
            EXPECT_LT(straight, 190.0f);
            // A route along the streets, never much shorter than the crow flies.
            EXPECT_GT(o->dist, 0.9 * straight);
            EXPECT_LT(o->dist, 4.0 * straight);
            EXPECT_EQ(o->pay, offer_pay(orders->rules(), rest.price, o->item.price, o->dist,
                                        o->floor, {10.0}));
            EXPECT_DOUBLE_EQ(o->limit,
                             offer_limit(orders->rules(), o->dist, o->floor, rest.cook.min));
            EXPECT_EQ(o->risk, offer_risk(o->item.kind, o->dist));
        }
    }
    EXPECT_EQ(rests.size(), 5u);
    EXPECT_GT(doors.size(), 10u);
}

TEST_F(OldTownOrders, AnOrderFromTheMorningOffersToTheDoor) {
    day->hour = 9.0;
    run(3.1);
    ASSERT_EQ(orders->offers.size(), 1u);
    OrderPtr o = orders->offers[0];
    ASSERT_TRUE(orders->accept(o));
    // Ride to the kitchen and wait for the food.
    run(o->cook_left + 0.1);
    EXPECT_EQ(o->cook_left, 0.0);
    orders->pickup(o);
    ASSERT_EQ(orders->gps_target()->kind, "door");
    run(20.0);
    std::optional<DeliveryResult> r = orders->deliver(o, "polite");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->late);
    EXPECT_GE(r->stars, 4);
    EXPECT_GE(Game::get().get_num({"money"}), 25.0 + o->pay);
    // Meanwhile more offers came, never more than the phone holds.
    EXPECT_GE(orders->offers.size(), 1u);
    EXPECT_LE(static_cast<int>(orders->offers.size()), orders->rules().max_offers);
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
}  // namespace game::test
