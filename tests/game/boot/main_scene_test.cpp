// The main scene: the choice between the title menu and play at each build,
// the loading card, the play scene seam, rebuilds that keep Game, Sfx and
// the state, the Old Town in place of a district that cannot load, the
// shift's hour kept through the menu, and a failed save told on the menu.
#include <gtest/gtest.h>

#include "boot_fixture.h"
#include "engine/input/input.h"
#include "engine/scene/node_search.h"
#include "engine/ui/button.h"
#include "game/city/day_night.h"
#include "game/ui/loading_card.h"
#include "game/ui/menu_button.h"
#include "game/ui/refusal_card.h"
#include "game/ui/screens.h"
#include "game/ui/title_menu.h"
#include "game/ui/toast_list.h"
#include "game/world/world.h"
#include "tests/game/support/data_mirror.h"

namespace boot_test {

using game::MainScene;

class MainSceneTest : public BootFixture {
  protected:
    // Presses the button of the top screen with that text.
    static bool press(game::Screens& screens, const std::string& text) {
        for (eng::Button* b : eng::find_all_of_type<eng::Button>(*screens.stack.back().node))
            if (b->text() == text) {
                b->pressed.emit();
                return true;
            }
        return false;
    }
};

TEST_F(MainSceneTest, LaunchFlagsChooseMenuOrPlayAndWhatTheStateStartsFrom) {
    struct Case {
        std::vector<std::string> args;
        bool menu;
        long long day;  // the save holds day 7
        std::string district;
    };
    const Case cases[] = {
        {{}, true, 7, "old_town"},
        {{"--newgame"}, true, 7, "old_town"},  // without a play flag it waits
        {{"--district", "city"}, true, 7, "old_town"},
        {{"--play"}, false, 7, "old_town"},
        {{"--play", "--newgame"}, false, 1, "old_town"},
        {{"--play", "--district", "city"}, false, 7, "city"},
        {{"--tour"}, false, 7, "old_town"},
        {{"--autotest"}, false, 1, "old_town"},
        {{"--trailer"}, false, 1, "old_town"},
        {{"--soak", "--district", "city"}, false, 1, "city"},
    };
    for (const Case& c : cases) {
        std::string what = c.args.empty() ? "(none)" : c.args.front() + "…";
        write_save(7);
        boot(c.args);
        MainScene* m = main_scene();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->menu() != nullptr, c.menu) << what;
        EXPECT_EQ(m->loading(), !c.menu) << what;
        EXPECT_EQ(g().booted, !c.menu) << what;
        EXPECT_EQ(g().get_int({"day"}), c.day) << what;
        EXPECT_EQ(g().district(), c.district) << what;
        if (c.menu) {
            EXPECT_EQ(game::Sfx::get().music_name(), "music_menu") << what;
        }
        // The save on disk is left alone by the boot.
        EXPECT_EQ(saved_day(), 7) << what;
    }
}

TEST_F(MainSceneTest, LoadingCardStaysTwoFramesThenTheWorldReplacesIt) {
    boot({"--play"});
    MainScene* m = main_scene();
    auto* card = m->find_child_of_type<game::LoadingCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->caption()->text(), "Едем: Старый город…");
    EXPECT_EQ(card->bag()->custom_minimum_size(), glm::vec2(130, 150));
    EXPECT_EQ(m->find_child("MenuLayer"), nullptr);

    frames(1);
    EXPECT_TRUE(m->loading());
    EXPECT_EQ(m->world(), nullptr);
    frames(1);
    ASSERT_NE(m->world(), nullptr);
    EXPECT_EQ(m->world()->name(), "World");
    EXPECT_EQ(m->world()->parent(), m);
    EXPECT_FALSE(m->loading());
    EXPECT_EQ(m->find_child_of_type<game::LoadingCard>(), nullptr);
}

