// At the door and on the way: what a delivery pays and earns, the streak,
// the knocks and shaking the food takes, and where the GPS leads.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/orders/orders_scene.h"

namespace game::test {
namespace {

// Orders are taken through their whole life here: offered, accepted, picked up, then handed over
// or harmed on the way. The tests set an order's fields directly to reach a case, call one method
// of Orders, and read the outcome from the returned result, the saved state in Game and the
// scene's recorders. State such as the streak lives in the Orders object and lasts until make()
// replaces it, while money, experience and statistics live in Game and outlast it. Upgrades are
// therefore set first, then Orders is made, then orders are accepted.
class SettlementTest : public OrdersScene {
  protected:
    // A carried order of `dish` for a customer of `trait` with the tip
    // chance `tip`, `elapsed` seconds after acceptance.
    OrderPtr bag(const std::string& dish, const std::string& trait = "polite", double tip = 0.0,
                 double elapsed = 0.0) {
        // Made only when there is none yet, so several bags in one test share a streak and a day
        // log. Once Orders exists, `dish` has no effect; a test that needs another menu calls
        // make() itself.
        if (!orders) make(small_orders(dish));
        OrderPtr o = carried();
        o->customer.trait = trait;
        o->customer.tip = tip;
        o->elapsed = elapsed;
        return o;
    }
};

TEST_F(SettlementTest, OnTimePoliteDeliveryPaysTheFeeAndEarnsTwenty) {
    OrderPtr o = bag("margarita");
    std::vector<std::string> told;
    // Both signals write to one list, which fixes their order: the story hears of the delivery
    // before the events do, and the stars are already known by then.
    orders->story.on_deliver.connect(
        [&](OrderPtr, DeliveryResult r) { told.push_back("story " + std::to_string(r.stars)); });
    orders->events.on_deliver.connect([&](OrderPtr, DeliveryResult) { told.push_back("events"); });
    // Cleared after the pickup, so that only what deliver() itself sends is counted.
    changes = gps_refreshes = 0;
    std::optional<DeliveryResult> r = orders->deliver(o, "polite");
    ASSERT_TRUE(r);
    EXPECT_EQ(o->state, OrderState::Done);
    EXPECT_TRUE(orders->active.empty());
    EXPECT_EQ(r->stars, 5);
    EXPECT_FALSE(r->late);
    EXPECT_EQ(r->pay, o->pay);
    EXPECT_EQ(r->tip, 0.0);  // a customer who never tips
    EXPECT_EQ(r->bonus, 0.0);
    EXPECT_EQ(r->total, o->pay);
    EXPECT_EQ(r->customer, o->customer.name);
    EXPECT_EQ(r->name, "Пицца");
    EXPECT_EQ(r->note, "");
    // 10 for any delivery, 5 for being on time and 5 for five stars.
    EXPECT_EQ(r->xp, 20);

    const Game& g = Game::get();
    // A new game starts with 25 in hand, and the fee is added to it.
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 25.0 + o->pay);
    EXPECT_DOUBLE_EQ(g.get_num({"stats", "earned"}), o->pay);
    EXPECT_EQ(g.get_int({"stats", "delivered"}), 1);
    EXPECT_EQ(g.get_int({"stats", "late"}), 0);
    // About 4.17: a single five-star delivery moves the rating only part of the way towards 5.
    EXPECT_NEAR(g.get_num({"rating"}), 25.0 / 6.0, 1e-9);
    EXPECT_EQ(g.get_int({"xp"}), 20);
    EXPECT_EQ(g.get_int({"best_streak"}), 1);
    EXPECT_EQ(orders->streak, 1);
    EXPECT_FALSE(player->carrying);
    EXPECT_EQ(count_sound("deliver"), 1);
    ASSERT_EQ(count_sound("coin"), 1);
    // The coin is the last sound of a delivery, after the one for handing over.
    EXPECT_EQ(sounds.back(), std::make_pair(std::string("coin"), 0.7f));
    ASSERT_EQ(orders->day_log.size(), 1u);
    EXPECT_EQ(orders->day_log[0].total, r->total);
    EXPECT_EQ(told, (std::vector<std::string>{"story 5", "events"}));
    // The whole settlement ends in a single change signal, however many values it has touched.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(gps_refreshes, 1);

