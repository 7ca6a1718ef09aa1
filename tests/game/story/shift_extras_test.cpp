// What runs beside the chapters in the Old Town's scene: the daily and
// weekly tasks, the mentor's banter by the hour, promotions, and the own
// restaurant's purchase and income.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/core/game.h"
#include "game/core/tables.h"
#include "story_scene.h"

namespace game::test {
namespace {

using ShiftExtras = StoryScene;

// Fills in only the fields that these tests vary and leaves the rest of DeliveryResult at its
// defaults.
DeliveryResult result(int stars, double tip, bool late = false) {
    DeliveryResult r;
    r.stars = stars;
    r.tip = tip;
    r.late = late;
    return r;
}

// Reads the progress of one task by its place in the list. In "daily" 0 counts deliveries, 1
// five-star ratings and 2 tips; in "weekly" 0 counts deliveries and 1 those on time.
long long have(const char* list, size_t i) {
    return Game::get().state[list][i]["have"].get<long long>();
}

// on_deliver is called directly with no order, so the results alone feed the counts. Of the first
// four deliveries two have five stars, one tips 2.5 and one is late. That gives 4 deliveries, 2
// ratings and 2 coins of tips for the day, and 4 and 3 for the week.
TEST_F(ShiftExtras, DeliveriesCountTowardsTheDaysAndTheWeeksTasks) {
    in_chapter(2);
    build_story();
    const double before = Game::get().get_num({"money"});
    story().on_deliver(nullptr, result(4, 0.0));
    story().on_deliver(nullptr, result(4, 0.0));
    EXPECT_EQ(have("daily", 2), 0) << "no tips, no progress";
    story().on_deliver(nullptr, result(5, 2.5));
    EXPECT_EQ(have("daily", 2), 2) << "a tip of 2.5 counts 2";
    story().on_deliver(nullptr, result(5, 0.0, true));
    EXPECT_EQ(have("daily", 0), 4);
    EXPECT_TRUE(Game::get().state["daily"][0]["done"]);
    EXPECT_EQ(have("daily", 1), 2);
    EXPECT_EQ(have("weekly", 0), 4);
    EXPECT_EQ(have("weekly", 1), 3) << "the late one is not on time";
    EXPECT_EQ(count_toasts_starting("Задание дня выполнено: Доставь 4 заказа (+15)"), 1);
    // Only the finished task's 15 coins arrive. The tip of 2.5 isn't paid here, as on_deliver only
    // counts it.
    EXPECT_DOUBLE_EQ(Game::get().get_num({"money"}), before + 15.0);
    // The fifth delivery brings the third five-star rating and completes that task, while the
    // delivery task stays at 4 and isn't paid again.
    story().on_deliver(nullptr, result(5, 0.0));
    EXPECT_EQ(have("daily", 0), 4) << "a done task is left alone";
    EXPECT_EQ(count_toasts_starting("Задание дня выполнено: Доставь 4 заказа"), 1);
    EXPECT_EQ(count_toasts_starting("Задание дня выполнено: Получи 3 оценки «5 звёзд» (+15)"), 1);
}

TEST_F(ShiftExtras, TasksAreRenewedWhenTheirDayOrWeekHasPassed) {
    in_chapter(2);
    // The stored marks lag behind the day: the daily list is from day 7 and the week is 0, but day
    // 8 is the first day of week 1. Both lists are therefore made anew at the build.
    Game::get().state["day"] = 8;
    Game::get().state["week"] = 0;
    Game::get().state["daily_day"] = 7;
    // The old lists hold one task each. Finding three in the daily list afterwards shows that it
    // was replaced as a whole and not just set back to 0.
    Game::get().state["daily"] = {{{"id", "deliver"}, {"have", 3}, {"goal", 4}}};
    Game::get().state["weekly"] = {{{"id", "deliver"}, {"have", 20}, {"goal", 25}}};
    build_story();
    EXPECT_EQ(Game::get().get_int({"daily_day"}), 8);
    EXPECT_EQ(Game::get().state["daily"].size(), 3u);
    EXPECT_EQ(have("daily", 0), 0);
    EXPECT_EQ(story().week(), 1);
    EXPECT_EQ(Game::get().get_int({"week"}), 1);
    // The goals grow by a quarter each week and lose the fraction: 25 * 1.25 = 31.25 gives 31, and
    // the reward of 80 becomes 100.
    EXPECT_EQ(Game::get().state["weekly"][0]["goal"], 31);
    EXPECT_EQ(Game::get().state["weekly"][0]["reward"], 100);

    // The same day again keeps the progress; the next day renews it.
    story().on_deliver(nullptr, result(3, 0.0));
    build_story();
    EXPECT_EQ(have("daily", 0), 1);
    EXPECT_EQ(have("weekly", 0), 1);
    // Day 9 renews the daily list only. Week 1 runs from day 8 to day 14, so the weekly progress
    // is kept.
    world->next_day();
    EXPECT_EQ(Game::get().get_int({"daily_day"}), 9);
    EXPECT_EQ(have("daily", 0), 0);
    EXPECT_EQ(have("weekly", 0), 1) << "still week 1";
}

// Banter is a matter of chance at each hour, so silence is shown by many tries: 60 rounds of 8 and
// 22 o'clock, then 60 noons with a dialog open. The hours 9 and 21 are both inside the allowed
// span.
TEST_F(ShiftExtras, BanterComesOnlyFromNineToNineWithNoScreenOpen) {
    in_chapter(2);
    build_story();
    // A fixed seed makes the draws the same in each run. The counts below, above all the exact 16,
    // go with this seed.
    eng::global_rng().set_seed(11);
    const std::string head = "Михалыч: ";
    for (int i = 0; i < 60; ++i) {
        story().on_hour(8);
        story().on_hour(22);
    }
    EXPECT_EQ(count_toasts_starting(head), 0);
    world->screens->open_dialog("Клиент", "Алло?", {{"Да", nullptr}});
    for (int i = 0; i < 60; ++i)
        story().on_hour(12);
    EXPECT_EQ(count_toasts_starting(head), 0);
    world->screens->close_all();

    // Stops as soon as sixteen lines have come. The limit of 60 rounds only keeps the loop from
    // running forever if banter never comes.
    for (int i = 0; i < 60 && count_toasts_starting(head) < 16; ++i)
        for (int h : {9, 21})
            story().on_hour(h);
    ASSERT_EQ(count_toasts_starting(head), 16);
    std::set<std::string> lines;
    // The set drops equal toasts, so sixteen entries from sixteen toasts mean that none came
    // twice.
    for (const std::string& t : said_toasts)
        if (t.starts_with(head)) lines.insert(t);
    EXPECT_EQ(lines.size(), 16u) << "all sixteen before any comes twice";
    // At least and not exactly 16, because the list of sounds holds everything played since the
    // test began.
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), "ring"), 16);

    // Not during the tutorial.
    Game::get().state = new_state();
    build_story();
    said_toasts.clear();
    for (int i = 0; i < 60; ++i)
        story().on_hour(12);
    EXPECT_EQ(count_toasts_starting(head), 0);
}

