// The chapters in the Old Town's scene: the scooter that opens «Сити», the
// counted deliveries of chapters 3 and 4 and the calls they bring, the
// calls a new day makes up for, and where the GPS leads between districts.
#include <gtest/gtest.h>

#include "game/city/day_night.h"
#include "game/core/game.h"
#include "story_scene.h"

namespace game::test {
namespace {

using ChapterFlow = StoryScene;

// The chapter number moves as soon as on_bought hears of the scooter, while the bridge and the
// call come later together. That is why chapter 3 is checked before unlocked("city") turns true.
// Buying the rack first shows that a purchase alone doesn't end chapter 2.
TEST_F(ChapterFlow, TheOwnScooterEndsChapterTwoAndTheMentorCallsAboutTheBridge) {
    in_chapter(2);
    build_story();
    world->on_bought("rack");
    EXPECT_EQ(story().chapter(), 2);
    // Ownership goes into the state by hand before on_bought is told, as the story is expected to
    // find the scooter owned by then.
    Game::get().state["owned"]["scooter"] = true;
    world->on_bought("scooter");
    EXPECT_EQ(story().chapter(), 3);
    EXPECT_TRUE(bannered("Глава 2 пройдена!", "Свой самокат! Михалыч сейчас позвонит..."));
    EXPECT_FALSE(Game::get().unlocked("city")) << "the bridge opens with the call";
    // The two runs bracket the call's delay: nothing at 3.4 seconds, the dialog by 3.6. A changed
    // delay has to stay between these two sums or both numbers move with it.
    run(3.4);
    EXPECT_TRUE(dialog().empty());
    run(0.2);
    EXPECT_TRUE(dialog_says("Михалыч (звонок)"));
    EXPECT_TRUE(Game::get().unlocked("city"));
    EXPECT_TRUE(Game::get().get_bool({"ch3_called"}));
    answer("Понял, Михалыч!");
    EXPECT_TRUE(bannered("Глава 3. Деловой центр",
                         "Мост на набережной открыт. Доставь 5 заказов в «Сити»."));

    // The GPS now leads to the bridge, the first exit towards «Сити».
    std::optional<GuideTarget> to = story().guide_target();
    // An assert rather than an expect, because the lines below dereference the optional.
    ASSERT_TRUE(to.has_value());
    EXPECT_EQ(to->kind, "exit");
    EXPECT_EQ(to->label, "Каменный мост");
    EXPECT_FLOAT_EQ(to->pos.x, 40.0f);
    EXPECT_FLOAT_EQ(to->pos.z, -116.0f);
    EXPECT_FLOAT_EQ(to->pos.y, 0.0f);
}

// A story built in chapter 3 without "ch3_called" stands for a game left between the purchase and
// the call. The call then comes during the build, with no run() needed. The state outlives the
// scene, so the second build finds the flag set and stays silent.
TEST_F(ChapterFlow, ACallLostWithTheSceneIsMadeAtTheNextStartInTheOldTown) {
    in_chapter(3);
    build_story();
    EXPECT_TRUE(dialog_says("Михалыч (звонок)"));
    EXPECT_TRUE(Game::get().unlocked("city"));
    answer("Понял, Михалыч!");
    build_story();
    EXPECT_TRUE(dialog().empty()) << "made once";
}

TEST_F(ChapterFlow, FiveDeliveriesInTheCityFinishChapterThree) {
    in_chapter(3);
    // With the flag set beforehand the build makes no call, and the only dialog this test can meet
    // is the one that ends the chapter.
    Game::get().state["ch3_called"] = true;
    build_story();
    ASSERT_TRUE(deliver(offer()));
    EXPECT_EQ(story().progress("city"), 0) << "only deliveries in «Сити» count";
    // Only the district in the state changes and the scene stays the Old Town's. The count goes by
    // this key, so the same deliver(offer()) that left the progress at 0 now adds to it.
    Game::get().state["district"] = "city";
    EXPECT_EQ(story().objective(),
              "Глава 3. Доставь заказы в «Сити»: 0 / 5. Без пропуска охрана в башнях задерживает");
    // Deliveries 1 to 4 each bring their own count toast exactly once. The fifth reaches the goal
    // and brings no count, which is checked right after the loop.
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(deliver(offer()));
        EXPECT_EQ(count_toasts_starting("Глава 3: доставок в «Сити» " + std::to_string(i) + " / 5"),
                  1);
    }
    ASSERT_TRUE(deliver(offer()));
    EXPECT_EQ(count_toasts_starting("Глава 3: доставок в «Сити» 5"), 0);
    // The chapter ends with a delayed call, between 2.4 and 2.6 seconds after the fifth delivery.
    // Stopping at 2.4 leaves chapter 3 still running, so that a sixth delivery can fall into the
    // gap.
    run(2.4);
    EXPECT_EQ(story().chapter(), 3);
    ASSERT_TRUE(deliver(offer())) << "a sixth before the call brings no second call";
    run(0.2);
    EXPECT_EQ(story().chapter(), 4);
    EXPECT_TRUE(Game::get().unlocked("berezki"));
    EXPECT_TRUE(Game::get().unlocked("gastro"));
    EXPECT_TRUE(dialog_says("Михалыч (звонок)"));
    answer("Понял, Михалыч!");
    // Three seconds is longer than the call's delay, so a second call started by the sixth
    // delivery would have shown itself by now. That delivery still counts, which makes the
    // progress 6 at the end, above the goal of 5.
    run(3.0);
    EXPECT_TRUE(dialog().empty());
    EXPECT_TRUE(bannered("Глава 4. Ночные смены"));
    EXPECT_EQ(story().progress("city"), 6);
}

// A delivery in «Берёзки» always adds to "berezki" here, but to "night" only from 20:00. The hour
// is written straight into the day clock: 19.99 leaves the night count at 0 and 20.0 raises it to
// 1.
TEST_F(ChapterFlow, OnlyBerezkiDeliveriesFromEightPmCountAsNightShifts) {
    in_chapter(4);
    // Keeps the food quarter's call from opening at the build, as chapter 4 would otherwise make
    // it in the Old Town.
    Game::get().state["gastro_called"] = true;
    build_story();
    Game::get().state["district"] = "berezki";
    world->daynight->hour = 19.99;
    ASSERT_TRUE(deliver(offer()));
    EXPECT_EQ(story().progress("night"), 0);
    EXPECT_EQ(story().progress("berezki"), 1);
    world->daynight->hour = 20.0;
    ASSERT_TRUE(deliver(offer()));
    EXPECT_EQ(story().progress("night"), 1);
    EXPECT_EQ(count_toasts_starting("Глава 4: ночных доставок 1 / 4"), 1);
    // Jumps from 1 night delivery to 3, so the next one is the fourth and ends the chapter. The
    // run of 2.6 seconds then covers the delay before the call.
    Game::get().state["progress"]["night"] = 3;
    world->daynight->hour = 21.5;
    ASSERT_TRUE(deliver(offer()));
    run(2.6);
    EXPECT_EQ(story().chapter(), 5);
    EXPECT_TRUE(dialog_says("Михалыч (звонок)"));
    answer("Понял, Михалыч!");
    EXPECT_TRUE(bannered("Глава 5. Ресторан мечты",
                         "Накопи 1000 монет и рейтинг 4,5. Помещение — на Часовой площади."));
    // Chapter 5 leads back to the Old Town, but this layout (the Old Town's
    // own) has no road to it: no target rather than a wrong one.
    EXPECT_EQ(story().guide_target(), std::nullopt);
    EXPECT_EQ(story().progress("gastro"), 0);
}

TEST_F(ChapterFlow, ChapterFourInTheOldTownBringsTheFoodQuarterCallAndRepairsUnlocks) {
    in_chapter(4);
    // A state that contradicts its chapter: chapter 4 with each district shut. The build opens
    // «Сити» and «Берёзки» again from the chapter number, and the call that comes with it sets
    // "gastro_called".
    Game::get().state["unlocked"] = {{"city", false}, {"berezki", false}, {"gastro", false}};
    build_story();
    EXPECT_TRUE(Game::get().unlocked("city"));
    EXPECT_TRUE(Game::get().unlocked("berezki"));
    EXPECT_TRUE(dialog_says("Михалыч (звонок)"));
    EXPECT_TRUE(Game::get().get_bool({"gastro_called"}));
    answer("Понял, Михалыч!");
    EXPECT_TRUE(bannered("Гастроквартал открыт"));
    std::optional<GuideTarget> to = story().guide_target();
    // The food quarter has just opened, yet the GPS goes to the avenue's eastern end, the way to
    // «Берёзки» where chapter 4 has its night orders.
    ASSERT_TRUE(to.has_value());
    EXPECT_EQ(to->label, "Восточный конец проспекта");
}

// The flag "snow_called" is set during the build, about five seconds before the dialog appears. A
// scene left within those seconds therefore doesn't get the call again.
TEST_F(ChapterFlow, TheFirstSnowCallComesOncePerGame) {
    in_chapter(2);
    Game::get().state["snow_today"] = true;
    build_story();
    EXPECT_TRUE(Game::get().get_bool({"snow_called"}));
    // Brackets the delay: no dialog at 4.9 seconds, one by 5.1.
    run(4.9);
    EXPECT_TRUE(dialog().empty());
    run(0.2);
    EXPECT_TRUE(dialog_says("Михалыч (звонок)"));
    answer("Понял, Михалыч!");
    EXPECT_TRUE(bannered("Снегопад!"));
    build_story();
    // "snow_today" is still true in this second build, so only the flag holds the call back. Six
    // seconds is past the delay at which it would have come.
    run(6.0);
    EXPECT_TRUE(dialog().empty()) << "not again on the next snowy day";
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(ChapterFlow, ThePhonesProfileShowsTheChapterAndTheObjective) {
    in_chapter(3);
    Game::get().state["ch3_called"] = true;
    build_story();
    world->screens->open_phone("profile");
    // Asserted because the next step takes the node on top of the screen stack and must find the
    // phone there.
    ASSERT_EQ(world->screens->top_name(), "phone");
    std::vector<std::string> shown;
    // Gathers the text of each label under the phone, wherever it sits, so the layout can change
    // freely. The title and the objective must each be the whole text of one label, as the search
    // compares complete strings.
    for (eng::Label* l : eng::find_all_of_type<eng::Label>(*world->screens->stack.back().node))
        shown.push_back(l->text());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Глава 3. Деловой центр"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), story().objective()), shown.end());
}

}  // namespace
}  // namespace game::test