TEST_F(MainSceneTest, ContinuingFromTheMenuStartsPlayAndMarksTheRunAsBooted) {
    write_save(7);
    boot({"--newgame"});
    MainScene* m = main_scene();
    ASSERT_NE(m->menu(), nullptr);
    m->menu()->buttons().front()->pressed.emit();  // "Продолжить"
    EXPECT_EQ(m->menu(), nullptr);
    EXPECT_TRUE(m->loading());
    frames(2);
    ASSERT_NE(m->world(), nullptr);
    EXPECT_EQ(m->find_child("MenuLayer"), nullptr);

    // A trip rebuilds the scene straight into play; --newgame must not wipe
    // the game that was continued. The fixture Old Town under a second name
    // is a district the trip can reach.
    game_test::DataMirror data(HOP_FIXTURES_DIR "/districts", dir.root());
    data.alias_district("city", "old_town");
    data.use();
    g().earn(100.0);
    std::weak_ptr<void> old = m->life_token();
    g().travel("city", 15.5);
    frames(1);
    MainScene* next = main_scene();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(next->loading());
    EXPECT_FALSE(g().go_play);
    EXPECT_EQ(g().get_int({"day"}), 7);
    EXPECT_DOUBLE_EQ(g().get_num({"money"}), 125.0);
    EXPECT_EQ(g().district(), "city");
    frames(2);
    EXPECT_NE(next->world(), nullptr);
}

TEST_F(MainSceneTest, RebuildsKeepTheServicesBesideTheScene) {
    boot({}, true);
    frames(3);
    ASSERT_NE(main_scene()->world(), nullptr);
    std::weak_ptr<void> before = main_scene()->life_token();
    g().state["money"] = 77.0;

    MainScene::back_to_menu();
    EXPECT_FALSE(before.expired());  // rebuilt at the end of the frame
    frames(1);
    EXPECT_TRUE(before.expired());
    MainScene* after = main_scene();
    ASSERT_NE(after->menu(), nullptr);
    EXPECT_DOUBLE_EQ(g().get_num({"money"}), 77.0);
    EXPECT_DOUBLE_EQ(game::num_at(*game::SaveFile().read(), {"money"}), 77.0);
    // The interface and the sound's ticker were never part of the scene.
    EXPECT_EQ(tree.root()->find_child_of_type<eng::UiSystem>(false), ui);
    EXPECT_EQ(tree.root()->find_child_of_type<game::SfxTicker>(false), ticker);
}

TEST_F(MainSceneTest, WorldLoadsTheDistrictOrFallsBackToTheOldTown) {
    struct Case {
        const char* district;
        const char* toast;  // "" when the district itself is played
    };
    // The fixture old town is sound, its city broken, and berezki missing.
    const Case cases[] = {
        {"old_town", ""},
        {"city", "Не удалось загрузить район «Сити» — смена продолжается в Старом городе."},
        {"berezki", "Не удалось загрузить район «Берёзки» — смена продолжается в Старом городе."},
    };
    for (const Case& c : cases) {
        write_save(3, c.district);
        game_test::LogCapture log;
        boot({}, true);
        frames(2);
        auto* world = dynamic_cast<game::World*>(main_scene()->world());
        ASSERT_NE(world, nullptr) << c.district;
        EXPECT_FALSE(world->refused()) << c.district;
        EXPECT_EQ(world->find_child_of_type<game::RefusalCard>(false), nullptr);
        EXPECT_TRUE(world->started) << c.district;
        EXPECT_EQ(g().level_loaded, "old_town");
        EXPECT_EQ(g().district(), "old_town");
        EXPECT_EQ(log.has("toast: Не удалось загрузить"), *c.toast != '\0') << c.district;
        if (*c.toast) {
            EXPECT_TRUE(log.has(std::string("toast: ") + c.toast)) << c.district;
        }
        // The boot writes nothing: the save changes at its next writing.
        EXPECT_EQ(game::str_at(*game::SaveFile().read(), {"district"}), c.district);
    }
}

