// The roads between «Берёзки» and every district it links to whose files
// are generated: the courier rides to the exit, presses the interact key,
// agrees in the navigator's dialog and arrives at the far side's entry
// from here; and back again.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "district_scene.h"

namespace game::test {
namespace {

using Travel = DistrictScene;

// Goes through the exit of the built district towards `to` by hand; the
// district the game then wants to play.
std::string leave_by_hand(DistrictScene& s, const std::string& to) {
    const Exit* exit = nullptr;
    for (const Exit& x : Game::get().level.layout.district.exits)
        if (x.to == to) exit = &x;
    EXPECT_NE(exit, nullptr) << Game::get().district() << " has no exit to " << to;
    if (!exit) return "";
    s.stand_at(exit->rect.center());
    s.press("interact");
    EXPECT_EQ(s.top(), "dialog");
    EXPECT_TRUE(s.click("Поехать"));
    return Game::get().district();
}

// The courier stands at the entry the district keeps for arrivals from `from`.
void expect_at_entry(DistrictScene& s, const std::string& from) {
    const auto& entries = Game::get().level.layout.district.entries;
    auto it = entries.find(from);
    ASSERT_NE(it, entries.end()) << Game::get().district() << " has no entry from " << from;
    glm::vec3 at = s.world->player->global_position();
    EXPECT_LT(glm::length(glm::vec2(at.x - it->second.pos.x, at.z - it->second.pos.z)), 1.0f)
        << "arriving in " << Game::get().district() << " from " << from;
}

TEST_F(Travel, ToAndFromEveryGeneratedNeighbour) {
    build_in("berezki", 4);
    std::vector<std::string> linked;
    for (const Exit& x : Game::get().level.layout.district.exits)
        linked.push_back(x.to);
    ASSERT_NE(std::find(linked.begin(), linked.end(), "old_town"), linked.end());
    int trips = 0;
    for (const std::string& to : linked) {
        if (!generated(to)) continue;
        SCOPED_TRACE(to);
        Game::get().reload_main_scene = nullptr;
        build_in("berezki", 4);
        ASSERT_EQ(leave_by_hand(*this, to), to);
        EXPECT_EQ(Game::get().get_str({"arrive_from"}), "berezki");
        build_in(to, 4);
        expect_at_entry(*this, "berezki");
        ASSERT_EQ(leave_by_hand(*this, "berezki"), "berezki");
        build_in("berezki", 4);
        expect_at_entry(*this, to);
        ++trips;
    }
    EXPECT_GE(trips, 1) << "the Old Town is always generated";
}

}  // namespace
}  // namespace game::test
