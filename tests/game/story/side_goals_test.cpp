// Quests' conditions and twists, the daily and weekly tasks, the tutorial's
// door, the own restaurant's income and the mentor's advice and banter, on
// small data.
#include <gtest/gtest.h>

#include <set>

#include "game/story/banter_bag.h"
#include "game/story/dream_restaurant.h"
#include "game/story/mentor_lines.h"
#include "game/story/quests.h"
#include "game/story/tasks.h"
#include "game/story/tutorial.h"

namespace game::test {
namespace {

TEST(Quests, EachQuestWaitsForItsOwnCondition) {
    struct Case {
        const char* id;
        std::function<void(QuestMoment&)> meet;   // the least that opens it
        std::function<void(QuestMoment&)> spoil;  // one thing that closes it again
    };
    const std::vector<Case> cases = {
        {"cake", [](QuestMoment& m) { m.chapter = 2, m.delivered = 3; },
         [](QuestMoment& m) { m.delivered = 2; }},
        {"office_lunch", [](QuestMoment& m) { m.chapter = 2, m.rack = true; },
         [](QuestMoment& m) { m.rack = false; }},
        {"critic", [](QuestMoment& m) { m.chapter = 5, m.dream_open = true; },
         [](QuestMoment& m) { m.dream_open = false; }},
        {"guard_coffee", [](QuestMoment& m) { m.chapter = 3; },
         [](QuestMoment& m) { m.pass = true; }},
        {"board_lunch", [](QuestMoment& m) { m.chapter = 3, m.rack = true, m.city = 2; },
         [](QuestMoment& m) { m.city = 1; }},
        {"no_lift", [](QuestMoment& m) { m.chapter = 4; }, [](QuestMoment& m) { m.chapter = 3; }},
        {"hidden_corpus", [](QuestMoment& m) { m.chapter = 4, m.berezki = 1; },
         [](QuestMoment& m) { m.berezki = 0; }},
        {"night_gamers", [](QuestMoment& m) { m.chapter = 4, m.hour = 21.0; },
         [](QuestMoment& m) { m.hour = 20.99; }},
        {"market_fish", [](QuestMoment& m) { m.chapter = 4; },
         [](QuestMoment& m) { m.chapter = 2; }},
        {"park_picnic", [](QuestMoment& m) { m.chapter = 4, m.gastro = 1, m.snow_cover = 0.4; },
         [](QuestMoment& m) { m.snow_cover = 0.5; }},
        {"skater_cocoa", [](QuestMoment& m) { m.chapter = 4, m.snow_cover = 0.6; },
         [](QuestMoment& m) { m.snow_cover = 0.5; }},
    };
    // Ties the rows to the game's table, so a quest added to QUESTS without a row here fails.
    EXPECT_EQ(cases.size(), QUESTS.size());
    for (const Case& c : cases) {
        QuestMoment m;
        // A default moment must open nothing. Without this check a quest with no condition at all
        // would pass the next step.
        EXPECT_FALSE(quest_available(c.id, m)) << c.id;
        c.meet(m);
        EXPECT_TRUE(quest_available(c.id, m)) << c.id;
        // The change is made on top of the met condition, so the refusal that follows comes from
        // this one field.
        c.spoil(m);
        EXPECT_FALSE(quest_available(c.id, m)) << c.id;
        ASSERT_NE(find_quest(c.id), nullptr) << c.id;
    }
    EXPECT_FALSE(quest_available("unknown", QuestMoment{.chapter = 5}));
    EXPECT_EQ(QUESTS.front().id, "critic");
    EXPECT_EQ(find_quest("skater_cocoa")->home, "gastro");
}

// The base order has round numbers that make each change easy to read: pay 10, limit 100, price
// 1.0. A twist touches only some fields, and what it leaves alone keeps the value drawn for the
// order, like the cake's pay.
TEST(Quests, TwistsChangeTheDishThePayTheClockAndTheBuilding) {
    Order base;
    base.item = {"birthday_cake", "Торт", "fragile", 1.0};
    base.pay = 10.0;
    base.limit = 100.0;
    base.floor = 3;
    base.door.floors = 9;
    // Works on a copy of the base, so twists don't pile up from one check to the next.
    auto twisted = [&](const char* id) {
        Order o = base;
        apply_quest_twist(o, id);
        return o;
    };
    Order cake = twisted("cake");
    EXPECT_EQ(cake.item.id, "birthday_cake");
    EXPECT_EQ(cake.item.name, "Торт на день рождения");
    EXPECT_EQ(cake.item.kind, "fragile");
    EXPECT_DOUBLE_EQ(cake.item.price, 1.5);
    EXPECT_DOUBLE_EQ(cake.pay, 10.0) << "the pay stays as drawn";
    for (const char* lunch : {"office_lunch", "board_lunch"}) {
        Order o = twisted(lunch);
        EXPECT_EQ(o.item.name, "Обед на 20 персон");
        EXPECT_EQ(o.item.kind, "drink");
        EXPECT_DOUBLE_EQ(o.pay, 25.0);
        // The order itself now demands the rack.
        EXPECT_EQ(o.needs, "rack");
    }
    Order critic = twisted("critic");
    EXPECT_EQ(critic.item.name, "Ужин для критика");
    EXPECT_DOUBLE_EQ(critic.pay, 30.0);
    EXPECT_DOUBLE_EQ(critic.limit, 130.0);
    EXPECT_EQ(twisted("guard_coffee").floor, 1);
    // With the lift broken the order moves from floor 3 to the top one, 9, which is the door's own
    // number of floors. The limit grows from 100 to 140 for the climb.
    Order stairs = twisted("no_lift");
    EXPECT_TRUE(stairs.flags.broken_lift);
    EXPECT_EQ(stairs.floor, 9);
    EXPECT_DOUBLE_EQ(stairs.limit, 140.0);
    Order hidden = twisted("hidden_corpus");
    EXPECT_TRUE(hidden.flags.no_gps);
    EXPECT_DOUBLE_EQ(hidden.limit, 190.0);
    // Not every twist gives more time: the gamers cut the limit from 100 to 75 and the fish to 85.
    EXPECT_DOUBLE_EQ(twisted("night_gamers").limit, 75.0);
    EXPECT_DOUBLE_EQ(twisted("market_fish").limit, 85.0);
    EXPECT_EQ(twisted("park_picnic").item.kind, "hot");
    EXPECT_EQ(twisted("skater_cocoa").item.kind, "drink_hot");
    EXPECT_DOUBLE_EQ(twisted("skater_cocoa").item.price, 1.2);
}

// Goals and rewards are the first week's times 1 + week / 4, with the fraction dropped. In week 1
// the goal of 18 becomes 22.5 and so 22, and the reward of 50 becomes 62. The quest goal stays 1
// and only its reward grows. The texts are checked because the noun changes with the number: 31
// заказ, 22 заказа, 37 заказов.
TEST(Tasks, WeeklyGoalsAndRewardsGrowByAQuarterAWeek) {
    struct Case {
        long long day, week, deliver, deliver_reward, ontime, ontime_reward, quest_reward;
        const char* deliver_text;  // the goal's noun agrees with its count
        const char* ontime_text;
    };
    for (const Case& c :
         std::vector<Case>{{1, 0, 25, 80, 18, 60, 50, "Доставь 25 заказов за неделю",
                            "Доставь 18 заказов без опозданий"},
                           {7, 0, 25, 80, 18, 60, 50, "Доставь 25 заказов за неделю",
                            "Доставь 18 заказов без опозданий"},
                           {8, 1, 31, 100, 22, 75, 62, "Доставь 31 заказ за неделю",
                            "Доставь 22 заказа без опозданий"},
                           {15, 2, 37, 120, 27, 90, 75, "Доставь 37 заказов за неделю",
                            "Доставь 27 заказов без опозданий"},
                           {29, 4, 50, 160, 36, 120, 100, "Доставь 50 заказов за неделю",
                            "Доставь 36 заказов без опозданий"}}) {
        // Days count from 1 and a week has seven, so day 7 is still week 0 and day 8 begins week
        // 1.
        ASSERT_EQ(week_of(c.day), c.week) << c.day;
        const eng::Json w = weekly_tasks(c.week);
        ASSERT_EQ(w.size(), 3u);
        EXPECT_EQ(w[0]["goal"], c.deliver);
        EXPECT_EQ(w[0]["reward"], c.deliver_reward);
        EXPECT_EQ(w[0]["text"], c.deliver_text);
        EXPECT_EQ(w[1]["text"], c.ontime_text);
        EXPECT_EQ(w[1]["goal"], c.ontime);
        EXPECT_EQ(w[1]["reward"], c.ontime_reward);
        EXPECT_EQ(w[2]["goal"], 1);
        EXPECT_EQ(w[2]["reward"], c.quest_reward);
    }
    EXPECT_EQ(week_of(0), 0) << "a broken day is week 0";
}

// add_task_progress changes the list in place and returns only the tasks finished by this call.
// The progress isn't cut at the goal: 8 + 5 gives 13 of 10. Once "done" is set a task takes no
// more, so its reward can't be paid twice.
TEST(Tasks, ProgressCompletesATaskOnceAndMayOvershootItsGoal) {
    eng::Json daily = daily_tasks();
    ASSERT_EQ(daily.size(), 3u);
    EXPECT_EQ(daily[2]["text"], "Собери 10 монет чаевых");
    // Stored as reals by some save: still counted as whole numbers.
    daily[2]["have"] = 8.0;
    daily[2]["goal"] = 10.0;
    std::vector<TaskDone> done = add_task_progress(daily, "tips", 5);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].text, "Собери 10 монет чаевых");
    EXPECT_EQ(done[0].reward, 12);
    EXPECT_EQ(daily[2]["have"], 13);
    EXPECT_TRUE(daily[2]["done"]);
    EXPECT_TRUE(add_task_progress(daily, "tips", 5).empty()) << "a done task is skipped";
    EXPECT_EQ(daily[2]["have"], 13);
    EXPECT_TRUE(add_task_progress(daily, "nothing", 1).empty());
    // Entries that aren't tasks, and a value that isn't a list, are passed over without an error,
    // as a damaged save could hold them.
    eng::Json broken = {"a", 3, eng::Json::object()};
    EXPECT_TRUE(add_task_progress(broken, "tips", 1).empty());
    eng::Json not_list = eng::Json::object();
    EXPECT_TRUE(add_task_progress(not_list, "tips", 1).empty());
}