    // Handing it over again pays nothing.
    EXPECT_FALSE(orders->deliver(o, "polite"));
    EXPECT_EQ(g.get_int({"stats", "delivered"}), 1);
    EXPECT_EQ(orders->day_log.size(), 1u);
}

TEST_F(SettlementTest, LateByATenthWithAJokeIsStillFiveStarsButPaysSeventyPercent) {
    OrderPtr o = bag("margarita");
    // One more delivery on time would complete three in a row; being late drops the streak to 0
    // instead, and the best streak stays at 7.
    orders->streak = 2;
    Game::get().state["best_streak"] = 7;
    // A tenth over costs one star and the joke gives back half: 4.5, rounded up to 5. The cut in
    // the fee follows from lateness alone, whatever the stars.
    o->elapsed = o->limit * 1.1;
    std::optional<DeliveryResult> r = orders->deliver(o, "funny");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->late);
    EXPECT_EQ(r->stars, 5);
    EXPECT_DOUBLE_EQ(r->pay, o->pay * 0.7);
    EXPECT_EQ(orders->streak, 0);
    EXPECT_EQ(Game::get().get_int({"stats", "late"}), 1);
    EXPECT_EQ(Game::get().get_int({"best_streak"}), 7);
    EXPECT_EQ(r->xp, 15);  // 10 + 5 for five stars
}

TEST_F(SettlementTest, ExperienceForQuestsAndLateDeliveries) {
    OrderPtr quest = bag("margarita");
    // The quest id on the order is what counts: it adds 40 to the usual 20.
    quest->quest = "cake";
    std::optional<DeliveryResult> r = orders->deliver(quest, "polite");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->quest, "cake");
    EXPECT_EQ(r->xp, 60);

    OrderPtr late = bag("margarita");
    late->elapsed = late->limit * 1.3;
    r = orders->deliver(late, "polite");  // 5 - 2 + 0.3
    ASSERT_TRUE(r);
    EXPECT_EQ(r->stars, 3);
    EXPECT_EQ(r->xp, 10);
    // The two deliveries add up, 60 + 10, since the same game goes on.
    EXPECT_EQ(Game::get().get_int({"xp"}), 70);
}

TEST_F(SettlementTest, TipsOnlyFromFourStarsAndTwoMoreForFive) {
    // The same day each time, so the same draws; a customer who always tips
    // and a drink, which has no temperature to lose.
    double tips[6] = {};
    for (int stars : {3, 4, 5}) {
        SCOPED_TRACE(stars);
        // A fresh Orders for each round starts the draws again; with one kept throughout, the
        // three tips would come from different numbers and could not be compared.
        make(small_orders("lemonade"));
        OrderPtr o = bag("lemonade", "polite", 1.0);
        if (stars == 4) o->condition = 69.0;  // 4.3
        if (stars == 3) o->condition = 39.0;  // 3.3
        std::optional<DeliveryResult> r = orders->deliver(o, "polite");
        ASSERT_TRUE(r);
        ASSERT_EQ(r->stars, stars);
        tips[stars] = r->tip;
    }
    EXPECT_EQ(tips[3], 0.0);
    EXPECT_GE(tips[4], 1.0);
    EXPECT_LE(tips[4], 5.0);
    // Tips are rounded to halves, like fees.
    EXPECT_EQ(std::fmod(tips[4], 0.5), 0.0);
    EXPECT_EQ(tips[5], tips[4] + 2.0);
    // Game is not reset between the rounds, so the statistic holds the sum; the three-star round
    // added nothing.
    EXPECT_DOUBLE_EQ(Game::get().get_num({"stats", "tips"}), tips[4] + tips[5]);
}

TEST_F(SettlementTest, TipsGrowWithRankAndTheRetroHelmetMakesThemLikelier) {
    // The tip of a 5-star delivery on `day`.
    auto tip_at = [this](int day, long long xp, double tip_mult, const char* helmet,
                         double chance) {
        // Starts from a clean game each time, so that neither money nor experience from the last
        // call leaks in. The day decides the draws, so it is set before Orders is made.
        Game::get() = Game();
        Game::get().state["day"] = day;
        Game::get().state["xp"] = xp;
        Game::get().state["helmet"] = helmet;
        OrdersData data = small_orders("lemonade");
        data.rules.tip_mult = tip_mult;
        make(data);
        OrderPtr o = carried();
        o->customer.trait = "polite";
        o->customer.tip = chance;
        return orders->deliver(o, "polite")->tip;
    };
    // From the same draw u: round_half(u + 2), and at rank 3 (× 1.12) with
    // tip_mult 2 round_half((u + 2) × 2.24). (From rank 4 the offer draws
    // one more number, for VIP.)
    const double plain = tip_at(1, 0, 1.0, "", 1.0);
    const double grown = tip_at(1, 450, 2.0, "", 1.0);
    // The smallest draw is 1, and five stars add 2.
    EXPECT_GE(plain, 3.0);
    // Rounding moves `plain` by up to 0.25, which the factor stretches to 0.56, and `grown` by up
    // to 0.25 of its own: 0.81 in all.
    EXPECT_NEAR(grown, plain * 2.24, 0.25 * 2.24 + 0.25);
    // A tip chance of 0.92 becomes certain with the helmet.
    int with_helmet = 0, without = 0;
    // Each day gives its own draw, so a hundred days show the chance itself: about 92 tips are
    // expected without the helmet, and the bounds of 80 and 100 leave room around that.
    for (int day = 1; day <= 100; ++day) {
        with_helmet += tip_at(day, 0, 1.0, "helmet_retro", 0.92) > 0.0;
        without += tip_at(day, 0, 1.0, "", 0.92) > 0.0;
    }
    EXPECT_EQ(with_helmet, 100);
    EXPECT_LT(without, 100);
    EXPECT_GT(without, 80);
}

