// The title menu: which buttons it offers and how they look, what each one
// does with and without a save, focus, layout and the entry animation.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/node_search.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/label.h"
#include "menu_fixture.h"

namespace menu_test {

using game::UiKit;

class TitleMenuTest : public MenuFixture {};

TEST_F(TitleMenuTest, ButtonsDependOnTheSaveAndThePlatform) {
    struct Case {
        const char* what;
        bool save, web, mobile;
        std::vector<std::string> titles;
    };
    // The exit button is offered only where neither web nor mobile is set, and a save adds the
    // continue button in front without changing the rest.
    const Case cases[] = {
        {"desktop", false, false, false, {"Новая игра", "Настройки", "Выход"}},
        {"web", false, true, false, {"Новая игра", "Настройки"}},
        {"mobile", false, false, true, {"Новая игра", "Настройки"}},
        {"desktop, saved", true, false, false, {"Продолжить", "Новая игра", "Настройки", "Выход"}},
        {"web, saved", true, true, false, {"Продолжить", "Новая игра", "Настройки"}},
    };
    for (const Case& c : cases) {
        // The cases share one user folder, so the save of an earlier case has to go first. The new
        // one is written before start_game, so that the Game starts with it already there.
        game::SaveFile().remove();
        if (c.save) write_save(7);
        start_game(c.web, c.mobile);
        open_menu();
        EXPECT_EQ(menu->has_save(), c.save) << c.what;
        EXPECT_EQ(titles(), c.titles) << c.what;
    }
}

TEST_F(TitleMenuTest, WithoutASaveNewGameLeadsAndStartsAtOnce) {
    start_game();
    open_menu();
    game::MenuButton* first = menu->buttons().front();
    EXPECT_EQ(first->title(), "Новая игра");
    EXPECT_EQ(first->subtitle(), "первая смена в Старом городе");
    EXPECT_EQ(first->face_color(), UiKit::SUN);
    EXPECT_EQ(first->custom_minimum_size(), glm::vec2(480, 104));
    EXPECT_EQ(button("Настройки")->custom_minimum_size(), glm::vec2(480, 86));
    EXPECT_EQ(button("Выход")->face_color(), eng::rgb_hex(0xe8dcc4));
    first->pressed.emit();
    EXPECT_EQ(started, 1);
    // With no save there is nothing to lose, so the press starts play without the question that a
    // saved game brings up.
    EXPECT_EQ(menu->modal(), nullptr);
}

// Every district's name reads whole under "Продолжить": on one line when it
// fits, else wrapped (before the name when the name fits a line of its own)
// on a button grown to hold both lines.
TEST_F(TitleMenuTest, TheContinueLineShowsTheWholeDistrictName) {
    struct Case {
        const char* district;
        std::vector<std::string> lines;
    };
    // No-break spaces hold a name together where it fits on a line. The Old Town fits behind the
    // day; the business centre does not, so the whole name moves to the second line. The last name
    // is too long for one line even alone, so it keeps plain spaces and breaks inside, after its
    // first two words.
    const Case cases[] = {
        {"old_town", {"день 7  ·  Старый\u00a0город"}},
        {"city", {"день 7  ·", "Деловой\u00a0центр\u00a0«Сити»"}},
        {"berezki", {"день 7  ·", "Спальный\u00a0район\u00a0«Берёзки»"}},
        {"gastro", {"день 7  ·  Гастроквартал и", "Большой парк"}},
    };
    for (const Case& c : cases) {
        eng::Json s = game::new_state();
        s["day"] = 7;
        s["district"] = c.district;
        ASSERT_TRUE(game::SaveFile().write(s));
        start_game();
        open_menu();
        // The wrapped lines and positions read below need a layout pass, which this frame runs.
        frames(1);
        game::MenuButton* cont = button("Продолжить");
        ASSERT_NE(cont, nullptr) << c.district;
        const eng::Label* line = nullptr;
        // The subtitle's label is known by its text, as the button holds other labels too.
        for (eng::Label* l : eng::find_all_of_type<eng::Label>(*cont))
            if (l->text() == cont->subtitle()) line = l;
        ASSERT_NE(line, nullptr) << c.district;
        EXPECT_EQ(line->lines(), c.lines) << c.district;
        // The lines lie inside the button's face.
        glm::vec2 at = line->position();
        // Adds up the positions of the controls between the label and the button, leaving out the
        // button's own. The sum is the label's top measured from the button's top, so adding its
        // height gives the lower edge to compare with the button's height.
        for (const eng::Node* n = line->parent(); n && n != cont; n = n->parent())
            if (auto* ctl = dynamic_cast<const eng::Control*>(n)) at += ctl->position();
        EXPECT_LE(at.y + line->size().y, cont->size().y) << c.district;
    }
}

TEST_F(TitleMenuTest, WithASaveContinueLeadsAndNewGameAsksFirst) {
    write_save(7);
    start_game();
    open_menu();
    frames(1);
    game::MenuButton* cont = button("Продолжить");
    ASSERT_NE(cont, nullptr);
    EXPECT_EQ(cont->subtitle(), "день 7  ·  Старый\u00a0город");
    EXPECT_TRUE(cont->has_focus());
    game::MenuButton* fresh = button("Новая игра");
    EXPECT_EQ(fresh->subtitle(), "");
    // With a save this button no longer leads the column, so it has the cream face and no
    // subtitle, where without one it is sun-yellow.
    EXPECT_EQ(fresh->face_color(), UiKit::CREAM);
    // The symbol on a light face is sun-yellow, on a yellow one lighter yellow.
    EXPECT_EQ(fresh->icon()->glyph(), UiKit::SUN);
    EXPECT_EQ(cont->icon()->glyph(), eng::lightened(UiKit::SUN, 0.25f));

    fresh->pressed.emit();
    // The press has only opened the question; play starts from its answer.
    EXPECT_EQ(started, 0);
    ASSERT_NE(menu->modal(), nullptr);
    eng::Button* cancel = overlay_button("Отмена");
    ASSERT_NE(cancel, nullptr);
    // The focus rests on the harmless answer, so confirming without looking keeps the save.
    EXPECT_TRUE(cancel->has_focus());
    cancel->pressed.emit();
    frames(1);
    EXPECT_EQ(menu->modal(), nullptr);
    // Cancelling gives the focus back to the continue button, which had it before the question
    // opened.
    EXPECT_TRUE(cont->has_focus());
    EXPECT_TRUE(game::Game::get().has_save());
    EXPECT_EQ(started, 0);

    fresh->pressed.emit();
    eng::Button* yes = overlay_button("Да, заново");
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->get_style("normal")->bg, UiKit::CORAL);
    yes->pressed.emit();
    EXPECT_EQ(started, 1);
    // Saying yes removes the save file and resets the running state as well: the day goes from the
    // saved 7 back to 1.
    EXPECT_FALSE(game::Game::get().has_save());
    EXPECT_EQ(game::Game::get().get_int({"day"}), 1);
    EXPECT_EQ(menu->modal(), nullptr);
}

