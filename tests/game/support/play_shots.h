#pragma once
// The play scene drawn as main draws it, off screen at 1280 x 720, with the
// built districts and fonts: the city, then the interface, read back as an
// image. With HOP_SHOT_DIR set, each frame is also written there as a PNG
// to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/render/renderer.h"
#include "engine/scene/offscreen_views.h"
#include "game/world/world.h"
#include "tests/game/boot/boot_fixture.h"

namespace game_test {

class PlayShots : public boot_test::BootFixture {
  protected:
    static void SetUpTestSuite() {
        if (app) return;
        app = new eng::App();
        eng::AppConfig cfg;
        cfg.mode = eng::AppMode::Offscreen;
        ok = app->init(cfg);
        if (ok) {
            renderer = new eng::Renderer();
            ok = renderer->init();
        }
    }
    // Neither is ever shut down: closing the GL context unloads the driver,
    // whose own allocations the leak checker would then blame on us.

    // The launch flags the scene is booted with.
    virtual std::vector<std::string> launch() const { return {"--play", "--newgame"}; }

    void SetUp() override {
        if (!ok) GTEST_SKIP() << "no offscreen GL here";
        fixture_data = false;
        BootFixture::SetUp();
        ui->set_viewport_size(glm::vec2(app->drawable_size()));
        tree.root()->provide<eng::OffscreenViews>(&views);
        boot(launch());
        frames(3);
        world = dynamic_cast<game::World*>(main_scene()->world());
        ASSERT_NE(world, nullptr);
    }

    eng::Image shot(const std::string& name) {
        ui->update_layout();
        renderer->draw_frame(world->world(), app->drawable_size(), &views);
        ui->draw(app->drawable_size());
        const char* out = std::getenv("HOP_SHOT_DIR");
        std::filesystem::path file =
            (out ? std::filesystem::path(out) : dir.root()) / (name + ".png");
        EXPECT_TRUE(app->save_screenshot(file));
        return eng::Image::load(file).value_or(eng::Image(1280, 720));
    }

    static inline eng::App* app = nullptr;
    static inline eng::Renderer* renderer = nullptr;
    static inline bool ok = false;
    eng::OffscreenViews views;
    game::World* world = nullptr;
};

}  // namespace game_test
