// Road works as the courier sees them: the Old Town drawn off screen at
// 1280 x 720 from the street in front of a works site, before and after the
// barriers go up. With HOP_SHOT_DIR set, both frames are also written there
// as PNGs to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <glm/ext/scalar_constants.hpp>

#include "engine/app/app.h"
#include "engine/render/renderer.h"
#include "game/courier/courier_camera.h"
#include "game/courier/courier_rig.h"
#include "game/events/events.h"
#include "tests/game/world/world_scene.h"

namespace game::test {
namespace {

class RoadblockView : public WorldScene {
  protected:
    static void SetUpTestSuite() {
        app = new eng::App();
        eng::AppConfig cfg;
        cfg.mode = eng::AppMode::Offscreen;
        ok = app->init(cfg) && renderer.init();
    }
    // The app is never shut down: closing the GL context unloads the
    // driver, whose own allocations the leak checker would then blame on us.

    void SetUp() override {
        if (!ok) GTEST_SKIP() << "no offscreen GL here";
        WorldScene::SetUp();
    }

    eng::Image shot(const char* name) {
        renderer.draw_frame(world->world(), app->drawable_size(), nullptr);
        const char* out = std::getenv("HOP_SHOT_DIR");
        std::filesystem::path file =
            (out ? std::filesystem::path(out) : user.root()) / (std::string(name) + ".png");
        EXPECT_TRUE(app->save_screenshot(file));
        return eng::Image::load(file).value_or(eng::Image(1, 1));
    }

    static eng::App* app;
    static eng::Renderer renderer;
    static bool ok;
};

eng::App* RoadblockView::app = nullptr;
eng::Renderer RoadblockView::renderer;
bool RoadblockView::ok = false;

// Pixels of the barriers' red and the cones' orange (red well above the
// other two) in the band of the street where the site is seen: 25 ... 40 m
// ahead, between the kerbs.
int warning_pixels(const eng::Image& img) {
    int n = 0;
    for (int y = 215; y < std::min(img.height(), 285); ++y)
        for (int x = 430; x < std::min(img.width(), 850); ++x) {
            eng::Rgba8 p = img.pixel(x, y);
            if (p.r > 150 && p.g < 0.6 * p.r && p.b < 0.5 * p.r) ++n;
        }
    return n;
}

TEST_F(RoadblockView, TheBarriersStandAcrossTheStreetAheadOfTheCourier) {
    Game::get().state["chapter"] = 2;
    Game::get().state["tutorial"] = 5;
    build();
    // The first site spans the street that runs along x at z 34 ... 46; the
    // courier stands 15 m east of it, looking west along the street.
    const Marker* site = Game::get().level.layout.markers_named("MARK_roadblock").front();
    const glm::vec3 centre = site->rect->center();
    place(centre + glm::vec3(15.0f, 0.1f, 0.0f));
    world->player->heading = -glm::half_pi<float>();
    world->player->set_yaw(world->player->heading);
    world->rig->camera().reset_camera();
    run(1.0);
    const eng::Image before = shot("street_open");

    // A stream that draws the first site.
    uint64_t seed = 0;
    while (eng::Rng(seed).index(3) != 0)
        ++seed;
    world->events->rs.set_seed(seed);
    world->events->fire("roadblock");
    ASSERT_TRUE(world->events->roadblock_rect());
    ASSERT_EQ(world->events->roadblock_rect()->min, site->rect->min);
    run(0.5);
    const eng::Image after = shot("street_closed");
    // About 900 of them at this distance; none on the open street.
    EXPECT_LT(warning_pixels(before), 50);
    EXPECT_GT(warning_pixels(after), 400);
}

}  // namespace
}  // namespace game::test
