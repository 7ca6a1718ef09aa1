// Over the Stone Bridge and back: the exit's navigator dialog sends the
// courier to «Сити», who arrives at the city's end of the bridge with the
// scooter ridden away from the Old Town, and the same way home again.
#include <gtest/gtest.h>

#include "city_scene.h"
#include "game/core/save_file.h"

namespace game::test {
namespace {

class OverTheBridge : public CityScene {
  protected:
    // Rides the vehicle parked at the start to the exit towards `to` and
    // accepts the navigator's offer; true once the game asks for the new
    // district's scene.
    void ride_out(const std::string& to) {
        reloads = 0;
        press("mount");
        run(1.5);
        ASSERT_TRUE(world->player->riding());
        const Exit* exit = nullptr;
        for (const Exit& x : Game::get().level.layout.district.exits)
            if (x.to == to && !exit) exit = &x;
        ASSERT_NE(exit, nullptr) << to;
        const glm::vec3 c = exit->rect.center();
        place({c.x, c.y + 0.1f, c.z});
        run(0.2);
        ASSERT_TRUE(world->focus);
        EXPECT_EQ(world->focus->kind, "exit");
        press("interact");
        ASSERT_EQ(top(), "dialog");
        EXPECT_TRUE(shows("Навигатор"));
        ASSERT_TRUE(click("Поехать"));
        EXPECT_EQ(reloads, 1);
    }
    // The scene the reload asks for, built; the courier at the entry from
    // `from` with the scooter parked beside.
    void arrive(const std::string& district, const std::string& from) {
        build();
        ASSERT_EQ(Game::get().level_loaded, district);
        const auto& entries = Game::get().level.layout.district.entries;
        ASSERT_TRUE(entries.count(from)) << district;
        const glm::vec3 p = world->player->global_position(), e = entries.at(from).pos;
        EXPECT_LT(glm::distance(glm::vec2(p.x, p.z), glm::vec2(e.x, e.z)), 0.5f) << district;
        EXPECT_EQ(world->parked.kind, "scooter") << district;
    }
    int reloads = 0;
};

TEST_F(OverTheBridge, ToTheCityAndBackArrivingAtTheEntriesOnTheSameScooter) {
    Game& g = Game::get();
    g.state["district"] = "old_town";
    g.state["owned"]["scooter"] = true;
    g.state["vehicle"] = "scooter";
    g.reload_main_scene = [this] { ++reloads; };
    build();

    ride_out("city");
    EXPECT_EQ(g.district(), "city");
    auto saved = SaveFile().read();
    ASSERT_TRUE(saved);
    EXPECT_EQ(str_at(*saved, {"district"}), "city");
    EXPECT_EQ(str_at(*saved, {"vehicle"}), "scooter");
    arrive("city", "old_town");

    ride_out("old_town");
    EXPECT_EQ(g.district(), "old_town");
    arrive("old_town", "city");
}

}  // namespace
}  // namespace game::test
