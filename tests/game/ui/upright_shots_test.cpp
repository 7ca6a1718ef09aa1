// Every screen of the play scene on a phone held upright (390 x 844 at
// pixel ratio 3 and 360 x 800 at 2), drawn offscreen over the Old Town as
// the game draws it: each screen's texts stay on the window and none on
// screen is under 12 CSS pixels. With HOP_SHOT_DIR set the frames are left there
// as PNGs to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/ui_layer.h"
#include "game/orders/orders.h"
#include "game/ui/hud.h"
#include "game/ui/screens.h"
#include "game/ui/ui_kit.h"
#include "game/world/world.h"
#include "tests/game/boot/offscreen_boot.h"
#include "tests/game/hud/hud_orders.h"

namespace {

// The window's size in device pixels and the number of those to one CSS pixel: 1170 x 2532 at 3 is
// a phone of 390 x 844.
struct Upright {
    int w, h;
    float ratio;
};

// The texts that run off the window's sides.
void texts_off(const eng::Node* n, const eng::UiLayer& layer, std::vector<std::string>& out) {
    // A hidden control ends the walk here, so the texts inside it are not counted either.
    if (auto* c = dynamic_cast<const eng::Control*>(n); c && !c->is_visible_in_tree()) return;
    if (auto* l = dynamic_cast<const eng::Label*>(n); l && !l->text().empty()) {
        float left = l->layer_transform().apply({0.0f, 0.0f}).x;
        // Edges are compared in layer units with one unit of slack on both sides, which lets
        // rounding pass. On a layer 800 wide a text from 10 to 801 is accepted and one from 10 to
        // 802 is reported. Only the sides are checked, not the top or the bottom.
        if (left < -1.0f || left + l->size().x > layer.size().x + 1.0f) out.push_back(l->text());
    }
    for (const auto& k : n->children())
        texts_off(k.get(), layer, out);
}

class UprightShots : public boot_test::PlaySceneShot {
  protected:
    void TearDown() override {
        // The tests here resize the app, so the size goes back to 1280 x 720 while the app is
        // still up, before the base class's own teardown.
        if (ok) app->resize(1280, 720);
        PlaySceneShot::TearDown();
    }
    void turn(const Upright& u) {
        app->resize(u.w, u.h);
        // The interface is laid out for the drawable's pixels, so its viewport is set after the
        // resize, and the two frames let the open screens follow the new shape.
        ui->set_viewport_size(glm::vec2(app->drawable_size()));
        frames(2);
    }
    // Shoots the screen a step opened and checks its texts.
    void screen(game::World& world, const Upright& u, const std::string& name,
                const std::function<void()>& open) {
        SCOPED_TRACE(name);
        open();
        // Gives the opening animation time to finish, so that texts are measured where they come
        // to rest.
        frames(30);
        std::string file = name + "_" + std::to_string(u.w) + "x" + std::to_string(u.h);
        draw_play(world, file.c_str());
        // The smallest text is in device pixels, so dividing by the ratio gives CSS pixels: at
        // ratio 3 it must be at least 36 pixels high, at ratio 2 at least 24.
        EXPECT_GE(ui->smallest_text() / u.ratio, 12.0f);
        std::vector<std::string> off;
        texts_off(world.ui, *world.ui, off);
        EXPECT_TRUE(off.empty()) << off.size() << " texts leave the window, first: "
                                 << (off.empty() ? "" : off.front());
        // Each screen is closed before the next step, so the next one is shot and measured by
        // itself.
        world.screens->close_all();
        frames(2);
    }
};

TEST_F(UprightShots, EveryScreenFitsAndReads) {
    boot({"--play", "--newgame", "--touch"});
    frames(3);
    auto* world = dynamic_cast<game::World*>(main_scene()->world());
    ASSERT_TRUE(world && world->screens && world->hud);
    for (const Upright& u : {Upright{1170, 2532, 3.0f}, Upright{720, 1600, 2.0f}}) {
        turn(u);
        ASSERT_TRUE(world->ui->fits_portrait());
        std::vector<game::HudOrder> orders = {
            game::test::with_time(game::test::carried(7, "Пицца «Маргарита»", "hot", 72, 64, 14),
                                  75, 3),
            game::test::at_kitchen(8, "Торт «Наполеон»", "waiting", 12.4)};
        // The feed holds its own copy of the list, because the vector ends with this pass of the
        // loop while the HUD goes on asking for orders.
        world->hud->feeds.orders = [orders] { return orders; };
        world->toast("Заказ принят: Пицца «Маргарита»", 10.0f);
        world->banner("Новая глава", "Михалыч ждёт тебя у фонтана на площади.");
        // Nothing is opened for the first shot, so it shows the HUD with the orders, the toast and
        // the banner just set.
        screen(*world, u, "hud", [] {});
        screen(*world, u, "pause", [&] { world->screens->open_pause(); });
        screen(*world, u, "settings", [&] { world->screens->open_settings(); });
        screen(*world, u, "controls", [&] { world->screens->open_controls(); });
        screen(*world, u, "dialog", [&] {
            world->screens->open_dialog(
                "Михалыч",
                "Смотри: вот твой первый заказ. Забери пиццу в «Часовщике» и отвези по адресу, "
                "пока она горячая.",
                {{"Понял, еду!", [] {}}, {"А где это?", [] {}}});
        });
        screen(*world, u, "phone_orders", [&] { world->screens->open_phone("orders"); });
        screen(*world, u, "phone_map", [&] { world->screens->open_phone("map"); });
        screen(*world, u, "phone_profile", [&] { world->screens->open_phone("profile"); });
        screen(*world, u, "summary", [&] { world->screens->open_summary(); });
        screen(*world, u, "garage", [&] { world->screens->open_garage("vehicle"); });
        screen(*world, u, "kiosk", [&] { world->screens->open_kiosk(); });
        screen(*world, u, "cafe", [&] { world->screens->open_cafe(); });
        screen(*world, u, "blocked", [&] { world->screens->open_blocked(); });
        screen(*world, u, "ending", [&] { world->screens->open_ending(); });
        // A delivery: the kitchen's wait, the door, then the lift.
        auto order =
            std::make_shared<game::Order>(*world->orders->make_offer("pizza", "naberezhnaya_17"));
        // The same order object is put among the offers and then accepted, so the changes made to
        // it below reach the screens that are opened with it.
        world->orders->offers.push_back(order);
        world->orders->accept(order);
        order->floor = 5;
        order->cook_left = 20.0;
        // The waiting state and the cooking time left are set by hand, which gives the wait screen
        // something to show without playing up to the kitchen.
        order->state = game::OrderState::Waiting;
        screen(*world, u, "wait", [&] { world->screens->open_wait(order); });
        world->orders->pickup(order);
        screen(*world, u, "door", [&] { world->screens->open_door(order, order->door); });
        // The flag is set after the door's shot, so one delivery serves for both the door and the
        // lift.
        order->door.lift = true;
        screen(*world, u, "lift", [&] { world->screens->open_lift(order); });
    }
}

// The phone open while the window turns is built anew for its shape: across
// the foot upright, at the right edge on its side.
TEST_F(UprightShots, AnOpenPhoneFollowsTheTurn) {
    boot({"--play", "--newgame", "--touch"});
    frames(3);
    auto* world = dynamic_cast<game::World*>(main_scene()->world());
    ASSERT_TRUE(world && world->screens);
    world->screens->open_phone("profile");
    frames(2);
    // Gives the left and right edges of the phone's frame as fractions of the layer's width, so
    // one pair of limits serves for both window shapes. The node is looked up anew at each call,
    // since a turn rebuilds the phone and a pointer kept from before would be stale.
    auto frame_span = [&] {
        const auto* frame =
            static_cast<const eng::Control*>(world->screens->stack.back().node->child(0));
        float left = frame->layer_transform().apply({0.0f, 0.0f}).x;
        return glm::vec2(left, left + frame->size().x) / world->ui->size().x;
    };
    // The second size is the first laid on its side, so the phone is opened once and then turned
    // both ways.
    for (const Upright& u : {Upright{1170, 2532, 3.0f}, Upright{2532, 1170, 3.0f}}) {
        turn(u);
        // The rebuilt phone must still be the top screen, or the span below would measure
        // something else.
        ASSERT_EQ(world->screens->top_name(), "phone");
        std::string file = "phone_turned_" + std::to_string(u.w) + "x" + std::to_string(u.h);
        draw_play(*world, file.c_str());
        glm::vec2 span = frame_span();
        // Upright the frame covers nearly the full width, from under 0.05 to over 0.95. On its
        // side it begins right of the middle.
        if (u.h > u.w) {
            EXPECT_LT(span.x, 0.05f);
            EXPECT_GT(span.y, 0.95f);
        } else {
            EXPECT_GT(span.x, 0.5f);
        }
    }
}

}  // namespace
