// Every format that puts a count, a name, a rating or a key into a text,
// run through a table of counts and of names (plain ones and ones that
// bring their own quotes), with a keyboard and with touch controls, and
// read by the checks of text_checks.h.
#include <gtest/gtest.h>

#include "game/core/game.h"
#include "game/core/phrases.h"
#include "game/core/tables.h"
#include "game/story/chapters.h"
#include "game/story/dream_restaurant.h"
#include "game/story/mentor_calls.h"
#include "game/story/mentor_lines.h"
#include "game/story/tasks.h"
#include "game/story/tutorial.h"
#include "game/ui/hud_lines.h"
#include "game/ui/trait_note.h"
#include "tests/game/texts/text_checks.h"

namespace game::test {
namespace {

// The counts cover the three Russian plural forms: 1, 21 and 101 take the singular, 2, 4 and 22
// the form for a few, and 5, 11, 12, 14, 25 and 111 the form for many. The teens and 111 are there
// because their last digit alone would suggest another form.
const long long COUNTS[] = {1, 2, 4, 5, 11, 12, 14, 21, 22, 25, 101, 111};
// Names with their own « » matter most, since a format that adds quotes around them must change
// the inner pair.
const char* const NAMES[] = {"Анна", "Эклеры", "Пицца «Четыре сыра»", "Деловой центр «Сити»",
                             "Кофемашина «Кубика»"};
const char* const TRAITS[] = {"", "polite", "capricious", "no_call", "leave_at_door"};

// The tests write to the one shared Game, so it is made new on both sides of each test and nothing
// leaks into the next.
class Formats : public ::testing::Test {
  protected:
    void SetUp() override { Game::get() = Game(); }
    void TearDown() override { Game::get() = Game(); }

