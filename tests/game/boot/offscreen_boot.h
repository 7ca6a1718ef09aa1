#pragma once
// A run of the game drawn offscreen at 1280 x 720 with the built assets,
// for tests that check what the player sees at chosen pixels. With
// HOP_SHOT_DIR set, each saved frame is also left there to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/app.h"
#include "engine/gfx/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/offscreen_views.h"
#include "game/core/save_file.h"
#include "game/models/chars.h"
#include "game/models/vehicles.h"
#include "game/world/world.h"
#include "tests/game/boot/boot_fixture.h"

namespace boot_test {

class OffscreenBoot : public BootFixture {
  protected:
    static void SetUpTestSuite() {
        app = new eng::App();
        eng::AppConfig cfg;
        cfg.mode = eng::AppMode::Offscreen;
        ok = app->init(cfg);
    }
    // The app is never shut down: closing the GL context unloads the
    // driver, whose own allocations the leak checker would then blame on us.

    void SetUp() override {
        if (!ok) GTEST_SKIP() << "no offscreen GL here";
        fixture_data = false;
        BootFixture::SetUp();
        ui->set_viewport_size(glm::vec2(app->drawable_size()));
    }

    // Saves what is drawn now as <name>.png and reads it back.
    eng::Image save_frame(const char* name) {
        const char* out = std::getenv("HOP_SHOT_DIR");
        std::filesystem::path file =
            (out ? std::filesystem::path(out) : dir.root()) / (std::string(name) + ".png");
        EXPECT_TRUE(app->save_screenshot(file));
        return eng::Image::load(file).value_or(eng::Image(1280, 720));
    }

    // The 3D renderer of the tests that draw the play scene: made once and
    // kept, like the app; init() it in SetUpTestSuite.
    static eng::Renderer& renderer() {
        static eng::Renderer* r = new eng::Renderer();
        return *r;
    }

    static inline eng::App* app = nullptr;
    static inline bool ok = false;
};

// For tests that draw the play scene itself: the renderer made ready once
// for the suite, and the off-screen views (the stairwell's, the garage's
// turntable) provided to the scene tree.
class PlaySceneShot : public OffscreenBoot {
  protected:
    static void SetUpTestSuite() {
        OffscreenBoot::SetUpTestSuite();
        ok = ok && renderer().init();
    }
    void SetUp() override {
        OffscreenBoot::SetUp();
        if (ok) tree.root()->provide<eng::OffscreenViews>(&views);
    }
    // A chapter 3 game (no tutorial steering the first minutes) resumed in
    // `district` at `hour`, three frames into play; null when it failed.
    game::World* resume_play(const std::string& district, double hour) {
        eng::Json state = game::new_state();
        state["district"] = district;
        state["chapter"] = 3;
        state["tutorial"] = 5;
        state["ch3_called"] = true;
        state["unlocked"][district] = true;
        state["hour_resume"] = hour;
        if (!game::SaveFile().write(state)) return nullptr;
        boot({"--play"});
        frames(3);
        return dynamic_cast<game::World*>(main_scene()->world());
    }
    // The built assets as the data folder, whatever the tests before in this
    // program chose, and no model cached from another folder.
    static void use_built_assets() {
        if (const char* data = std::getenv("HOP_DATA_DIR")) eng::set_data_dir(data);
        game::Chars::clear_cache();
        game::Vehicles::clear_cache();
    }
    // The 3D view, then the interface, as the game draws a frame; saved.
    eng::Image draw_play(game::World& world, const char* name) {
        renderer().draw_frame(world.world(), app->drawable_size(), &views);
        ui->draw(app->drawable_size());
        return save_frame(name);
    }

    eng::OffscreenViews views;
};

}  // namespace boot_test
