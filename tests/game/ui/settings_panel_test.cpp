// The settings form: the rows it builds on each platform, and how every
// control writes its setting, marks its choice and reaches the file.
#include "game/ui/settings_panel.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/ui/check_box.h"
#include "engine/ui/h_slider.h"
#include "game/core/game.h"
#include "game/ui/ui_kit.h"
#include "tests/game/core/temp_dirs.h"

namespace {

using game::Game;
using game::UiKit;

// Gathers the descendants of type T depth first, a parent before its children, and leaves out n
// itself. The result is in tree order, which is what lets the tests pick a slider or a box by its
// index.
template <class T>
void collect(eng::Node* n, std::vector<T*>& out) {
    for (const auto& c : n->children()) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        collect(c.get(), out);
    }
}

class SettingsPanelTest : public ::testing::Test {
  protected:
    void TearDown() override { Game::get() = Game(); }

    // Builds the form on a fresh Game of that platform.
    void build(bool web = false) {
        Game::get() = Game();
        game::Platform p;
        p.web = web;
        Game::get().startup({}, p);
        // The new scene replaces the one of an earlier build, so column and first are set again
        // below, and pointers a test took from the old form must not be used any more. The
        // counters applied and done are not reset and run on across builds.
        scene = tree.set_scene(std::make_unique<eng::Node>("scene"));
        column = UiKit::vbox(UiKit::layer(scene, 0));
        first = game::SettingsPanel::fill(
            column, [this] { ++applied; },
            [this] {
                // The file is written before the caller closes its card.
                done_saw_file = std::filesystem::exists(dir.user() / "settings.json");
                ++done;
            });
    }
    eng::Button* button(const std::string& text) {
        std::vector<eng::Button*> all;
        collect(column, all);
        for (auto* b : all)
            if (b->text() == text) return b;
        return nullptr;
    }
    std::vector<std::string> check_boxes() {
        std::vector<eng::CheckBox*> all;
        collect(column, all);
        std::vector<std::string> out;
        for (auto* c : all)
            out.push_back(c->text());
        return out;
    }
    std::vector<eng::HSlider*> sliders() {
        std::vector<eng::HSlider*> all;
        collect(column, all);
        return all;
    }
    // The chosen button of a row is the one whose normal style has the turquoise background. The
    // text must belong to a button of the form, since the result is used directly.
    bool marked(const std::string& text) {
        return button(text)->get_style("normal")->bg == UiKit::TURQ;
    }

    game_test::TempUserDir dir;
    eng::SceneTree tree;
    eng::Node* scene = nullptr;
    eng::VBoxContainer* column = nullptr;
    eng::Control* first = nullptr;
    int applied = 0, done = 0;
    bool done_saw_file = false;
};

TEST_F(SettingsPanelTest, RowsFollowThePlatform) {
    build();
    EXPECT_EQ(check_boxes(), (std::vector<std::string>{"Инвертировать камеру по вертикали", "Тени",
                                                       "Полный экран"}));
    ASSERT_EQ(sliders().size(), 3u);
    // The control that fill returns is the first slider, so a caller can give it the focus.
    EXPECT_EQ(first, sliders()[0]);
    EXPECT_EQ(sliders()[0]->custom_minimum_size(), game::SettingsPanel::SLIDER_SIZE);
    EXPECT_DOUBLE_EQ(sliders()[2]->min(), 0.02);
    EXPECT_DOUBLE_EQ(sliders()[2]->max(), 0.8);
    EXPECT_DOUBLE_EQ(sliders()[2]->value(), 0.22);
    EXPECT_EQ(button("Готово")->custom_minimum_size().x, 660.0f);
    EXPECT_EQ(button("Средняя")->custom_minimum_size().x, 128.0f);
    auto* heading = dynamic_cast<eng::Label*>(column->child(0));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "Настройки");
    EXPECT_EQ(heading->get_font(), UiKit::font(800));

    // On the web the full-screen box is left out and the other two keep their order.
    build(true);
    EXPECT_EQ(check_boxes(),
              (std::vector<std::string>{"Инвертировать камеру по вертикали", "Тени"}));
}

TEST_F(SettingsPanelTest, ChoicesWriteTheirValueAndMarkOnlyThemselves) {
    build();
    EXPECT_TRUE(marked("Средняя"));
    EXPECT_TRUE(marked("Авто"));
    button("Низкая")->pressed.emit();
    game::Settings& s = Game::get().settings;
    EXPECT_EQ(s.quality, 0);
    EXPECT_TRUE(s.quality_set);
    // A quality choice runs the apply callback once, at the press.
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(marked("Низкая"));
    EXPECT_FALSE(marked("Средняя"));
    EXPECT_EQ(button("Средняя")->get_style("normal")->bg, UiKit::PAPER);

    button("Выкл")->pressed.emit();
    EXPECT_EQ(s.touch, "off");
    EXPECT_EQ(applied, 1);  // the touch choice is only stored
    // A stored value is marked when the form opens again.
    Game::get().save_settings();
    // build puts a new Game in place, so the two choices can only come back through the file saved
    // just before. Without that save the form would open on the defaults again.
    build();
    EXPECT_TRUE(marked("Выкл"));
    EXPECT_TRUE(marked("Низкая"));
}

TEST_F(SettingsPanelTest, SlidersAndBoxesWriteAtOnceAndDoneWritesTheFile) {
    build();
    game::Settings& s = Game::get().settings;
    sliders()[1]->set_value(0.35);
    EXPECT_DOUBLE_EQ(s.sfx, 0.35);
    // A value beyond the slider's range is held at its end: 5.0 is stored as 0.8, the maximum.
    sliders()[2]->set_value(5.0);
    EXPECT_DOUBLE_EQ(s.mouse_sens, 0.8);

    std::vector<eng::CheckBox*> boxes;
    collect(column, boxes);
    // The signal is emitted by hand with the new value, so the setting follows the argument passed
    // here. The boxes stand in tree order, inverting first and shadows second.
    boxes[0]->toggled.emit(true);  // invert
    EXPECT_TRUE(s.invert_y);
    // Neither the two sliders nor the invert box ran the apply callback. The shadows box below
    // does, which brings the count to 1.
    EXPECT_EQ(applied, 0);
    boxes[1]->toggled.emit(false);  // shadows
    EXPECT_FALSE(s.shadows);
    EXPECT_EQ(applied, 1);
    // Up to here the changes live only in memory; the file appears when the form is finished.
    EXPECT_FALSE(std::filesystem::exists(dir.user() / "settings.json"));

    button("Готово")->pressed.emit();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(done_saw_file);
    // A second Game, apart from the global one, reads the settings back, so the values checked
    // below come from the file and not from memory.
    Game other;
    other.load_settings();
    EXPECT_DOUBLE_EQ(other.settings.sfx, 0.35);
    EXPECT_TRUE(other.settings.invert_y);
    EXPECT_FALSE(other.settings.shadows);
}

}  // namespace
