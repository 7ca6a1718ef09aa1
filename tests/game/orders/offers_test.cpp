// Offers arriving in the phone and lapsing: timing, terms, rivals, the
// day's stream, VIP orders, regulars and ids the file lacks.
#include <gtest/gtest.h>

#include <set>

#include "game/orders/offer_terms.h"
#include "tests/game/orders/orders_scene.h"

namespace game::test {
namespace {

using OffersTest = OrdersScene;

TEST_F(OffersTest, FirstOfferAfterThreeSecondsWithItsTerms) {
    make();
    // The two runs bracket the three second mark: nothing at 2.9, one offer by 3.1.
    run(2.9);
    EXPECT_TRUE(orders->offers.empty());
    run(0.2);
    ASSERT_EQ(orders->offers.size(), 1u);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0], std::make_pair(std::string("notify"), 0.6f));
    // The next one is an interval away.
    EXPECT_GE(orders->next_offer, 10.0 - 0.2);
    EXPECT_LE(orders->next_offer, 20.0);

    const Order& o = *orders->offers[0];
    EXPECT_EQ(o.id, 1);
    EXPECT_EQ(orders->next_id, 2);
    EXPECT_EQ(o.state, OrderState::Offer);
    EXPECT_EQ(o.rest, "pizza");  // the own restaurant is closed
    EXPECT_EQ(o.rest_name, "Пиццерия");
    // Only doors 35 ... 190 m from the counter.
    EXPECT_TRUE(o.door.id == "d60" || o.door.id == "d100" || o.door.id == "park") << o.door.id;
    // A park has no floors, so its orders use 0; a building gives a floor from 1 up to its own
    // height.
    if (o.door.kind == "park")
        EXPECT_EQ(o.floor, 0);
    else
        EXPECT_TRUE(o.floor >= 1 && o.floor <= o.door.floors) << o.floor;
    EXPECT_EQ(o.dist, 0.0);  // no route finder
    EXPECT_EQ(o.pay, offer_pay(orders->rules(), 1.0, o.item.price, 0.0, o.floor, {}));
    // The limit is reckoned from 20 seconds, the shortest cooking time, and not from the time
    // drawn for this order, which can be anything below 40.
    EXPECT_DOUBLE_EQ(o.limit, offer_limit(orders->rules(), 0.0, o.floor, 20.0));
    EXPECT_TRUE(o.cook_left >= 20.0 && o.cook_left < 40.0) << o.cook_left;
    EXPECT_EQ(o.risk, offer_risk(o.item.kind, 0.0));
    EXPECT_EQ(o.condition, 100.0);
    EXPECT_EQ(o.temp, 100.0);
    EXPECT_EQ(o.wet, 0.0);
    EXPECT_EQ(o.customer.id, "");
    EXPECT_EQ(o.customer.lines, std::vector<std::string>{"line of " + o.customer.trait});
    EXPECT_TRUE(o.customer.tip >= 0.2 && o.customer.tip < 0.7);
    EXPECT_FALSE(o.vip);
}

