// The screen stack on the play scene: what pauses the game, what frees and
// captures the pointer, dialogs closing together, and the pause action.
#include "game/ui/screens.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/scene/node_search.h"
#include "engine/ui/button.h"
#include "ui_scene.h"
#include "world_scene.h"

namespace game::test {
namespace {

using ScreenStack = WorldScene;

TEST_F(ScreenStack, PausingScreensHoldThePauseUntilTheLastOneCloses) {
    build();
    Screens& s = *world->screens;
    EXPECT_TRUE(world->ui_free());
    s.open_pause();
    EXPECT_TRUE(tree.is_paused());
    EXPECT_FALSE(world->ui_free());
    EXPECT_FALSE(eng::Input::get().is_mouse_captured());
    s.open_settings();
    s.close_top();
    EXPECT_EQ(s.top_name(), "pause");
    EXPECT_TRUE(tree.is_paused()) << "the pause menu below still pauses";
    // A dialog over the pause menu does not pause, and closing it keeps the pause.
    s.open_dialog("Михалыч", "Отдохни.", {{"Ладно", nullptr}});
    s.close_top();
    EXPECT_TRUE(tree.is_paused());
    s.close_top();
    EXPECT_FALSE(tree.is_paused());
    EXPECT_TRUE(world->ui_free());
    EXPECT_TRUE(eng::Input::get().is_mouse_captured());
    s.close_top();  // an empty stack stays as it is
    EXPECT_TRUE(s.stack.empty());
}

TEST_F(ScreenStack, ThePauseMenuClosedByNameOverADialogLetsTheGameRun) {
    build();
    Screens& s = *world->screens;
    s.open_dialog("Клиент", "Привет!", {{"Пока", nullptr}});
    s.open_pause();
    ASSERT_TRUE(tree.is_paused());
    s.close_named("pause");  // "Продолжить"
    EXPECT_FALSE(tree.is_paused());
    EXPECT_EQ(s.top_name(), "dialog");
}

TEST_F(ScreenStack, AnOptionClosesEveryDialogBeforeItsActionRuns) {
    build();
    Screens& s = *world->screens;
    std::string seen;
    s.open_dialog("Охранник", "Пропуск есть?", {{"Нет", nullptr}});
    s.open_dialog("Клиент", "Заберёте?",
                  {{"Да", [&] {
                        seen = s.top_name();
                        s.open_dialog("Клиент", "Спасибо!", {{"Пока", nullptr}});
                    }}});
    ASSERT_EQ(s.stack.size(), 2u);
    eng::Button* yes = nullptr;
    for (eng::Button* b : eng::find_all_of_type<eng::Button>(*s.stack.back().node))
        if (b->text() == "Да") yes = b;
    ASSERT_NE(yes, nullptr);
    yes->pressed.emit();
    EXPECT_EQ(seen, "") << "both dialogs were gone when the action ran";
    ASSERT_EQ(s.stack.size(), 1u);
    EXPECT_EQ(s.top_name(), "dialog");
    s.close_named("dialog");
    EXPECT_TRUE(s.stack.empty());
}

TEST_F(ScreenStack, ThePauseActionOpensThePauseMenuOrClosesTheTopScreen) {
    build();
    eng::Input& in = eng::Input::get();
    in.inject_action_event("pause", true);
    EXPECT_EQ(world->screens->top_name(), "pause");
    // Paused: the play scene takes no input, so the pause menu stays.
    in.inject_action_event("pause", true);
    EXPECT_EQ(world->screens->top_name(), "pause");
    world->screens->close_all();
    world->screens->open_dialog("Михалыч", "Привет!", {{"Привет", nullptr}});
    in.inject_action_event("pause", true);
    EXPECT_TRUE(world->screens->stack.empty());
    // While a screen is open the courier's other actions do nothing.
    world->screens->open_dialog("Михалыч", "Постой.", {{"Ок", nullptr}});
    stand_off(2.0f);
    in.inject_action_event("mount", true);
    EXPECT_FALSE(world->player->riding());
}

using LaidOut = UiScene;

TEST_F(LaidOut, ThePauseMenuAndWhatItOpensAreLaidOutAndTakeThePointer) {
    build();
    ui->update_layout();
    // Walking settles the interface before any screen opens.
    eng::Input::get().press("move_forward");
    run(3.0);
    eng::Input::get().release("move_forward");
    run(0.2);
    ui->update_layout();
    press("pause");
    ASSERT_EQ(world->screens->top_name(), "pause");
    eng::Rect2 root = on_screen(top_node());
    EXPECT_EQ(root.size, WINDOW) << "the dimmed backdrop covers the window";
    eng::Button* settings = button("Настройки");
    ASSERT_NE(settings, nullptr);
    eng::Rect2 at = on_screen(settings);
    EXPECT_NEAR(at.center().x, WINDOW.x / 2, 1.0f) << "the menu is centred";
    EXPECT_GT(at.pos.y, 100.0f);
    click(at.center());
    ASSERT_EQ(world->screens->top_name(), "settings") << "the click reached the button";
    EXPECT_EQ(on_screen(top_node()).size, WINDOW);
    // The pointer now lands in the settings, never on the pause menu under it.
    eng::Control* hit = ui->control_at(at.center());
    EXPECT_TRUE(on_top(hit));
    eng::Button* done = button("Готово");
    ASSERT_NE(done, nullptr);
    eng::Rect2 done_at = on_screen(done);
    EXPECT_GT(done_at.pos.x, 200.0f);
    EXPECT_GT(done_at.pos.y, 200.0f);
    click(done_at.center());
    EXPECT_EQ(world->screens->top_name(), "pause");
}

}  // namespace
}  // namespace game::test