    // Reads a text as a player with these controls would; a fault fails
    // the test with the text and what was wrong.
    void read(const std::string& text, bool touch = false) {
        // One text may have several faults; each is reported and the test goes on, so a single run
        // shows the whole table.
        for (const std::string& fault : misreadings(text, touch))
            ADD_FAILURE() << fault;
    }
};

TEST_F(Formats, SentencesWithACountAgreeForEveryCount) {
    for (long long n : COUNTS) {
        read(phrase::weekly_deliver(n));
        read(phrase::weekly_on_time(n));
        read(phrase::quest_reward(n));
        read(phrase::streak_bonus(n, n));
        read(phrase::dream_shortfall(n, std::to_string(n), 4.5, 3.25));
        read(phrase::lift_to_floor(static_cast<int>(n)));
        read(phrase::stairs_to_floor(static_cast<int>(n)));
        read(phrase::flat_on_floor(static_cast<int>(n)));
        for (const char* name : NAMES) {
            read(phrase::quest_reward(n, name));
            read(phrase::travel_question(n, name));
        }
    }
    // Zero is not among the counts above, so the question with no active orders is read on its
    // own.
    read(phrase::travel_question(0, "Старый город"));
    // The weekly tasks depend on the week number, so twenty weeks in a row are read to meet more
    // than one selection.
    for (long long week = 0; week < 20; ++week)
        for (const eng::Json& t : weekly_tasks(week))
            read(t["text"].get<std::string>());
    for (const eng::Json& t : daily_tasks())
        read(t["text"].get<std::string>());
    // The exact agreement of a few, so the checks cannot pass an empty text.
    EXPECT_EQ(phrase::weekly_deliver(22), "Доставь 22 заказа за неделю");
    // After "из" the noun stands in the genitive, so 21 gives "заказа", where the many form would
    // be "заказов".
    EXPECT_EQ(phrase::streak_bonus(21, 10), "Серия из 21 заказа без опозданий! Бонус +10");
    EXPECT_EQ(phrase::quest_reward(41), "Награда +41 монета. Клиент тебя запомнил!");
    // This name brings its own quotes, and the sentence must show «Сити» with one pair, not two.
    EXPECT_EQ(phrase::travel_question(1, "«Сити»"),
              "У тебя 1 активный заказ. В другом районе его не доставить — он отменится, рейтинг "
              "упадёт. Всё равно ехать в «Сити»?");
    EXPECT_EQ(phrase::flat_on_floor(3), "Тук-тук! Квартира на 3-м этаже.");
}

TEST_F(Formats, NamesFitEveryFormatTheyArePutIn) {
    for (const char* name : NAMES) {
        read(phrase::order_stolen(name));
        read(phrase::cook_almost_ready(name));
        for (const char* trait : TRAITS)
            read(phrase::door_customer(name, trait_note(trait)));
    }
    // The format's « » go around the whole name, and the name's own pair turns into „ “, so the
    // two levels stay distinct.
    EXPECT_EQ(phrase::order_stolen("Пицца «Пепперони»"),
              "Заказ «Пицца „Пепперони“» перехватил курьер «Молнии»!");
    EXPECT_EQ(phrase::door_customer("Тимур", ""), "Клиент: Тимур.");
    EXPECT_EQ(phrase::door_customer("Анна", trait_note("leave_at_door")),
              "Клиент: Анна. Просит оставить у двери.");
    Game& g = Game::get();
    // The level's id and errors are set by hand, which gives level_refusal() something to tell for
    // each district without loading a broken level.
    for (const DistrictInfo& d : DISTRICTS) {
        g.level.id = std::string(d.id);
        g.level.errors = {"orders: no restaurants"};
        read(g.level_refusal());
    }
    for (const ShopItem& item : SHOP)
        read(g.buy_block_reason(item.id));
}

TEST_F(Formats, TheStoryReadsRightAtEveryStepAndChapter) {
    for (bool touch : {false, true})
        for (int step = 0; step < TUTORIAL_DONE; ++step)
            read(tutorial_objective(step, touch), touch);
    Game& g = Game::get();
    // The range runs one past LAST_CHAPTER, so the objective shown after the story's end is read
    // as well.
    for (int chapter = 1; chapter <= LAST_CHAPTER + 1; ++chapter)
        for (const DistrictInfo& d : DISTRICTS)
            for (long long money : COUNTS) {
                // g refers to the shared Game, so this assignment resets it in place and
                // chapter_objective() sees only the four values set below, with nothing left from
                // the previous combination.
                g = Game();
                g.state["chapter"] = chapter;
                g.state["district"] = std::string(d.id);
                g.state["money"] = static_cast<double>(money);
                g.state["rating"] = 4.25;
                read(chapter_objective(g));
            }
    // The calls are listed by hand, so a new MentorCallId is read here only once it is added to
    // the list.
    for (MentorCallId id :
         {MentorCallId::Chapter3, MentorCallId::Chapter4, MentorCallId::FoodQuarter,
          MentorCallId::Chapter5, MentorCallId::FirstSnow, MentorCallId::TopRank}) {
        const MentorCall call = mentor_call_text(id);
        read(call.speech);
        read(call.title);
        read(call.text);
    }
    read(mentor::savings_talk());
    read(mentor::landlord_offer());
    read(mentor::advice_override({.chapter = 5}));
    // The same flag goes to the pool and to the reader, because a line made for touch controls has
    // to be judged as a touch player would see it.
    for (bool touch : {false, true})
        for (const std::string& line :
             mentor::advice_pool({.chapter = 5, .gastro_open = true, .touch = touch}))
            read(line, touch);
    read(std::string(mentor::FIRST_ORDER_TOUCH), true);
    read(dream_prompt(5, false));
}

// With touch the prompt is the focus text unchanged; with a keyboard the key is put in front. The
// vehicle's text already names L for a second action, so its prompt holds two keys, F and L, each
// once.
TEST_F(Formats, TheHudPromptNamesItsKeyOnce) {
    const Focus points[] = {
        {"counter", "Забрать заказ: Пиццерия «Часовщик»", {}},
        {"vehicle", "Сесть на велосипед  ·  L — пристегнуть", {}},
        {"mentor", "Поговорить с Михалычем", {}},
    };
    for (const Focus& f : points) {
        read(hud_prompt(f, false));
        EXPECT_EQ(hud_prompt(f, true), f.text);
    }
    EXPECT_EQ(hud_prompt(points[1], false), "Нажми F — Сесть на велосипед  ·  L — пристегнуть");
}

}  // namespace
}  // namespace game::test