TEST_F(OffersTest, NoOffersUntilStartedAllowedAndWithinTheShift) {
    struct Case {
        const char* what;
        bool started, allowed, running;
        double hour;
    };
    // Each case breaks one condition and leaves the other three in order, so a single condition
    // must be enough to hold offers back. All four are set anew on every pass, and nothing carries
    // over from the case before.
    const Case cases[] = {
        {"not started", false, true, true, 9.0},
        {"tutorial not over", true, false, true, 9.0},
        {"clock stopped", true, true, false, 9.0},
        {"23:00", true, true, true, 23.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        started = c.started;
        offers_allowed = c.allowed;
        day->running = c.running;
        day->hour = c.hour;
        make();
        run(30.0);
        EXPECT_TRUE(orders->offers.empty());
    }
}

TEST_F(OffersTest, AFullPhoneWaitsAndTakesTheNextOfferAtOnce) {
    make();
    // Three offers fill the phone, and the distant expiry keeps them from lapsing during the run.
    for (int i = 0; i < 3; ++i)
        offer()->expires = 1e9;
    orders->next_offer = 0.0;
    run(5.0);
    EXPECT_EQ(orders->offers.size(), 3u);
    // The countdown goes on below zero while there is no room: 0 - 5 = -5. It is already overdue
    // when a place frees up, so a single frame brings the next offer.
    EXPECT_NEAR(orders->next_offer, -5.0, 1e-6);
    orders->decline(orders->offers[1]);
    EXPECT_EQ(orders->offers.size(), 2u);
    EXPECT_EQ(changes, 1);
    run(1.0 / 60.0);
    EXPECT_EQ(orders->offers.size(), 3u);
    // The three offers placed above took ids 1 to 3.
    EXPECT_EQ(orders->offers.back()->id, 4);
    // A fresh interval replaces the overdue one. If it were added to -5 instead, the next offers
    // would come too soon.
    EXPECT_GT(orders->next_offer, 9.0);
}

TEST_F(OffersTest, OffersLapseQuietlyWithoutRivalsAndToTheRivalsFromChapterTwo) {
    for (bool with_rivals : {false, true}) {
        SCOPED_TRACE(with_rivals ? "rivals" : "no rivals");
        rivals = with_rivals;
        Game::get().state["xp"] = 800;  // rank 4
        toasts.clear();
        make();
        OrderPtr o = offer();
        const double life = o->expires;
        // 25 ... 45 s drawn, × 1.6 alone or × (1 + 0.12 × 4) with rivals, + 10.
        if (with_rivals) {
            // With rivals at rank 4 the factor is 1.48, so an offer lives 47 to 76.6 seconds;
            // alone it lives 50 to 82.
            EXPECT_TRUE(life >= 25.0 * 1.48 + 10.0 && life < 45.0 * 1.48 + 10.0) << life;
        } else {
            EXPECT_TRUE(life >= 25.0 * 1.6 + 10.0 && life < 45.0 * 1.6 + 10.0) << life;
        }
        orders->next_offer = 1e9;  // no new ones
        // Stops just short of the offer's end, then steps just past it, so both its full life and
        // its prompt lapse are covered.
        run(life - 0.1);
        EXPECT_EQ(orders->offers.size(), 1u);
        run(0.2);
        EXPECT_TRUE(orders->offers.empty());
        if (with_rivals) {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0].first, "Заказ «" + o->item.name + "» перехватил курьер «Молнии»!");
            EXPECT_EQ(toasts[0].second, 2.5f);
        } else {
            EXPECT_TRUE(toasts.empty());
        }
    }
}

// Making the scene again for the same day repeats the random draws, so the two gaps differ only by
// the factor for the hour. A gap of 15 seconds at noon becomes 12 at 20:00.
TEST_F(OffersTest, DarknessBringsOffersSooner) {
    make();
    orders->next_offer = 0.0;
    day->hour = 12.0;
    run(1.0 / 60.0);
    const double light_gap = orders->next_offer;
    make();  // the same day: the same draws
    orders->next_offer = 0.0;
    day->hour = 20.0;
    run(1.0 / 60.0);
    EXPECT_NEAR(orders->next_offer, light_gap * 0.8, 1e-9);
}

// Ids, dishes, doors, customers and terms of the first offers of a scene.
std::vector<std::string> offer_sequence(Orders& orders, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
        std::optional<Order> o = orders.make_offer();
        if (!o) {
            out.push_back("none");
            continue;
        }
        out.push_back(std::to_string(o->id) + o->item.id + o->door.id + o->customer.name +
                      std::to_string(o->floor) + std::to_string(o->pay) +
                      std::to_string(o->expires) + std::to_string(o->cook_left));
    }
    return out;
}

// The draws have to depend on the day alone, so that entering it again gives the same orders.
// Twelve offers make it very unlikely that two different days agree by chance.
TEST_F(OffersTest, ADayOffersTheSameOrdersEachTimeItIsEntered) {
    Game::get().state["day"] = 4;
    const std::vector<std::string> first = offer_sequence(make(), 12);
    EXPECT_EQ(offer_sequence(make(), 12), first);
    Game::get().state["day"] = 5;
    EXPECT_NE(offer_sequence(make(), 12), first);
}

TEST_F(OffersTest, AboutOneOfferInSixIsVipFromRankFour) {
    for (long long xp : {450, 800}) {
        SCOPED_TRACE(xp);
        Game::get().state["xp"] = xp;
        // With one dish and one door, the floor is all that varies in the plain terms, so they can
        // be worked out again for each offer and compared exactly.
        make(small_orders("margarita"));
        int vip = 0;
        const int n = 2000;
        for (int i = 0; i < n; ++i) {
            std::optional<Order> o = orders->make_offer("", "d60");
            ASSERT_TRUE(o);
            const double plain_pay = offer_pay(orders->rules(), 1.0, 1.0, 0.0, o->floor, {});
            const double plain_limit = offer_limit(orders->rules(), 0.0, o->floor, 20.0);
            if (o->vip) {
                ++vip;
                EXPECT_EQ(o->item.name, "VIP · Пицца");
                // Doubling is applied to the plain pay and the result rounded to half coins, while
                // the time limit shrinks by a tenth.
                EXPECT_EQ(o->pay, round_half_coin(plain_pay * 2.0));
                EXPECT_DOUBLE_EQ(o->limit, plain_limit * 0.9);
            } else {
                EXPECT_EQ(o->item.name, "Пицца");
                EXPECT_EQ(o->pay, plain_pay);
            }
        }
        if (xp < 800) {
            EXPECT_EQ(vip, 0);
        } else {
            // The expected share is 0.18, or 360 of 2000. The tolerance allows 300 to 420, wide
            // enough for the spread of the draws.
            EXPECT_NEAR(vip / double(n), 0.18, 0.03);
        }
    }
}