TEST_F(SettlementTest, EveryThirdOnTimeDeliveryInARowEarnsTheStreakBonus) {
    std::vector<double> bonuses;
    for (int i = 1; i <= 7; ++i) {
        OrderPtr o = bag("margarita");
        // One second over the limit is enough to be late, which ends the streak after six.
        if (i == 7) o->elapsed = o->limit + 1.0;
        bonuses.push_back(orders->deliver(o, "polite")->bonus);
    }
    EXPECT_EQ(bonuses, (std::vector<double>{0, 0, 6, 0, 0, 6, 0}));
    int streak_toasts = 0;
    // Counts the toasts that begin with the streak text; other toasts may come in between.
    for (const auto& t : toasts)
        if (t.first.rfind("Серия из", 0) == 0) {
            ++streak_toasts;
            EXPECT_EQ(t.second, 2.5f);
        }
    EXPECT_EQ(streak_toasts, 2);
    // The late delivery comes last and must not announce a streak.
    EXPECT_EQ(toasts.back().first.find("Серия"), std::string::npos);
    bool sixth = false;
    for (const auto& t : toasts)
        sixth |= t.first == "Серия из 6 заказов без опозданий! Бонус +6";
    EXPECT_TRUE(sixth);
    EXPECT_EQ(orders->streak, 0);
    EXPECT_EQ(Game::get().get_int({"best_streak"}), 6);
}

TEST_F(SettlementTest, ARankUpIsToldTwoSecondsLater) {
    Game::get().state["xp"] = 70;
    OrderPtr o = bag("margarita");
    orders->deliver(o, "polite");  // +20: rank 1
    run(1.9);
    EXPECT_TRUE(rank_ups.empty());
    // 2.1 s in all; the margin on both sides of 2 s keeps the check clear of the exact frame on
    // which the timer ends.
    run(0.2);
    EXPECT_EQ(rank_ups, std::vector<int>{1});
}

TEST_F(SettlementTest, TheStillCarriedOrderKeepsTheCourierCarrying) {
    // Set before the first order is accepted, as two are held at once.
    Game::get().dict("upgrades")["rack"] = 1;
    OrderPtr first = bag("margarita");
    OrderPtr second = carried();
    orders->deliver(first, "polite");
    EXPECT_TRUE(player->carrying);
    orders->deliver(second, "polite");
    EXPECT_FALSE(player->carrying);
}

TEST_F(SettlementTest, KnocksHurtWhatIsCarriedAndWarnOfSpills) {
    Game::get().dict("upgrades")["rack"] = 1;
    OrdersData data = small_orders("cake");
    make(data);
    OrderPtr cake = carried();
    // Accepted but never picked up, so it is active without being in the bag.
    OrderPtr waiting = offer();
    ASSERT_TRUE(orders->accept(waiting));
    changes = 0;
    orders->damage_food(18.0, "crash");
    // Fragile food takes knocks twofold: 100 - 18 × 2 = 64.
    EXPECT_DOUBLE_EQ(cake->condition, 64.0);
    EXPECT_EQ(waiting->condition, 100.0);  // still at the kitchen
    EXPECT_TRUE(hints.empty());            // not below 60 yet
    EXPECT_EQ(changes, 1);
    orders->damage_food(5.0, "water");
    EXPECT_DOUBLE_EQ(cake->condition, 54.0);
    EXPECT_TRUE(hints.empty());  // water spills nothing
    // Down to 52 and caused by a brake: both the condition below 60 and the cause are needed for
    // the hint.
    orders->damage_food(1.0, "brake");
    EXPECT_EQ(hints, std::vector<std::string>{"spilled"});
    // The hint was first given at 0 on this clock and is held back for 8 s. The knock at 7.9 still
    // does its damage but stays silent.
    now = 7.9;
    orders->damage_food(1.0, "crash");
    EXPECT_EQ(hints.size(), 1u);
    now = 8.1;
    // Would take 200 from the 50 that are left; the condition stops at 0.
    orders->damage_food(100.0, "crash");
    EXPECT_EQ(hints.size(), 2u);
    EXPECT_EQ(cake->condition, 0.0);

    // Nothing carried: still a change for the HUD.
    orders->cancel(cake);
    changes = 0;
    orders->damage_food(10.0, "crash");
    EXPECT_EQ(changes, 1);
}