// The pizzeria is at x = 10, so "at40" at x = 50 is exactly 40 m away and drops out, and "far" is
// 90 m away. "up" and "tie" are both 45 m away on the ground, and "up" wins as the earlier. If its
// height of 30 counted, it would be about 51 m away and "tie" would win.
TEST(TutorialDoor, NearestBeyondFortyMetresFromThePizzeriaEarlierOnATie) {
    OrdersData d;
    Restaurant pizza;
    pizza.id = "pizza";
    pizza.pickup = {10.0f, 5.0f, 0.0f};
    d.restaurants.push_back(pizza);
    auto door = [](const char* id, float x, float z, float y = 0.0f) {
        Door out;
        out.id = id;
        out.pos = {x, y, z};
        return out;
    };
    // 40 m exactly is not enough; height does not count.
    d.doors = {door("at40", 50.0f, 0.0f), door("up", 10.0f, 45.0f, 30.0f),
               door("tie", 10.0f, -45.0f), door("far", 100.0f, 0.0f)};
    ASSERT_NE(tutorial_door(d), nullptr);
    EXPECT_EQ(tutorial_door(d)->id, "up");
    // This door is 10 m away, too near, and there is no other. The result is then null, as it is
    // below without a pizzeria to measure from.
    d.doors = {door("near", 20.0f, 0.0f)};
    EXPECT_EQ(tutorial_door(d), nullptr);
    d.restaurants.clear();
    d.doors = {door("far", 100.0f, 0.0f)};
    EXPECT_EQ(tutorial_door(d), nullptr);

    Order o;
    o.limit = 100.0;
    o.customer.trait = "capricious";
    // Makes the first order an easy one: it doesn't run out, the limit goes from 100 to 160, and
    // the customer's drawn trait is overwritten.
    dress_tutorial_offer(o);
    EXPECT_TRUE(o.tutorial);
    EXPECT_DOUBLE_EQ(o.expires, 99999.0);
    EXPECT_DOUBLE_EQ(o.limit, 160.0);
    EXPECT_EQ(o.customer.trait, "polite");
    EXPECT_DOUBLE_EQ(o.customer.tip, 1.0);
    EXPECT_EQ(o.customer.lines.size(), 2u);
}