TEST_F(ShiftExtras, PromotionsAreAnnouncedAndTheTopRankBringsTheGoldenBag) {
    in_chapter(2);
    build_story();
    story().on_rank_up(2);
    EXPECT_TRUE(bannered("Новое звание: Опытный курьер!",
                         "Открыт мопед. Конкуренты реже перехватывают заказы."));
    EXPECT_FALSE(Game::get().state["look"].contains("bag"));
    // Ranks outside the table are ignored. The count of "level_up" sounds stays at the 1 from rank
    // 2, so neither call played anything.
    story().on_rank_up(99);
    story().on_rank_up(-1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "level_up"), 1);

    // The golden bag is given and saved at once, as the second Game loaded from disk shows. Only
    // the mentor's call waits, until between 3.9 and 4.1 seconds later.
    story().on_rank_up(5);
    EXPECT_EQ(Game::get().get_str({"look", "bag"}), BAG_GOLD);
    Game saved;
    ASSERT_TRUE(saved.load_game());
    EXPECT_EQ(saved.get_str({"look", "bag"}), BAG_GOLD);
    run(3.9);
    EXPECT_TRUE(dialog().empty());
    run(0.2);
    EXPECT_TRUE(dialog_says("Михалыч (звонок)"));
    answer("Понял, Михалыч!");
    EXPECT_TRUE(bannered("Михалыч звонит", "Курьер-легенда"));
}

