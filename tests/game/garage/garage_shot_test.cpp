// The garage over the play scene as the game draws a frame (the turntable's
// own view, the city, then the interface) at 1280 x 720, checked at chosen
// pixels. With HOP_SHOT_DIR set the frames are also written there as PNGs.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/scene/offscreen_views.h"
#include "game/ui/garage_screen.h"
#include "game/ui/screens.h"
#include "game/ui/ui_kit.h"
#include "game/world/world.h"
#include "tests/game/boot/offscreen_boot.h"

namespace {

using game::GarageScreen;
using game::UiKit;

float garage_shot_distance(eng::Rgba8 a, eng::Color b) {
    return glm::length(glm::vec3(a.r, a.g, a.b) / 255.0f - glm::vec3(b));
}

// Pixels of a box that are much brighter or more coloured than the dark
// backdrop: what the turntable drew.
int lit_pixels(const eng::Image& img, glm::ivec2 from, glm::ivec2 to) {
    int n = 0;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) {
            eng::Rgba8 p = img.pixel(x, y);
            n += std::max({p.r, p.g, p.b}) > 150;
        }
    return n;
}

class GarageShot : public boot_test::PlaySceneShot {
  protected:
    void SetUp() override {
        PlaySceneShot::SetUp();
        if (!ok) return;
        GarageScreen::tab = "vehicle";
        GarageScreen::selected.clear();
    }

    game::World* play() {
        boot({"--play", "--newgame"});
        frames(4);
        return dynamic_cast<game::World*>(main_scene()->world());
    }
    eng::Image shot(game::World& world, const char* name) {
        renderer().set_settings({.quality = 1, .shadows = true, .render_scale = 1.0f});
        return draw_play(world, name);
    }
};

TEST_F(GarageShot, VehiclesAroundTheTurningScooter) {
    game::World* world = play();
    ASSERT_NE(world, nullptr);
    game::Game::get().state["money"] = 20.0;
    world->screens->open_garage("vehicle");
    auto* garage = dynamic_cast<GarageScreen*>(world->screens->stack.back().node);
    garage->_select("scooter");
    frames(40);
    eng::Image img = shot(*world, "garage_vehicle");
    // The garage hides the street, which is not drawn meanwhile.
    EXPECT_FALSE(views.main_3d_enabled());
    // 1280 x 720 shows the 1600 x 900 layout at 0.8. The first tile's teal
    // face at the top left, the cream information panel at the bottom.
    EXPECT_LT(garage_shot_distance(img.pixel(32, 96), GarageScreen::TEAL), 0.08f);
    EXPECT_LT(garage_shot_distance(img.pixel(900, 640), UiKit::CREAM), 0.08f);
    // The scooter stands in the middle of the preview, the backdrop
    // shows through around it.
    EXPECT_GT(lit_pixels(img, {500, 150}, {780, 480}), 1500);
    EXPECT_EQ(lit_pixels(img, {380, 80}, {400, 100}), 0);
}

TEST_F(GarageShot, TheWardrobeShowsTheCourier) {
    game::World* world = play();
    ASSERT_NE(world, nullptr);
    world->screens->open_garage("look");
    auto* garage = dynamic_cast<GarageScreen*>(world->screens->stack.back().node);
    garage->tile("g_f")->pressed.emit();
    garage = dynamic_cast<GarageScreen*>(world->screens->stack.back().node);
    garage->tile("#f2a7a0")->pressed.emit();
    frames(40);
    eng::Image img = shot(*world, "garage_look");
    EXPECT_LT(garage_shot_distance(img.pixel(32, 96), GarageScreen::TEAL), 0.08f);
    EXPECT_GT(lit_pixels(img, {500, 120}, {780, 500}), 1500);
    // Closed, the street is drawn again.
    world->screens->close_named("garage");
    frames(2);
    EXPECT_TRUE(views.main_3d_enabled());
}

TEST_F(GarageShot, UpgradesAndGearTabs) {
    game::World* world = play();
    ASSERT_NE(world, nullptr);
    game::Game& g = game::Game::get();
    g.state["money"] = 500.0;
    g.state["owned"]["scooter"] = true;
    g.state["upgrades"]["battery"] = 1;
    g.state["upgrades"]["rack"] = 1;
    world->screens->open_garage("upgrades");
    frames(20);
    eng::Image up = shot(*world, "garage_upgrades");
    EXPECT_LT(garage_shot_distance(up.pixel(32, 96), GarageScreen::TEAL), 0.08f);
    EXPECT_GT(lit_pixels(up, {500, 120}, {780, 500}), 1500);
    g.state["gear"]["helmet_retro"] = true;
    g.state["helmet"] = "helmet_retro";
    world->screens->open_garage("gear");
    frames(20);
    eng::Image gear = shot(*world, "garage_gear");
    EXPECT_GT(lit_pixels(gear, {500, 120}, {780, 500}), 1500);
}

}  // namespace