// The figures fit 40 coins as a base, 60 for each rating point above 4 and 6 for each keepsake: 40
// + 30 + 18 = 88 for 4.5 and three. A rating below 4 takes nothing off the base, so 3.9 still
// gives 40.
TEST(DreamRestaurant, IncomeAndWhatThePurchaseNeeds) {
    EXPECT_DOUBLE_EQ(restaurant_income_for(4.5, 3), 88.0);
    EXPECT_DOUBLE_EQ(restaurant_income_for(3.9, 0), 40.0);
    EXPECT_DOUBLE_EQ(restaurant_income_for(5.0, 10), 160.0);
    // In floating point 4.1 - 4.0 is slightly less than 0.1, so the extra comes to just under 6
    // coins. Cutting off the fraction would give 45 in place of 46.
    EXPECT_DOUBLE_EQ(restaurant_income_for(4.1, 0), 46.0) << "no coin lost to rounding";
    EXPECT_FALSE(dream_affordable(2000.0, 4.49));
    EXPECT_FALSE(dream_affordable(999.0, 5.0));
    EXPECT_TRUE(dream_affordable(1000.0, 4.5));
    EXPECT_EQ(dream_prompt(4, false), "Помещение «Сдаётся»... Тут бы ресторан открыть");
    EXPECT_EQ(dream_prompt(5, false), "Купить помещение под ресторан: 1000 мон. (рейтинг от 4,5)");
    EXPECT_EQ(dream_prompt(5, true), "");
}