TEST_F(SettlementTest, ShakingHurtsOnlyFragileFoodAndTheSoftInsertHelps) {
    Game::get().dict("upgrades")["rack"] = 1;
    make(small_orders("cake"));
    OrderPtr cake = carried();
    changes = 0;
    orders->shake_food(1.0);
    // A shake of 1 costs a cake 8, and only 3 with the soft insert, which works at once on an
    // order already in the bag.
    EXPECT_DOUBLE_EQ(cake->condition, 92.0);
    EXPECT_EQ(hints, std::vector<std::string>{"shake"});
    // Unlike damage_food(), shaking sends no change signal.
    EXPECT_EQ(changes, 0);
    Game::get().dict("gear")["soft_bag"] = true;
    orders->shake_food(1.0);
    EXPECT_DOUBLE_EQ(cake->condition, 89.0);
    orders->shake_food(100.0);
    EXPECT_EQ(cake->condition, 0.0);

    make(small_orders("margarita"));
    OrderPtr pizza = carried();
    orders->shake_food(5.0);
    EXPECT_EQ(pizza->condition, 100.0);
}

TEST_F(SettlementTest, FoodInTheBagChangesWithTheWeatherOnlyOnceCarried) {
    Game::get().dict("upgrades")["rack"] = 1;
    make(small_orders("ice"));
    OrderPtr ice = carried();
    OrderPtr at_kitchen = offer();
    ASSERT_TRUE(orders->accept(at_kitchen));
    // Set after both orders are accepted, so that they share the same weather and differ only in
    // being carried.
    day->heat = 1.0f;
    day->rain = 0.5f;
    run(10.0);
    // 0.35 × 1.5 a second over 600 frames; the tolerance covers the error of adding up so many
    // small steps.
    EXPECT_NEAR(ice->temp, 100.0 - 5.25, 1e-4);
    EXPECT_NEAR(ice->wet, 6.0, 1e-4);
    EXPECT_EQ(at_kitchen->temp, 100.0);
    EXPECT_EQ(at_kitchen->wet, 0.0);
    // In the car it stays dry.
    player->mode = Mode::CAR;
    run(10.0);
    EXPECT_NEAR(ice->wet, 6.0, 1e-4);
}

TEST_F(SettlementTest, TheGpsLeadsToTheMostUrgentOrder) {
    Game::get().dict("upgrades")["rack"] = 1;
    make();
    EXPECT_FALSE(orders->gps_target());
    OrderPtr cooking = offer("d60");
    ASSERT_TRUE(orders->accept(cooking));
    OrderPtr bagged = carried("d100");
    // Urgency is the time left, not the time gone, so both are set back from their own limits: 200
    // s left against 300 s. The elapsed time may well be negative here, which does no harm to the
    // comparison.
    cooking->elapsed = cooking->limit - 200.0;
    bagged->elapsed = bagged->limit - 300.0;
    std::optional<GuideTarget> t = orders->gps_target();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->order, cooking);
    // An order not yet picked up leads to its kitchen, one in the bag to its door.
    EXPECT_EQ(t->kind, "restaurant");
    EXPECT_EQ(t->label, "Пиццерия");
    EXPECT_EQ(t->pos, glm::vec3(0.0f));

    bagged->elapsed = bagged->limit - 100.0;
    t = orders->gps_target();
    EXPECT_EQ(t->order, bagged);
    EXPECT_EQ(t->kind, "door");
    EXPECT_EQ(t->label, "Door d100");
    EXPECT_EQ(t->pos, glm::vec3(100.0f, 0.0f, 0.0f));
    // A wrong pin leads to the wrong door.
    bagged->flags.pin_door = *orders->door_by_id("park");
    EXPECT_EQ(orders->gps_target()->label, "Door park");
    // On a tie the order accepted first.
    cooking->elapsed = cooking->limit - 100.0;
    EXPECT_EQ(orders->gps_target()->order, cooking);
    // An unknown id gives null, so callers have to check before they use the door.
    EXPECT_EQ(orders->door_by_id("nowhere"), nullptr);
}

}  // namespace
}  // namespace game::test
