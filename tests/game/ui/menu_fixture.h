/*
 * Builds a title menu inside a real scene tree and steps it by hand, a sixtieth of a second at a
 * time. A test writes a save first if it wants one, then calls start_game, which replaces the
 * global Game and starts it, then open_menu, then frames to advance focus, animation and layout.
 * The lookups read the menu that open_menu stored last, so they need it to have run.
 */
#pragma once
// A title menu on a 1920 x 1080 layer of its own (one unit per pixel), with
// a private user folder and a fresh Game on the chosen platform.
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/ui/ui_layer.h"
#include "engine/ui/ui_system.h"
#include "game/core/game.h"
#include "game/ui/title_menu.h"
#include "game/ui/ui_kit.h"
#include "tests/game/core/temp_dirs.h"

namespace menu_test {

class MenuFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::UiSystem::bind_default_actions();
        ui = tree.root()->add<eng::UiSystem>();
        ui->set_viewport_size({1920, 1080});
    }
    // Game is one object shared by the whole process, so a new one is put in its place to keep
    // this test's state out of the next.
    void TearDown() override { game::Game::get() = game::Game(); }

    void start_game(bool web = false, bool mobile = false) {
        game::Game::get() = game::Game();
        game::Platform p;
        p.web = web;
        p.mobile = mobile;
        game::Game::get().startup({}, p);
    }
    void write_save(long long day) {
        eng::Json s = game::new_state();
        s["day"] = day;
        ASSERT_TRUE(game::SaveFile().write(s));
    }
    // A fresh scene holding the menu; the previous one goes.
    game::TitleMenu* open_menu() {
        eng::Node* scene = tree.set_scene(std::make_unique<eng::Node>("scene"));
        auto* layer = scene->add<eng::UiLayer>(0);
        layer->set_theme(game::UiKit::theme());
        menu = layer->add<game::TitleMenu>();
        menu->started.connect(menu_life, [this] { ++started; });
        // Starts counted on an earlier menu do not carry over to this one.
        started = 0;
        return menu;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            tree.frame(1.0 / 60.0);
            // Layout runs after the tree's step, so a position read after the call includes what
            // the last step changed.
            ui->update_layout();
        }
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const game::MenuButton* b : menu->buttons())
            out.push_back(b->title());
        return out;
    }
    game::MenuButton* button(const std::string& title) const {
        for (game::MenuButton* b : menu->buttons())
            if (b->title() == title) return b;
        return nullptr;
    }
    // A button of the open overlay, by its text.
    eng::Button* overlay_button(const std::string& text) const {
        if (!menu->modal()) return nullptr;
        return find_button(menu->modal(), text);
    }
    // Depth first, a child before its own children. The first exact match wins, and the node
    // passed in is not tested itself.
    static eng::Button* find_button(eng::Node* in, const std::string& text) {
        for (const auto& c : in->children()) {
            if (auto* b = dynamic_cast<eng::Button*>(c.get()); b && b->text() == text) return b;
            if (auto* b = find_button(c.get(), text)) return b;
        }
        return nullptr;
    }

    game_test::TempUserDir dir;
    eng::SceneTree tree;
    eng::UiSystem* ui = nullptr;
    game::TitleMenu* menu = nullptr;
    eng::Lifetime menu_life;
    int started = 0;
};

}  // namespace menu_test