TEST_F(OffersTest, RegularsFromChapterTwoButNeverTheQuestGivers) {
    for (int chapter : {1, 2}) {
        SCOPED_TRACE(chapter);
        Game::get().state["chapter"] = chapter;
        make();
        int regular = 0;
        const int n = 2000;
        for (int i = 0; i < n; ++i) {
            std::optional<Order> o = orders->make_offer();
            ASSERT_TRUE(o);
            // An empty customer id marks a passer-by and not a regular.
            if (o->customer.id.empty()) continue;
            ++regular;
            // The quest giver must not turn up in the ordinary stream, so the only regular met
            // here is anna, who brings her own door, floor and tip.
            ASSERT_EQ(o->customer.id, "anna");
            EXPECT_EQ(o->door.id, "d100");
            EXPECT_EQ(o->floor, 4);  // her own floor
            EXPECT_EQ(o->customer.tip, 0.9);
        }
        // A quarter pick a regular; half of those are the quest giver.
        if (chapter == 1) {
            EXPECT_EQ(regular, 0);
        } else {
            // A quarter times a half is 0.125, about 250 of 2000; the tolerance allows 200 to 300.
            EXPECT_NEAR(regular / double(n), 0.125, 0.025);
        }
    }
}

// Naming a customer bypasses the rule that keeps quest givers out of random offers. The door
// argument is left empty, so the door and floor come from the customer's record.
TEST_F(OffersTest, AGivenRegularBringsTheirDoorAndRecord) {
    make();
    std::optional<Order> o = orders->make_offer("pizza", "", "giver");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->customer.id, "giver");
    EXPECT_EQ(o->customer.quest, "cake");
    EXPECT_EQ(o->customer.trait, "leave_at_door");
    EXPECT_EQ(o->customer.lines, std::vector<std::string>{"Спасибо!"});
    EXPECT_EQ(o->door.id, "d100");
    EXPECT_EQ(o->floor, 4);
    // A given door is taken however near it is.
    o = orders->make_offer("pizza", "near");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->door.id, "near");
}

TEST_F(OffersTest, TheOwnRestaurantOffersOnlyOnceItIsOpen) {
    for (const char* dream : {"locked", "open"}) {
        Game::get().state["dream"] = dream;
        make();
        // The whole set is compared, so the locked restaurant must not appear even once in 200
        // offers, and opening it must not push out the pizzeria.
        std::set<std::string> rests;
        for (int i = 0; i < 200; ++i)
            rests.insert(orders->make_offer()->rest);
        if (std::string(dream) == "open") {
            EXPECT_EQ(rests, (std::set<std::string>{"dream", "pizza"}));
        } else {
            EXPECT_EQ(rests, std::set<std::string>{"pizza"});
        }
    }
}

TEST_F(OffersTest, UnknownIdsAndNoDoorInReachGiveNoOffer) {
    make();
    EXPECT_FALSE(orders->make_offer("sushi"));
    EXPECT_FALSE(orders->make_offer("pizza", "nowhere"));
    EXPECT_FALSE(orders->make_offer("pizza", "", "stranger"));
    // Each unknown id leaves one line in the log, and none of the failed attempts uses up an order
    // number.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(orders->next_id, 1);

    OrdersData only_far = small_orders();
    // One door is closer than 35 m and the other further than 190 m, so neither can be drawn.
    only_far.doors = {door_at("near", 20.0f), door_at("far", 250.0f)};
    make(only_far);
    orders->next_offer = 0.0;
    run(1.0 / 60.0);
    EXPECT_TRUE(orders->offers.empty());
    EXPECT_EQ(changes, 0);
    // The interval starts over all the same.
    EXPECT_GT(orders->next_offer, 9.0);

    // Broken data never crashes: no restaurants, or a kitchen without a menu.
    OrdersData empty = small_orders();
    // Here make_offer has to return nothing instead of picking from an empty list.
    empty.restaurants.clear();
    EXPECT_FALSE(make(empty).make_offer());
    OrdersData no_menu = small_orders();
    for (Restaurant& r : no_menu.restaurants)
        r.items.clear();
    EXPECT_FALSE(make(no_menu).make_offer());
}

}  // namespace
}  // namespace game::test