TEST_F(MainSceneTest, SaveAndQuitThenContinueResumesTheShiftsHour) {
    struct Case {
        const char* how;
        double hour;  // where «Продолжить» starts the clock
        long long day;
    };
    // The pause menu keeps the hour; leaving from the day summary starts
    // the next day in the morning.
    for (Case c : {Case{"pause", 8.19, 7}, Case{"summary", game::DayNight::START_H, 8}}) {
        write_save(7);
        boot({});
        main_scene()->menu()->buttons().front()->pressed.emit();  // "Продолжить"
        frames(2);
        auto* world = dynamic_cast<game::World*>(main_scene()->world());
        ASSERT_NE(world, nullptr) << c.how;
        world->daynight->hour = 8.19;  // 08:11
        game::Screens& screens = *world->screens;
        if (std::string(c.how) == "pause") {
            eng::Input::get().inject_action_event("pause", true);
            ASSERT_EQ(screens.top_name(), "pause");
            ASSERT_TRUE(press(screens, "Сохранить и выйти в меню")) << c.how;
        } else {
            world->daynight->shift_over.emit();
            ASSERT_EQ(screens.top_name(), "summary");
            ASSERT_TRUE(press(screens, "Выйти в меню")) << c.how;
        }
        frames(1);
        ASSERT_NE(main_scene()->menu(), nullptr) << c.how;
        main_scene()->menu()->buttons().front()->pressed.emit();
        frames(2);
        world = dynamic_cast<game::World*>(main_scene()->world());
        ASSERT_NE(world, nullptr) << c.how;
        EXPECT_NEAR(world->daynight->hour, c.hour, 1e-9) << c.how;
        EXPECT_EQ(g().get_int({"day"}), c.day) << c.how;
        EXPECT_FALSE(g().state.contains("hour_resume")) << c.how;
    }
}

TEST_F(MainSceneTest, ASaveThatFailsOnTheWayToTheMenuIsToldOnTheMenu) {
    write_save(7);
    boot({});
    main_scene()->menu()->buttons().front()->pressed.emit();  // "Продолжить"
    frames(2);
    auto* world = dynamic_cast<game::World*>(main_scene()->world());
    ASSERT_NE(world, nullptr);
    // A folder where the temporary file must go makes every write fail.
    std::filesystem::create_directory(dir.user() / "save.json.tmp");
    g().earn(50.0);
    eng::Input::get().inject_action_event("pause", true);
    ASSERT_TRUE(press(*world->screens, "Сохранить и выйти в меню"));
    frames(1);
    game::TitleMenu* menu = main_scene()->menu();
    ASSERT_NE(menu, nullptr);
    // The pause menu and the way back both saved: one word for both.
    ASSERT_NE(menu->notices(), nullptr);
    ASSERT_EQ(menu->notices()->count(), 1u);
    EXPECT_EQ(menu->notices()->texts()[0].rfind("Игра не сохранилась", 0), 0u);
    // The game in memory goes on, and the next save that can write keeps it.
    std::filesystem::remove(dir.user() / "save.json.tmp");
    menu->buttons().front()->pressed.emit();
    frames(2);
    EXPECT_DOUBLE_EQ(g().get_num({"money"}), 75.0);
    ASSERT_TRUE(g().save_game());
    EXPECT_DOUBLE_EQ(game::num_at(*game::SaveFile().read(), {"money"}), 75.0);
}

TEST_F(MainSceneTest, RegisteredPlayFactoryBuildsTheWorld) {
    eng::Node* made = nullptr;
    MainScene::set_play_factory([&made] {
        auto n = std::make_unique<eng::Node>("Anything");
        made = n.get();
        return n;
    });
    boot({"--play"});
    frames(2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(main_scene()->world(), made);
    EXPECT_EQ(made->name(), "World");
}

}  // namespace boot_test
