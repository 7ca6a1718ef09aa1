// The tutorial in the Old Town: the mentor's first talk and the order it
// gives, the steps any order advances, the second talk that opens chapter
// 2, and a game continued in the middle of it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/core/game.h"
#include "game/world/gps.h"
#include "story_scene.h"

namespace game::test {
namespace {

using Tutorial = StoryScene;

// Sounds, endings and dreams are counted only from the moment build_story() returns from build(),
// because the signals belong to a story the build creates. Banners need no such connection: the
// log sink is in place since SetUp, so the opening chapter's banner is caught although it comes
// during the build.
TEST_F(Tutorial, ANewGameOpensTheFirstShiftAndLeadsToTheMentorWithNoOffers) {
    build_story();
    EXPECT_TRUE(
        bannered("Глава 1. Первая смена",
                 "Ты приехал в большой город с мечтой о своём ресторане. Начнём с доставки!"));
    EXPECT_FALSE(world->offers_allowed);
    EXPECT_FALSE(story().events_allowed());
    EXPECT_EQ(story().objective(), "Поговори с наставником Михалычем (подойди и нажми E)");
    run(20.0);
    EXPECT_TRUE(orders().offers.empty()) << "no random offers during the tutorial";
    // The optional is asserted before it is read, as the next two checks dereference it.
    ASSERT_TRUE(world->gps->target().has_value());
    EXPECT_EQ(world->gps->target()->kind, "mentor");
    EXPECT_EQ(world->gps->target()->label, "Михалыч");
    // The way to the mentor is seen only on the GPS here; guide_target() stays empty at the same
    // moment.
    EXPECT_EQ(story().guide_target(), std::nullopt);
}

// Both passes must end in the same state, whether the order is asked for at once or after the
// scooter detour, which leaves the step at 0 and needs a second answer.
TEST_F(Tutorial, EitherFirstAnswerLeadsToOneNeverLapsingPizzaOrder) {
    for (bool ask_for_scooter : {false, true}) {
        // The state is replaced before the build, which starts the story from it. The recorded
        // sounds are cleared too, since the fixture outlives the pass and the count of "notify"
        // below would otherwise add up over both.
        Game::get().state = new_state();
        sounds.clear();
        build_story();
        story().talk_mentor();
        EXPECT_TRUE(dialog_says(std::string(mentor::GREETING)));
        EXPECT_TRUE(dialog_says("Михалыч"));
        if (ask_for_scooter) {
            answer("А можно сразу самокат?");
            EXPECT_TRUE(dialog_says(std::string(mentor::SCOOTER_FIRST)));
            EXPECT_EQ(story().step(), 0);
            answer("Ладно, давай заказ");
        } else {
            answer("Здравствуйте! Научите?");
        }
        EXPECT_EQ(story().step(), 1);
        EXPECT_TRUE(dialog_says(std::string(mentor::FIRST_ORDER)));
        ASSERT_EQ(orders().offers.size(), 1u);
        const Order& o = *orders().offers[0];
        EXPECT_TRUE(o.tutorial);
        EXPECT_EQ(o.rest, "pizza");
        EXPECT_EQ(o.customer.trait, "polite");
        EXPECT_DOUBLE_EQ(o.expires, 99999.0);
        // The distance is taken on the ground plane, from x and z alone, so a difference in height
        // cannot help an order reach the 40 it must exceed.
        const glm::vec3 counter = orders().data.restaurant("pizza")->pickup;
        EXPECT_GT(
            glm::distance(glm::vec2(counter.x, counter.z), glm::vec2(o.door.pos.x, o.door.pos.z)),
            40.0f);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "notify"), 1);
        answer("Открыть приложение");
        EXPECT_EQ(world->screens->top_name(), "phone");
        // The phone is closed first because dialog() and answer() look only at the top screen, and
        // the next talk should start from an empty stack.
        world->screens->close_all();