TEST_F(TitleMenuTest, ContinueStartsPlayWithTheSavedGame) {
    write_save(4);
    start_game();
    open_menu();
    button("Продолжить")->pressed.emit();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(game::Game::get().has_save());
    EXPECT_EQ(game::Game::get().get_int({"day"}), 4);
}

TEST_F(TitleMenuTest, PointerHoverFocusesAndAClickOnTheTextStillPresses) {
    start_game();
    open_menu();
    // The buttons slide in at first, so the entry animation has to end before a point on one is
    // worked out. A point taken earlier would lie beside the button's final place.
    frames(90);
    game::MenuButton* settings = button("Настройки");
    // Over the title's letters, where the labels and the row lie on top.
    glm::vec2 at = settings->layer_transform().apply({120.0f, 43.0f});
    // Each event uses the point worked out once above. Its layer coordinates serve as pointer
    // coordinates because the layer has one unit per pixel here.
    auto pointer = [&](eng::InputEvent::Kind kind, bool down) {
        eng::InputEvent e;
        e.kind = kind;
        e.position = at;
        e.pressed = down;
        e.button = SDL_BUTTON_LEFT;
        eng::Input::get().dispatch(e);
    };
    pointer(eng::InputEvent::Kind::MouseMotion, false);
    EXPECT_TRUE(settings->has_focus());
    pointer(eng::InputEvent::Kind::MouseButton, true);
    // The held scale is approached over several frames, so it is read after ten of them and with a
    // tolerance.
    frames(10);
    EXPECT_NEAR(settings->scale().x, game::MenuButton::HELD_SCALE, 1e-3f);
    pointer(eng::InputEvent::Kind::MouseButton, false);
    // The click counts on release: the settings open after the button comes up at the same point.
    EXPECT_NE(menu->modal(), nullptr);
}

