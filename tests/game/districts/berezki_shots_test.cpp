// «Берёзки» drawn as the player sees it: the avenue by day and at nine in
// the evening, a yard at night, the stairs of a sixteen-storey block and
// the phone's map. The yard at night must be darker than the lit avenue
// and still show its windows and entrances.
#include <gtest/gtest.h>

#include "engine/scene/offscreen_views.h"
#include "game/city/day_night.h"
#include "game/courier/player.h"
#include "game/orders/orders.h"
#include "game/ui/screens.h"
#include "game/world/world.h"
#include "tests/game/boot/offscreen_boot.h"

namespace {

class BerezkiShots : public boot_test::PlaySceneShot {
  protected:
    void SetUp() override {
        PlaySceneShot::SetUp();
        if (IsSkipped()) return;
        boot({"--play", "--newgame", "--district", "berezki"});
        frames(3);
        world = dynamic_cast<game::World*>(main_scene()->world());
        ASSERT_NE(world, nullptr);
        ASSERT_EQ(g().level_loaded, "berezki");
    }
    eng::Image shot(const char* name) {
        ui->update_layout();
        return draw_play(*world, name);
    }

    // The courier on foot at `at`, looking along `yaw` degrees, at `hour`.
    void stand(glm::vec3 at, float yaw, double hour) {
        world->daynight->running = false;
        world->daynight->hour = hour;
        world->daynight->apply();
        world->player->set_global_position(at + glm::vec3(0.0f, 0.1f, 0.0f));
        world->player->heading = glm::radians(yaw);
        world->player->set_yaw(world->player->heading);
        eng::Input::get().inject_action_event("cam_reset", true);  // V: behind the courier
        frames(90);  // the camera settles, the lamps near the courier switch
    }

    struct Light {
        float ground = 0.0f;  // mean luminance 0..1 of the ground ahead of the courier
        float bright = 0.0f;  // share of the frame above 0.55: windows, lamps, signs
    };
    static float luminance(eng::Rgba8 p) {
        return (0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b) / 255.0f;
    }
    static Light light_of(const eng::Image& img) {
        Light l;
        long all = 0, ground = 0;
        for (int y = 0; y < img.height(); y += 4)
            for (int x = 0; x < img.width(); x += 4) {
                const float v = luminance(img.pixel(x, y));
                l.bright += v > 0.55f;
                ++all;
                // Below the horizon, clear of the courier and the panels.
                if (y > 420 && y < 600 && x > 300 && x < 980 && (x < 560 || x > 720)) {
                    l.ground += v;
                    ++ground;
                }
            }
        l.ground /= static_cast<float>(ground);
        l.bright /= static_cast<float>(all);
        return l;
    }
    const game::Door& door(const std::string& id) const { return *world->orders->door_by_id(id); }

    game::World* world = nullptr;
};

TEST_F(BerezkiShots, TheAvenueByDayAndNightAndADarkButReadableYard) {
    const glm::vec3 start = game::Game::get().level.population.player.pos;
    stand(start, 90.0f, 12.0);
    const Light noon = light_of(shot("berezki_noon_street"));
    stand(start, 90.0f, 21.0);
    const Light evening = light_of(shot("berezki_21_street"));
    stand(start, 90.0f, 22.5);
    const Light avenue = light_of(shot("berezki_night_street"));

    // In the yard of Берёзовая, 7, across the drive from the door of
    // корпус 4, looking at it.
    const game::Door& d = door("berezovaya_7k4_1");
    const glm::vec3 out(std::sin(d.yaw), 0.0f, std::cos(d.yaw));
    stand(d.pos + out * 6.0f, glm::degrees(d.yaw) + 180.0f, 13.0);
    const Light yard_noon = light_of(shot("berezki_yard_noon"));
    stand(d.pos + out * 6.0f, glm::degrees(d.yaw) + 180.0f, 22.5);
    const Light yard = light_of(shot("berezki_yard_night"));

    EXPECT_GT(noon.ground, evening.ground);
    EXPECT_GT(evening.ground, avenue.ground);
    EXPECT_LT(yard.ground, yard_noon.ground);
    EXPECT_LT(yard.ground, avenue.ground) << "the yards are darker than the lit avenue";
    EXPECT_GT(yard.bright, 0.02f) << "but windows, entrances and plates show the way";
}

TEST_F(BerezkiShots, TheStairsOfTheSixteenStoreyBlockAndTheMap) {
    game::Orders& orders = *world->orders;
    auto order = std::make_shared<game::Order>(*orders.make_offer("kulinaria", "berezovaya_9_1"));
    orders.offers.push_back(order);
    ASSERT_TRUE(orders.accept(order));
    orders.pickup(order);
    ASSERT_EQ(order->door.floors, 16);
    order->floor = 16;
    order->flags.broken_lift = true;
    world->daynight->hour = 22.5;
    world->screens->open_stairs(order);
    eng::Input::get().press("interact");
    frames(900);
    eng::Input::get().release("interact");
    ASSERT_EQ(world->screens->top_name(), "stairs");
    shot("berezki_stairs_16");

    world->screens->close_all();
    world->screens->open_phone("map");
    frames(10);
    ASSERT_EQ(world->screens->top_name(), "phone");
    shot("berezki_phone_map");
}

}  // namespace
