// The delivery screens drawn over the play scene as a player sees them, at
// 1280 x 720, checked at chosen pixels. With HOP_SHOT_DIR set, each frame
// is also written there as a PNG to look at.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/app.h"
#include "engine/render/renderer.h"
#include "engine/scene/offscreen_view3d.h"
#include "engine/scene/offscreen_views.h"
#include "game/orders/orders.h"
#include "game/ui/screens.h"
#include "game/ui/ui_kit.h"
#include "game/world/world.h"
#include "tests/game/boot/boot_fixture.h"

namespace {

using game::UiKit;

float colour_gap(eng::Rgba8 a, eng::Color b) {
    return glm::length(glm::vec3(a.r, a.g, a.b) / 255.0f - glm::vec3(b));
}

class DeliveryShots : public boot_test::BootFixture {
  protected:
    static void SetUpTestSuite() {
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

    void SetUp() override {
        if (!ok) GTEST_SKIP() << "no offscreen GL here";
        fixture_data = false;
        BootFixture::SetUp();
        ui->set_viewport_size(glm::vec2(app->drawable_size()));
        tree.root()->provide<eng::OffscreenViews>(&views);
        boot({"--play", "--newgame"});
        frames(3);
        world = dynamic_cast<game::World*>(main_scene()->world());
        ASSERT_NE(world, nullptr);
    }

    // The city, then the interface, as main draws them; read back.
    eng::Image shot(const char* name) {
        ui->update_layout();
        renderer->draw_frame(world->world(), app->drawable_size(), &views);
        ui->draw(app->drawable_size());
        const char* out = std::getenv("HOP_SHOT_DIR");
        std::filesystem::path file =
            (out ? std::filesystem::path(out) : dir.root()) / (std::string(name) + ".png");
        EXPECT_TRUE(app->save_screenshot(file));
        return eng::Image::load(file).value_or(eng::Image(1280, 720));
    }
    game::OrderPtr order_in_bag(int floor) {
        game::Orders& orders = *world->orders;
        auto order = std::make_shared<game::Order>(*orders.make_offer("pizza", "naberezhnaya_17"));
        orders.offers.push_back(order);
        orders.accept(order);
        order->floor = floor;
        order->customer.name = "Анна";
        order->customer.trait = "leave_at_door";
        order->customer.lines = {"Ой, уже? Спасибо!", "Приходите ещё!"};
        return order;
    }

    static eng::App* app;
    static eng::Renderer* renderer;
    static bool ok;
    eng::OffscreenViews views;
    game::World* world = nullptr;
};

eng::App* DeliveryShots::app = nullptr;
eng::Renderer* DeliveryShots::renderer = nullptr;
bool DeliveryShots::ok = false;

TEST_F(DeliveryShots, WaitDoorStairsAndResult) {
    game::OrderPtr order = order_in_bag(5);
    order->cook_left = 20.0;
    order->state = game::OrderState::Waiting;
    world->screens->open_wait(order);
    frames(40);
    eng::Image wait = shot("delivery_wait");
    // The cream panel in the middle; the city around it, lightly dimmed.
    EXPECT_LT(colour_gap(wait.pixel(800, 300), UiKit::CREAM), 0.1f);
    EXPECT_GT(colour_gap(wait.pixel(40, 40), UiKit::CREAM), 0.2f);

    world->screens->close_all();
    world->orders->pickup(order);
    world->screens->open_door(order, order->door);
    frames(10);
    eng::Image door = shot("delivery_door");
    EXPECT_LT(colour_gap(door.pixel(420, 300), UiKit::CREAM), 0.1f);

    world->screens->close_all();
    order->door.lift = false;
    world->screens->open_stairs(order);
    eng::Input::get().press("interact");
    frames(200);
    eng::Image stairs = shot("delivery_stairs");
    // The stairwell covers the window: the city is not drawn, the HUD is
    // hidden behind it, and the shaft fills the picture to its edges, with
    // none of the dark cut building beside it.
    EXPECT_FALSE(views.main_3d_enabled());
    EXPECT_GT(colour_gap(stairs.pixel(1200, 400), eng::rgb_hex(0x1a1715)), 0.3f);
    frames(455);  // up to the fifth floor, the knock, the door swung open
    eng::Input::get().release("interact");
    ASSERT_EQ(world->screens->top_name(), "stairs");
    shot("delivery_stairs_door");
    // The customer comes to that door: the meeting and the result stand
    // over the stairwell, not over the street.
    frames(120);
    ASSERT_EQ(world->screens->top_name(), "dialog");
    world->screens->_deliver(order, "polite");
    world->screens->close_named("dialog");
    frames(20);
    ASSERT_EQ(world->screens->top_name(), "result");
    eng::Image upstairs = shot("delivery_result_upstairs");
    EXPECT_FALSE(views.main_3d_enabled()) << "still the stairwell behind";
    EXPECT_LT(colour_gap(upstairs.pixel(640, 360), UiKit::CREAM), 0.1f);
    order = order_in_bag(9);
    world->orders->pickup(order);

    world->screens->close_all();
    frames(1);
    EXPECT_TRUE(views.main_3d_enabled()) << "the city is drawn again";
    order->door.lift = true;
    order->floor = 9;
    world->screens->open_lift(order);
    frames(150);
    shot("delivery_lift");

    world->screens->close_all();
    world->screens->_deliver(order, "polite");
    frames(10);
    eng::Image result = shot("delivery_result");
    EXPECT_LT(colour_gap(result.pixel(450, 420), UiKit::CREAM), 0.1f);
}

}  // namespace