// Follows the premises through their stages: boarded up before chapter 5, refused while the money
// or the rating falls short, on sale, and open. dream_action() answers differently in each, so the
// order of the state changes matters.
TEST_F(ShiftExtras, TheRestaurantNeedsBothMoneyAndRatingThenPaysEachShift) {
    in_chapter(4);
    Game::get().state["gastro_called"] = true;
    build_story();
    run(TICK);  // the first hour's quest check is behind us
    EXPECT_EQ(story().dream_label(), "Помещение «Сдаётся»... Тут бы ресторан открыть");
    story().dream_action();
    EXPECT_EQ(said_toasts.back(), "Дверь заколочена. Табличка: «Сдаётся». Когда-нибудь...");

    Game::get().state["chapter"] = 5;
    // Enough money but a rating just short. The message shows 4,49 with two decimals; with one it
    // would read 4,5 and seem to meet the condition. The GPS gives no target until both are met.
    Game::get().state["money"] = 2000.0;
    Game::get().state["rating"] = 4.49;
    EXPECT_EQ(story().guide_target(), std::nullopt);
    story().dream_action();
    EXPECT_EQ(said_toasts.back(), "Нужно 1000 монет (у тебя 2000) и рейтинг от 4,5 (у тебя 4,49).");
    EXPECT_EQ(sounds.back(), "fail");
    EXPECT_TRUE(dialog().empty());

    Game::get().state["rating"] = 4.6;
    std::optional<GuideTarget> to = story().guide_target();
    ASSERT_TRUE(to.has_value());
    EXPECT_EQ(to->kind, "dream");
    EXPECT_EQ(to->label, "Помещение «Сдаётся»");
    const glm::vec3 pickup = orders().data.restaurant("dream")->pickup;
    // The guide takes x and z from the restaurant's pickup point and puts the height at 0.
    EXPECT_EQ(to->pos, glm::vec3(pickup.x, 0.0f, pickup.z));
    story().dream_action();
    EXPECT_TRUE(dialog_says("Хозяин помещения"));
    // Declining changes nothing, and the same action opens the offer again. Accepting takes 1000
    // of the 2000 coins and opens the restaurant at once.
    answer("Ещё подумаю");
    EXPECT_EQ(Game::get().get_str({"dream"}), "locked");
    story().dream_action();
    answer("По рукам!");
    EXPECT_EQ(Game::get().get_str({"dream"}), "open");
    EXPECT_DOUBLE_EQ(Game::get().get_num({"money"}), 1000.0);
    EXPECT_EQ(dreams, 1);
    EXPECT_TRUE(bannered("Ресторан «Пламбик Ровель» открыт!"));
    EXPECT_EQ(story().dream_label(), "");
    // Calls the purchase directly, past the dialog. The open restaurant must stop it, or the last
    // 1000 coins would go as well.
    story().buy_dream();
    EXPECT_DOUBLE_EQ(Game::get().get_num({"money"}), 1000.0) << "bought once";
    // The critic's quest comes between 3.9 and 4.1 seconds after the purchase. Hour checks offer
    // quests too, which is why the first one was run off at the start.
    run(3.9);
    EXPECT_EQ(Game::get().quest_state("critic"), "locked");
    run(0.2);
    EXPECT_EQ(Game::get().quest_state("critic"), "offered");

    Game::get().state["keepsakes"] = {"cake", "office_lunch", "no_lift"};
    Game::get().state["rating"] = 4.5;
    // The call both pays the income and returns it. With a rating of 4.5 and three keepsakes it is
    // 88, so the money goes from 1000 to 1088.
    EXPECT_DOUBLE_EQ(story().restaurant_income(), 88.0);
    EXPECT_DOUBLE_EQ(Game::get().get_num({"money"}), 1088.0);
}

}  // namespace
}  // namespace game::test
