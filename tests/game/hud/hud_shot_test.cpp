// The HUD drawn over the Old Town as the game draws it (the 3D view, then
// the interface), at 1280 x 720, with toasts, a banner, two order cards and
// a far GPS target, checked at chosen pixels. With HOP_SHOT_DIR set the
// frame is also written there as a PNG to look at.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/scene/camera3d.h"
#include "game/courier/player.h"
#include "game/ui/hud.h"
#include "game/ui/minimap.h"
#include "game/ui/ui_kit.h"
#include "game/world/gps.h"
#include "game/world/world.h"
#include "hud_orders.h"
#include "tests/game/boot/offscreen_boot.h"

namespace {

using game::UiKit;

float hud_shot_distance(eng::Rgba8 a, eng::Color b) {
    return glm::length(glm::vec3(a.r, a.g, a.b) / 255.0f - glm::vec3(b));
}

// How many pixels of a box are close to a colour.
int pixels_near(const eng::Image& img, glm::ivec2 from, glm::ivec2 to, eng::Color c) {
    int n = 0;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            n += hud_shot_distance(img.pixel(x, y), c) < 0.08f;
    return n;
}

class HudShot : public boot_test::OffscreenBoot {
  protected:
    static void SetUpTestSuite() {
        OffscreenBoot::SetUpTestSuite();
        ok = ok && renderer().init();
    }

    // The 3D view, then the interface, as the game draws a frame.
    eng::Image shot(game::World& world, const char* name) {
        renderer().set_settings({.quality = 0, .shadows = true, .render_scale = 0.5f});
        renderer().draw_frame(world.world(), app->drawable_size(), nullptr);
        ui->draw(app->drawable_size());
        return save_frame(name);
    }
};

TEST_F(HudShot, ToastsBannerCardsAndAFarTargetOverTheOldTown) {
    boot({"--play", "--newgame"});
    frames(4);
    auto* world = dynamic_cast<game::World*>(main_scene()->world());
    ASSERT_TRUE(world && world->hud);
    game::Hud& hud = *world->hud;
    std::vector<game::HudOrder> orders = {
        game::test::with_time(game::test::carried(7, "Пицца «Маргарита»", "hot", 72, 64, 14), 75,
                              3),
        game::test::at_kitchen(8, "Торт «Наполеон»", "waiting", 12.4)};
    hud.feeds.orders = [orders] { return orders; };
    // A door 400 m east and 200 m south: off the minimap, so on its edge.
    glm::vec3 me = world->player->global_position();
    glm::vec3 target = me + glm::vec3(400, 0, 200);
    world->gps->sources = {[&target] {
        return std::optional<game::GuideTarget>(
            game::GuideTarget{.pos = target,
                              .label = "ул. Липовая, 12",
                              .kind = "door",
                              .order = game::test::order_with_id(7)});
    }};
    world->refresh_gps();
    world->toast("Заказ принят: Пицца «Маргарита»", 10.0f);
    world->toast("Дождь начинается — еда промокнет без термосумки.", 10.0f);
    world->banner("Новая глава", "Михалыч ждёт тебя у фонтана на площади.");
    frames(30);
    eng::Image img = shot(*world, "hud");

    // The banner's sun-yellow face under the clock, wholly above the road's
    // vanishing point: a point far ahead of the camera at its own height.
    const eng::Camera3D* cam = world->world().camera();
    ASSERT_TRUE(cam);
    glm::vec3 ahead = -cam->global_transform().basis[2];
    ahead.y = 0.0f;
    const glm::vec3 far = cam->global_position() + glm::normalize(ahead) * 500.0f;
    const int horizon = static_cast<int>(cam->unproject_position(far, {1280, 720}).y);
    ASSERT_GT(horizon, 150);
    EXPECT_GT(pixels_near(img, {340, 60}, {940, horizon}, UiKit::SUN), 2000);
    EXPECT_LT(pixels_near(img, {340, horizon}, {940, 600}, UiKit::SUN), 50);
    // Two cream cards in the bottom-right corner, none in the top-right.
    EXPECT_GT(pixels_near(img, {1000, 450}, {1270, 710}, UiKit::CREAM), 15000);
    // The prompt's turquoise at the bottom centre (the courier is by the bicycle).
    EXPECT_GT(pixels_near(img, {440, 640}, {840, 700}, UiKit::TURQ), 1000);
    // The target's coral dot held on the minimap's right edge: the map is
    // 1280 - 16 .. 1280 - 16 - 185.6 across at 0.8, its view 6.4 px in.
    EXPECT_GT(pixels_near(img, {1235, 90}, {1265, 180}, UiKit::CORAL), 30);

    // A door 30 m away along a route: the green line runs to the dot.
    target = me + glm::vec3(-20, 0, 22);
    world->refresh_gps();
    frames(2);
    ASSERT_GE(world->gps_path().size(), 2u);
    eng::Image near = shot(*world, "hud_route");
    EXPECT_GT(pixels_near(near, {1085, 20}, {1260, 195}, game::Minimap::ROUTE), 40);
}

}  // namespace