// The pool only grows: 11 tips at first, 4 more by chapter 3, 4 for the food quarter and the snow
// together, and 1 in chapter 5. That last one stands at the end and addresses the player as
// daughter or son, which is why back() is searched.
TEST(MentorAdvice, ThePoolGrowsWithTheStoryAndRemindersWin) {
    mentor::AdviceMoment at;
    EXPECT_EQ(mentor::advice_pool(at).size(), 11u);  // eight general and three vehicle tips
    at.chapter = 3;
    EXPECT_EQ(mentor::advice_pool(at).size(), 15u);
    at.gastro_open = true;
    at.snow_cover = 0.6;
    EXPECT_EQ(mentor::advice_pool(at).size(), 19u);
    at.chapter = 5;
    at.female = true;
    std::vector<std::string> pool = mentor::advice_pool(at);
    ASSERT_EQ(pool.size(), 20u);
    EXPECT_NE(pool.back().find("дочка"), std::string::npos);
    at.female = false;
    EXPECT_NE(mentor::advice_pool(at).back().find("сынок"), std::string::npos);

    // An override is a reminder that replaces the pool's tips, and an empty string means there is
    // none. With the restaurant bought and no cake waiting there is nothing to remind of.
    at.dream_open = true;
    EXPECT_EQ(mentor::advice_override(at), "");
    at.cake_offered = true;
    EXPECT_NE(mentor::advice_override(at).find("Вишенка"), std::string::npos);
    at.dream_open = false;
    EXPECT_NE(mentor::advice_override(at).find("1000 монет"), std::string::npos)
        << "the empty premises win over the cake";
}

// The bag hands out its lines in random order and fills up again when empty. Sixteen takes give
// sixteen different lines and leave 0. The next take refills it and removes one, so a line already
// seen comes back and 15 are left.
TEST(MentorBanter, NoLineRepeatsBeforeAllSixteenHaveCome) {
    BanterBag bag;
    eng::Rng rng(5);
    std::set<std::string> seen;
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(seen.insert(bag.take(rng)).second) << i;
    EXPECT_EQ(seen.size(), mentor::banter_lines().size());
    EXPECT_EQ(bag.left(), 0u);
    EXPECT_EQ(seen.count(bag.take(rng)), 1u);
    EXPECT_EQ(bag.left(), 15u);
}

}  // namespace
}  // namespace game::test