        // Asked again, he gives advice; the order is not given twice.
        story().talk_mentor();
        const std::vector<std::string> tip = dialog();
        // Two labels are expected, the speaker and then the text, which makes tip[1] the advice.
        // Any line of the pool for a default context is accepted, so the test does not depend on
        // which one is picked.
        ASSERT_EQ(tip.size(), 2u);
        const std::vector<std::string> pool = mentor::advice_pool({});
        EXPECT_NE(std::find(pool.begin(), pool.end(), tip[1]), pool.end()) << tip[1];
        answer("Спасибо, Михалыч!");
        EXPECT_EQ(story().step(), 1);
        EXPECT_EQ(orders().offers.size(), 1u);
        run(40.0);
        EXPECT_EQ(orders().offers.size(), 1u) << "it never lapses, and nothing else comes";
    }
}

// Each action moves the step by one: accepting takes 1 to 2, pickup 2 to 3, delivery 3 to 4, and
// the second talk 4 to 5. The fixture's deliver() would run the first three together, so they are
// called one by one here to check the step in between.
TEST_F(Tutorial, AnyOrderAdvancesTheStepsAndTheSecondTalkOpensChapterTwo) {
    Game::get().state["tutorial"] = 1;
    build_story();
    // Continued at step 1: the lost first order is given again.
    ASSERT_EQ(orders().offers.size(), 1u);
    EXPECT_TRUE(orders().offers[0]->tutorial);

    // This second offer stands beside the tutorial one and is the one carried through, which shows
    // that the steps do not depend on the mentor's own order.
    OrderPtr plain = offer("bliny");
    ASSERT_TRUE(orders().accept(plain));
    EXPECT_EQ(story().step(), 2);
    EXPECT_EQ(story().objective(),
              "Езжай в ресторан по зелёной линии GPS и забери заказ (E у окна выдачи)");
    story().talk_mentor();
    answer("Спасибо, Михалыч!");
    EXPECT_EQ(story().step(), 2) << "a tip changes nothing";
    orders().pickup(plain);
    EXPECT_EQ(story().step(), 3);
    ASSERT_TRUE(orders().deliver(plain, "polite"));
    EXPECT_EQ(story().step(), 4);
    EXPECT_EQ(story().objective(), "Вернись к Михалычу у кафе курьеров");
    EXPECT_FALSE(world->offers_allowed);
    // The target is read only after a refresh and one tick.
    world->refresh_gps();
    run(TICK);
    ASSERT_TRUE(world->gps->target().has_value());
    EXPECT_EQ(world->gps->target()->kind, "mentor");

    story().talk_mentor();
    EXPECT_TRUE(dialog_says(std::string(mentor::RATING_TALK)));
    answer("А что дальше?");
    EXPECT_EQ(story().step(), 5);
    EXPECT_EQ(story().chapter(), 2);
    EXPECT_TRUE(world->offers_allowed);
    EXPECT_TRUE(story().events_allowed());
    ASSERT_TRUE(Game::get().has_save());
    // A separate Game loads the save, so the chapter is read from what was stored and not from the
    // running game's state.
    Game saved;
    ASSERT_TRUE(saved.load_game());
    EXPECT_EQ(saved.get_int({"chapter"}), 2) << "the chapter change is saved at once";
    EXPECT_TRUE(dialog_says(mentor::savings_talk()));
    answer("Погнали!");
    EXPECT_TRUE(
        bannered("Глава 2. Свой самокат", "Копи монеты, береги рейтинг, обходи неприятности."));
    // The amount comes from the game itself, so the check holds whatever the delivery paid.
    EXPECT_EQ(story().objective(), "Глава 2. Накопи на свой самокат: " + Game::get().money_text() +
                                       " / 300 монет (мастерская)");
    EXPECT_EQ(story().chapter_title(), "Глава 2. Свой самокат");
}

TEST_F(Tutorial, StepsNeverGoBackAndAFinishedTutorialGivesNoFirstOrder) {
    // Step 4 waits for the talk and must not move when another order is accepted, picked up and
    // delivered. Step 9 lies above the last one, 5, and must stay 9 instead of being pulled back.
    for (int step : {4, 9}) {
        Game::get().state = new_state();
        Game::get().state["tutorial"] = step;
        build_story();
        EXPECT_TRUE(orders().offers.empty()) << step;
        OrderPtr o = offer();
        ASSERT_TRUE(deliver(o));
        EXPECT_EQ(story().step(), step);
    }
    // This looks at the world of the last pass, the one built at step 9.
    EXPECT_TRUE(world->offers_allowed) << "a step above 5 is a finished tutorial";
}

}  // namespace
}  // namespace game::test