TEST_F(TitleMenuTest, FocusWrapsAtBothEndsOfTheColumn) {
    start_game();
    open_menu();
    frames(1);
    // Without a save on the desktop the column has three buttons, so b[1] is neither of its ends.
    const auto& b = menu->buttons();
    ASSERT_TRUE(b.front()->has_focus());
    ui->move_focus(eng::Side::Top);
    EXPECT_TRUE(b.back()->has_focus());
    ui->move_focus(eng::Side::Bottom);
    EXPECT_TRUE(b.front()->has_focus());
    ui->move_focus(eng::Side::Bottom);
    EXPECT_TRUE(b[1]->has_focus());
    // The column has no neighbour to the side, so a sideways move leaves the focus where it is.
    ui->move_focus(eng::Side::Left);
    EXPECT_TRUE(b[1]->has_focus());
}

TEST_F(TitleMenuTest, ButtonsSlideInToTheirPlaceOnALargeWindow) {
    start_game();
    open_menu();
    frames(1);
    game::MenuButton* first = menu->buttons().front();
    // The sum is -1.6: after one frame the button still stands 120 units left of its resting place
    // at 118.4. Only x is animated, so y is final from the start.
    EXPECT_NEAR(first->position().x, 80.0f + 38.4f - 120.0f, 0.01f);
    EXPECT_FLOAT_EQ(first->position().y, 522.0f);
    // The hover tick waits for the entry animation: the first focus is silent.
    EXPECT_TRUE(first->has_focus());
    EXPECT_LT(menu->intro(), game::TitleMenu::HOVER_SOUND_AFTER);
    EXPECT_EQ(first->modulate().a, 0.0f);

    frames(90);
    EXPECT_NEAR(first->position().x, 118.4f, 0.01f);
    EXPECT_FLOAT_EQ(first->position().y, 522.0f);
    // The second button sits below the leading one, which is 104 high, with a gap of 16, so its
    // top is at 642.
    EXPECT_FLOAT_EQ(menu->buttons()[1]->position().y, 522.0f + 104.0f + 16.0f);
    EXPECT_EQ(first->modulate().a, 1.0f);
    EXPECT_FLOAT_EQ(menu->intro(), 1.0f);
    // The focused button settles slightly enlarged with its chevron pushed 8 units along, while
    // the unfocused one below keeps its plain scale.
    EXPECT_NEAR(first->scale().x, 1.05f, 1e-4f);
    EXPECT_NEAR(first->chevron()->nudge(), 8.0f, 1e-4f);
    EXPECT_NEAR(menu->buttons()[1]->scale().x, 1.0f, 1e-4f);
    EXPECT_EQ(game::TitleMenu::content_offset({1280, 720}), glm::vec2(0, 0));
}

TEST_F(TitleMenuTest, SettingsOpenOnTheFormAndGoneOnDone) {
    start_game();
    open_menu();
    frames(1);
    button("Настройки")->pressed.emit();
    ASSERT_NE(menu->modal(), nullptr);
    frames(1);
    // The focus owner is asked from the interface as a whole, which shows that the focus has moved
    // from the menu into the form. The cast fails for anything but a slider.
    auto* focused = dynamic_cast<eng::HSlider*>(ui->focus_owner());
    ASSERT_NE(focused, nullptr);  // the music slider
    EXPECT_DOUBLE_EQ(focused->value(), game::Game::get().settings.music);
    eng::Button* done = overlay_button("Готово");
    ASSERT_NE(done, nullptr);
    done->pressed.emit();
    frames(1);
    EXPECT_EQ(menu->modal(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(dir.user() / "settings.json"));
    EXPECT_TRUE(menu->buttons().front()->has_focus());
}

}  // namespace menu_test
