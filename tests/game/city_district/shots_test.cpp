// «Сити» drawn as a player sees it at a tower's door at noon, 1280 x 720:
// the red no-parking paint on the ground around the courier, and the door
// screen of the tower over it. With HOP_SHOT_DIR set, each frame is also
// written there as a PNG to look at.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/offscreen_views.h"
#include "game/courier/player.h"
#include "game/orders/orders.h"
#include "game/ui/screens.h"
#include "game/ui/ui_kit.h"
#include "game/world/world.h"
#include "tests/game/boot/offscreen_boot.h"

namespace {

class CityShots : public boot_test::PlaySceneShot {
  protected:
    void SetUp() override {
        PlaySceneShot::SetUp();
        if (IsSkipped()) return;
        // A chapter 3 game resumed in «Сити» at half past twelve.
        world = resume_play("city", 12.5);
        ASSERT_NE(world, nullptr);
        ASSERT_EQ(g().level_loaded, "city");
    }

    // The 3D view, then the interface, as the game draws a frame.
    eng::Image shot(const char* name) {
        ui->update_layout();
        return draw_play(*world, name);
    }
    // Pixels of the red paint, lit or in shade, in rows y0 to y1.
    static int red_pixels(const eng::Image& img, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                eng::Rgba8 p = img.pixel(x, y);
                n += p.r > 120 && p.g < 0.45f * p.r && p.b < 0.45f * p.r;
            }
        return n;
    }

    game::World* world = nullptr;
};

TEST_F(CityShots, TheRedMarkingsAtATowerDoorAndItsDoorScreen) {
    game::Orders& orders = *world->orders;
    std::optional<game::Order> offer = orders.make_offer("burrito", "delovoy_5");
    ASSERT_TRUE(offer);
    auto order = std::make_shared<game::Order>(std::move(*offer));
    orders.offers.push_back(order);
    ASSERT_TRUE(orders.accept(order));
    orders.pickup(order);
    order->flags = game::OrderFlags{};

    // The courier on the sidewalk before the lobby, facing its glass.
    const game::Door tower = order->door;
    const glm::vec3 out(std::sin(tower.yaw), 0.0f, std::cos(tower.yaw));
    world->player->set_global_position(tower.pos + out * 1.5f + glm::vec3(0, 0.1f, 0));
    world->player->heading = tower.yaw + 3.14159265f;
    world->player->set_yaw(world->player->heading);
    frames(90);
    eng::Image street = shot("city_tower_markings");
    // The paint lies all round the courier's feet, in the lower half.
    EXPECT_GT(red_pixels(street, 360, 720), 4000);

    eng::Input::get().inject_action_event("interact", true);
    frames(10);
    ASSERT_EQ(world->screens->top_name(), "door");
    eng::Image door = shot("city_tower_door");
    const eng::Rgba8 panel = door.pixel(640, 300);
    EXPECT_LT(
        glm::length(glm::vec3(panel.r, panel.g, panel.b) / 255.0f - glm::vec3(game::UiKit::CREAM)),
        0.1f);
}

}  // namespace
