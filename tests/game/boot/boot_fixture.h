#pragma once
// A run of the game without a window: a private user folder, the fixture
// districts as the data folder (unless a test wants the built assets), a
// fresh Game, and a scene tree with the interface and the sound's ticker
// under its root, as main sets them up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/ui_system.h"
#include "game/audio/sfx.h"
#include "game/audio/sfx_ticker.h"
#include "game/core/game.h"
#include "game/core/main_scene.h"
#include "tests/game/core/temp_dirs.h"

namespace boot_test {

class BootFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        old_data_ = eng::data_dir();
        if (fixture_data) eng::set_data_dir(HOP_FIXTURES_DIR "/districts");
        game::Game::get() = game::Game();
        eng::UiSystem::bind_default_actions();
        ui = tree.root()->add<eng::UiSystem>();
        ui->set_viewport_size({1280, 720});
        ticker = tree.root()->add<game::SfxTicker>(game::Sfx::get());
    }
    void TearDown() override {
        // Game outlives the tree: drop its hook into it first.
        game::Game::get() = game::Game();
        game::MainScene::set_play_factory(nullptr);
        eng::set_data_dir(old_data_);
    }

    // A save of the given day (and district) on disk.
    void write_save(long long day, const std::string& district = "old_town") {
        eng::Json s = game::new_state();
        s["day"] = day;
        s["district"] = district;
        ASSERT_TRUE(game::SaveFile().write(s));
    }
    long long saved_day() const {
        auto s = game::SaveFile().read();
        return s ? game::int_at(*s, {"day"}) : -1;
    }
    // Starts Game with the flags and builds the first main scene; `go_play`
    // stands for a previous scene having asked for play.
    void boot(std::vector<std::string> args, bool go_play = false) {
        game::Game::get() = game::Game();
        game::Game::get().startup(std::move(args));
        game::Game::get().go_play = go_play;
        game::MainScene::install(tree);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            tree.frame(1.0 / 60.0);
    }
    game::MainScene* main_scene() const {
        return dynamic_cast<game::MainScene*>(tree.current_scene());
    }
    game::Game& g() const { return game::Game::get(); }

    // Cleared by tests that draw with the real fonts and districts.
    bool fixture_data = true;
    game_test::TempUserDir dir;
    eng::SceneTree tree;
    eng::UiSystem* ui = nullptr;
    game::SfxTicker* ticker = nullptr;

  private:
    std::filesystem::path old_data_;
};

}  // namespace boot_test
