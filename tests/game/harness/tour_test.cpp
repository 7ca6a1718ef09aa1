// The tour's spots on the generated Old Town: the names and numbers the
// flag takes, and the defaults.
#include "game/harness/tour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/trigonometric.hpp>
#include <set>

#include "engine/core/files.h"
#include "game/core/game.h"

namespace game::test {
namespace {

// Loads the district into the Game singleton, where the tests look up their expected places.
// References into that level hold only until TearDown replaces the Game.
class TourSpots : public ::testing::Test {
  protected:
    void SetUp() override {
        // The data folder has to be set before load_level_data reads from it.
        if (const char* dir = std::getenv("HOP_DATA_DIR")) eng::set_data_dir(dir);
        Game::get() = Game();
        Game::get().state["district"] = "old_town";
        Game::get().load_level_data();
    }
    void TearDown() override { Game::get() = Game(); }
};

TEST_F(TourSpots, TheFlagTakesNamesAndNumbersAndSkipsWhatItCannotPlace) {
    const DistrictData& d = Game::get().level;
    const Restaurant* pizza = d.orders.restaurant("pizza");
    const Door& door = d.orders.doors.front();
    ASSERT_NE(pizza, nullptr);
    ASSERT_NE(d.layout.marker("MARK_charger"), nullptr);
    // Typed numbers are x, z and a yaw in degrees, with the height left at 0, and there must be
    // exactly three. A door's spot lies 3.5 units out along the door's yaw: at yaw 0 that is
    // straight along +z.
    const struct {
        std::string value;
        bool placed;
        glm::vec3 pos;
    } cases[] = {
        {"10,-20,90", true, {10.0f, 0.0f, -20.0f}},
        {"-5.5,3,0", true, {-5.5f, 0.0f, 3.0f}},
        {"1,2", false, {}},
        {"1,2,3,4", false, {}},
        {"a,b,c", false, {}},
        {"MARK_charger", true, d.layout.marker("MARK_charger")->pos},
        {"counter_pizza", true, pizza->parking},
        {door.id, true, door.pos + 3.5f * glm::vec3(std::sin(door.yaw), 0.0f, std::cos(door.yaw))},
        {"no_such_spot", false, {}},
    };
    for (const auto& c : cases) {
        std::vector<TourSpot> got = Tour::spots({c.value});
        // A value that cannot be placed gives an empty list, not a spot at the origin. The
        // assertion also guards the got[0] below.
        ASSERT_EQ(got.size(), c.placed ? 1u : 0u) << c.value;
        if (!c.placed) continue;
        EXPECT_NEAR(glm::distance(got[0].pos, c.pos), 0.0f, 1e-3f) << c.value;
    }
    EXPECT_NEAR(Tour::spots({"10,-20,90"})[0].yaw, glm::radians(90.0f), 1e-5f);
    // A door and a counter are looked at from where the courier stands.
    const TourSpot at_door = Tour::spots({door.id})[0];
    // Yaw is measured from +z towards +x, hence atan2 of x before z. The spot lies in front of the
    // door, so looking back at it is the door's own yaw turned by half a circle.
    const glm::vec3 to_door = door.pos - at_door.pos;
    EXPECT_NEAR(at_door.yaw, std::atan2(to_door.x, to_door.z), 1e-4f);
}

TEST_F(TourSpots, ByDefaultEveryMarkerCounterAndExitAndAFewDoors) {
    const DistrictData& d = Game::get().level;
    std::vector<TourSpot> all = Tour::spots({});
    // Doors add a fixed sample, while markers, restaurants and exits each add one spot, so
    // dropping any of them breaks the sum.
    EXPECT_EQ(all.size(), d.layout.markers.size() + d.orders.restaurants.size() +
                              d.layout.district.exits.size() + Tour::DOOR_SAMPLE);
    std::set<std::string> names;
    for (const TourSpot& s : all)
        names.insert(s.name);
    // The set swallows repeats, so equal sizes mean that no two spots share a name.
    EXPECT_EQ(names.size(), all.size()) << "each spot's pictures have names of their own";
}

}  // namespace
}  // namespace game::test
