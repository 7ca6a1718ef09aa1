// Quests in the Old Town's scene: one at a time, the critic first, a
// declined quest coming back, and what finishing one brings.
#include <gtest/gtest.h>

#include "game/core/game.h"
#include "story_scene.h"

namespace game::test {
namespace {

using QuestScene = StoryScene;

// The cake opens at the build, in chapter 2 with 3 deliveries. From then on it holds the only
// place for a quest, so the rack doesn't bring the office lunch. The critic passes this rule and
// stands beside the cake, which keeps its offer.
TEST_F(QuestScene, OneQuestAtATimeButTheCriticDoesNotWait) {
    in_chapter(2);
    Game::get().state["stats"]["delivered"] = 3;
    build_story();
    EXPECT_EQ(Game::get().quest_state("cake"), "offered");
    OrderPtr cake = quest_offer("cake");
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(cake->item.name, "Торт на день рождения");
    EXPECT_EQ(cake->item.kind, "fragile");
    EXPECT_EQ(cake->customer.id, "babushka");
    EXPECT_EQ(cake->rest, "vishenka");
    // Far beyond a shift's clock, so the quest's offer doesn't run out like a common one.
    EXPECT_DOUBLE_EQ(cake->expires, 99999.0);
    EXPECT_TRUE(bannered("Новый квест: Бабушкин торт"));

    // The rack would open the office lunch, but the cake comes first.
    Game::get().state["upgrades"]["rack"] = 1;
    world->on_bought("rack");
    EXPECT_EQ(Game::get().quest_state("office_lunch"), "locked");

    Game::get().state["chapter"] = 5;
    Game::get().state["dream"] = "open";
    // Changing the state offers nothing by itself. The hourly check has to run to notice that the
    // chapter and the open restaurant now fit the critic.
    story().on_hour(10);
    EXPECT_EQ(Game::get().quest_state("critic"), "offered");
    OrderPtr critic = quest_offer("critic");
    ASSERT_NE(critic, nullptr);
    EXPECT_EQ(critic->rest, "dream");
    EXPECT_EQ(critic->item.name, "Ужин для критика");
    EXPECT_NE(quest_offer("cake"), nullptr);
}

// Declining takes the order off the list but leaves the quest "offered" in the state. It therefore
// still holds its place: the office lunch stays locked although the rack is there. The next build
// reads the state and puts the order back.
TEST_F(QuestScene, ADeclinedQuestStaysOfferedAndComesBackAtTheNextBuild) {
    in_chapter(2);
    Game::get().state["stats"]["delivered"] = 3;
    Game::get().state["upgrades"]["rack"] = 1;
    build_story();
    orders().decline(quest_offer("cake"));
    run(65.0);  // past an hour's quest check
    EXPECT_EQ(quest_offer("cake"), nullptr);
    EXPECT_EQ(Game::get().quest_state("cake"), "offered");
    EXPECT_EQ(Game::get().quest_state("office_lunch"), "locked");
    // Empties the record, so the banner found after the second build must be a new one and not the
    // one from the first.
    said_banners.clear();
    build_story();
    EXPECT_NE(quest_offer("cake"), nullptr);
    EXPECT_TRUE(bannered("Новый квест: Бабушкин торт"));
    // Counts the offers that carry a quest id. One means that the rebuilt scene neither doubled
    // the cake nor let the office lunch in.
    int quests = 0;
    for (const OrderPtr& o : orders().offers)
        quests += !o->quest.empty();
    EXPECT_EQ(quests, 1);
}

// One delivery sets off a chain: the quest is done, its reward is paid, the keepsake is stored,
// the week's quest task is completed and the next quest is offered. All of it has happened when
// deliver returns, with no run() between.
TEST_F(QuestScene, FinishingAQuestPaysLeavesAKeepsakeAndTheNextOneFollows) {
    in_chapter(2);
    Game::get().state["stats"]["delivered"] = 3;
    Game::get().state["upgrades"]["rack"] = 1;
    build_story();
    const double before = Game::get().get_num({"money"});
    std::optional<DeliveryResult> res = deliver(quest_offer("cake"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->quest, "cake");
    EXPECT_EQ(Game::get().quest_state("cake"), "done");
    EXPECT_EQ(Game::get().state["keepsakes"], eng::Json::array({"cake"}));
    EXPECT_TRUE(bannered("Квест выполнен: Бабушкин торт",
                         "+40 монет и подарок для будущего ресторана: «Бабушкин рецепт»."));
    // The third weekly task is the quest one. Its goal is 1, so a single finished quest completes
    // it.
    const eng::Json& weekly = Game::get().state["weekly"];
    EXPECT_EQ(weekly[2]["id"], "quest");
    EXPECT_TRUE(weekly[2]["done"]);
    EXPECT_EQ(
        count_toasts_starting("Задание недели выполнено: Выполни квест постоянного клиента (+50)"),
        1);
    // Three sums meet here: what the delivery itself paid, 40 for the quest and 50 for the weekly
    // task. The sum leaves no room for another reward, so this one delivery must not finish a
    // daily task.
    EXPECT_DOUBLE_EQ(Game::get().get_num({"money"}), before + res->total + 40.0 + 50.0);
    // The office lunch was waiting for the cake.
    EXPECT_EQ(Game::get().quest_state("office_lunch"), "offered");
    OrderPtr lunch = quest_offer("office_lunch");
    ASSERT_NE(lunch, nullptr);
    EXPECT_EQ(lunch->needs, "rack");
    EXPECT_EQ(lunch->item.name, "Обед на 20 персон");
}

// The critic differs from the other quest finished here: coins but no keepsake, so the list keeps
// its single entry. Finishing it also marks the ending as seen and turns the objective into free
// play.
TEST_F(QuestScene, TheCriticPaysWithoutAKeepsakeAndEndsTheStory) {
    in_chapter(5);
    Game::get().state["dream"] = "open";
    Game::get().state["keepsakes"] = {"cake"};
    build_story();
    EXPECT_EQ(story().objective(),
              "Глава 5. Ужин для критика: забери заказ в своём ресторане и довези идеально");
    ASSERT_TRUE(deliver(quest_offer("critic")));
    EXPECT_TRUE(
        bannered("Квест выполнен: Ужин для критика", "Награда +120 монет. Клиент тебя запомнил!"));
    EXPECT_EQ(Game::get().state["keepsakes"].size(), 1u);
    EXPECT_TRUE(Game::get().get_bool({"ending_seen"}));
    // A second Game loads what is on disk. The ending must be saved before its scene starts, so
    // that leaving during the wait below loses nothing.
    Game saved;
    ASSERT_TRUE(saved.load_game());
    EXPECT_TRUE(saved.get_bool({"ending_seen"}));
    EXPECT_EQ(saved.quest_state("critic"), "done");
    // Brackets the wait before the ending: none at 1.4 seconds, exactly one by 1.6.
    run(1.4);
    EXPECT_EQ(endings, 0);
    run(0.2);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(story().objective(), "Свободная игра: твой ресторан работает, город твой!");
    EXPECT_EQ(story().guide_target(), std::nullopt);
}

// Two reasons keep a quest locked here: it belongs to another district, or its data isn't loaded.
// Chapter 4 alone meets the conditions of "no_lift" and "market_fish", so for those two the
// district is what holds them back.
TEST_F(QuestScene, QuestsOfOtherDistrictsAndMissingFilesAreNeverOffered) {
    in_chapter(4);
    Game::get().state["gastro_called"] = true;
    build_story();
    // The Old Town's file has none of the other districts' quests; in
    // «Сити» its own quests are not at home.
    for (const char* id : {"no_lift", "market_fish", "guard_coffee"})
        EXPECT_EQ(Game::get().quest_state(id), "locked") << id;
    // The quest data is emptied before the delivery count passes the cake's 3. When the hour's
    // check runs, the condition on deliveries is met and the missing entry is what keeps the cake
    // locked.
    orders().data.quests.clear();
    Game::get().state["stats"]["delivered"] = 10;
    story().on_hour(12);
    EXPECT_EQ(Game::get().quest_state("cake"), "locked");
}

}  // namespace
}  // namespace game::test
