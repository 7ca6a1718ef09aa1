// The objective line through the tutorial and the chapters, the chapter
// titles, and the districts a chapter number opens.
#include "game/story/chapters.h"

#include <gtest/gtest.h>

#include "game/core/game.h"
#include "game/story/tutorial.h"

namespace game::test {
namespace {

// The game is one shared object, so the fixture puts a fresh one in before and after each test.
// The reference g stays valid through this, because assigning to Game::get() replaces the contents
// and not the object.
class Chapters : public ::testing::Test {
  protected:
    void SetUp() override { Game::get() = Game(); }
    void TearDown() override { Game::get() = Game(); }
    Game& g = Game::get();
};

// Each row sets a chapter, a district and perhaps a few more state values, and gives the full line
// expected. Chapter and district are written before prepare runs, so a row could still override
// them.
TEST_F(Chapters, TheObjectiveFollowsTheChapterTheDistrictAndTheState) {
    struct Case {
        int chapter;
        const char* district;
        std::function<void(Game&)> prepare;
        std::string line;
    };
    // Numbers from the state are shown without decimals: 120.4 coins read as 120 and a night count
    // stored as 3.0 reads as 3. The last row shows that chapter 1 has no line of its own here and
    // gets the free play text; the tutorial's steps come from tutorial_objective.
    const std::vector<Case> cases = {
        {2, "old_town", [](Game& g) { g.state["money"] = 120.4; },
         "Глава 2. Накопи на свой самокат: 120 / 300 монет (мастерская)"},
        {2, "old_town", [](Game& g) { g.state["owned"]["scooter"] = true; },
         "Глава 2 пройдена! Свободная смена"},
        {3, "old_town", nullptr,
         "Глава 3. Мост открыли! Езжай в «Сити» — мост на набережной (GPS)"},
        {3, "city", [](Game& g) { g.state["progress"]["city"] = 2; },
         "Глава 3. Доставь заказы в «Сити»: 2 / 5. Без пропуска охрана в башнях задерживает"},
        {3, "city", [](Game& g) { g.state["pass"] = true; },
         "Глава 3. Доставь заказы в «Сити»: 0 / 5"},
        {4, "gastro", nullptr, "Глава 4. Езжай в «Берёзки» — восточный конец проспекта (GPS)"},
        {4, "berezki", [](Game& g) { g.state["progress"]["night"] = 3.0; },
         "Глава 4. Ночные заказы в «Берёзках» (после 20:00): 3 / 4"},
        {5, "city",
         [](Game& g) {
             // Money is rounded to the nearest coin, so 999.5 already reads 1000 / 1000 while the
             // line still asks to save. The rating keeps one decimal with a comma: 4.44 becomes
             // 4,4.
             g.state["money"] = 999.5;
             g.state["rating"] = 4.44;
         },
         "Глава 5. Ресторан мечты: накопи 1000 / 1000 монет и рейтинг 4,4 / 4,5 — помещение на "
         "Часовой площади"},
        {5, "city", [](Game& g) { g.state["dream"] = "open"; },
         "Глава 5. Критик ждёт ужин из твоего ресторана — возвращайся в Старый город"},
        {5, "old_town", [](Game& g) { g.state["dream"] = "open"; },
         "Глава 5. Ужин для критика: забери заказ в своём ресторане и довези идеально"},
        {5, "old_town",
         [](Game& g) {
             // Both values matter: with the restaurant open and the critic not done, the Old
             // Town's line asks for the dinner. Only "done" turns it into free play.
             g.state["dream"] = "open";
             g.state["quests"]["critic"] = "done";
         },
         "Свободная игра: твой ресторан работает, город твой!"},
        {1, "old_town", nullptr, "Свободная игра: твой ресторан работает, город твой!"},
    };
    for (const Case& c : cases) {
        // Starts every row from a new game, otherwise an earlier row's money, pass or open
        // restaurant would leak into the next line.
        g = Game();
        g.state["chapter"] = c.chapter;
        g.state["district"] = c.district;
        // Rows with nullptr hold an empty std::function, and calling one throws
        // std::bad_function_call.
        if (c.prepare) c.prepare(g);
        EXPECT_EQ(chapter_objective(g), c.line) << c.chapter << " in " << c.district;
    }
}

// Steps 0 to 2 name a control and so need two wordings, keys or touch. Steps 3 and 4 name none,
// and the rows repeat the same text to show that the touch flag changes nothing there.
TEST_F(Chapters, TheTutorialTellsEachStepAndNamesTheMentor) {
    struct Case {
        int step;
        const char* keys;   // with a keyboard
        const char* touch;  // with touch controls
    };
    const Case cases[] = {
        {0, "Поговори с наставником Михалычем (подойди и нажми E)",
         "Поговори с наставником Михалычем (подойди и нажми «Действие»)"},
        {1, "Открой приложение «Хоп!» (Tab) и прими первый заказ",
         "Открой приложение «Хоп!» (кнопка «Хоп!» вверху) и прими первый заказ"},
        {2, "Езжай в ресторан по зелёной линии GPS и забери заказ (E у окна выдачи)",
         "Езжай в ресторан по зелёной линии GPS и забери заказ («Действие» у окна выдачи)"},
        {3, "Довези заказ: номер дома и подъезд — на табличке у двери",
         "Довези заказ: номер дома и подъезд — на табличке у двери"},
        {4, "Вернись к Михалычу у кафе курьеров", "Вернись к Михалычу у кафе курьеров"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tutorial_objective(c.step, false), c.keys) << c.step;
        EXPECT_EQ(tutorial_objective(c.step, true), c.touch) << c.step;
    }
}

TEST_F(Chapters, TitlesComeFromTheEventsFileAndOutOfRangeChaptersTakeTheNearest) {
    EventsData events;
    // The titles are counted from 0, so index 1 is chapter 2. The others keep what EventsData
    // starts with. The number is printed as given and only the title is clamped: 7 takes the last
    // title, 0 the first.
    events.chapters[1] = "Самокат мечты";
    EXPECT_EQ(chapter_title(events, 1), "Глава 1. Первая смена");
    EXPECT_EQ(chapter_title(events, 2), "Глава 2. Самокат мечты");
    EXPECT_EQ(chapter_title(events, 7), "Глава 7. Ресторан мечты");
    EXPECT_EQ(chapter_title(events, 0), "Глава 0. Первая смена");
}

// repair_unlocks derives the open districts from the chapter: 3 opens «Сити», 4 adds "berezki" and
// "gastro". It only ever adds in these cases, so running it again on a game that is further along
// does no harm.
TEST_F(Chapters, EachChapterOpensItsDistrictsAgainAndNeverClosesOne) {
    g.state["chapter"] = 3;
    repair_unlocks(g);
    EXPECT_TRUE(g.unlocked("city"));
    EXPECT_FALSE(g.unlocked("berezki"));
    EXPECT_FALSE(g.unlocked("gastro"));
    g.state["chapter"] = 4.0;  // as a save may give it back
    repair_unlocks(g);
    EXPECT_TRUE(g.unlocked("berezki"));
    EXPECT_TRUE(g.unlocked("gastro"));

    // An old save without the key; a district opened by a call stays open.
    g = Game();
    // Chapter 2 has nothing to open, so this checks that the missing key is coped with and «Сити»
    // stays shut. "gastro" is then opened by hand, ahead of its chapter, and the next repair must
    // leave it open.
    g.state["chapter"] = 2;
    g.state.erase("unlocked");
    repair_unlocks(g);
    EXPECT_FALSE(g.unlocked("city"));
    g.state["unlocked"]["gastro"] = true;
    repair_unlocks(g);
    EXPECT_TRUE(g.unlocked("gastro"));
}

}  // namespace
}  // namespace game::test
