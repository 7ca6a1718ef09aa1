// District files: typed parsing with defaults, fault reports, path checks and
// the one-district cache of Game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <glm/gtc/constants.hpp>

#include "engine/core/files.h"
#include "game/core/game.h"
#include "temp_dirs.h"

namespace {

namespace fs = std::filesystem;

using game::Game;

const fs::path FIXTURES = fs::path(HOP_FIXTURES_DIR) / "districts";

bool has_error(const game::DistrictData& d, const std::string& text) {
    return std::find(d.errors.begin(), d.errors.end(), text) != d.errors.end();
}

std::string all_errors(const game::DistrictData& d) {
    std::string s;
    for (const auto& e : d.errors)
        s += e + "\n";
    return s;
}

class District : public ::testing::Test {
  protected:
    void SetUp() override {
        old_data_ = eng::data_dir();
        eng::set_data_dir(FIXTURES);
    }
    void TearDown() override { eng::set_data_dir(old_data_); }

    game::DistrictData load(const char* id) {
        g.state["district"] = id;
        g.load_level_data();
        return g.level;
    }

    game_test::TempUserDir dir;
    Game g;

  private:
    fs::path old_data_;
};

TEST_F(District, ValidFilesParseWithTheirDefaults) {
    game::DistrictData d = load("old_town");
    ASSERT_TRUE(d.ok()) << all_errors(d);
    EXPECT_TRUE(d.warnings.empty());
    EXPECT_EQ(g.level_refusal(), "");
    const game::Layout& l = d.layout;
    EXPECT_EQ(l.grid.code(1, 1), 'c');
    EXPECT_EQ(l.grid.code(4, 0), '#');
    EXPECT_EQ(l.grid.code(0, -1), '#');
    EXPECT_FLOAT_EQ(l.height_of('t'), 0.5f);
    EXPECT_FLOAT_EQ(l.height_of('a'), 0.0f);
    ASSERT_EQ(l.instances.size(), 2u);
    EXPECT_EQ(l.instances[0].gltf, "assets/props/house_a.gltf");
    EXPECT_FLOAT_EQ(l.instances[0].yaw, glm::half_pi<float>());
    EXPECT_FALSE(l.map);
    EXPECT_FALSE(l.water);
    EXPECT_FALSE(l.traffic.tram);
    EXPECT_FLOAT_EQ(l.kill_y, -8.0f);
    ASSERT_EQ(l.lighting.count("noon"), 1u);
    EXPECT_EQ(l.lighting.count("night"), 0u);
    EXPECT_FLOAT_EQ(l.lighting.at("noon").emission, 0.0f);
    EXPECT_FLOAT_EQ(l.lighting.at("noon").sky_top.b, 1.0f);
    EXPECT_EQ(l.markers_named("MARK_charger").size(), 2u);
    EXPECT_EQ(l.marker_pos("MARK_shop_kiosk"), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(l.marker("INT_bench")->yaw, glm::pi<float>());
    // The roadblock's second and fourth numbers are -z.
    const game::GroundRect& block = *l.marker("MARK_roadblock")->rect;
    EXPECT_EQ(block.min, glm::vec2(0.0f, -12.0f));
    EXPECT_EQ(block.max, glm::vec2(4.0f, -10.0f));
    EXPECT_TRUE(block.contains({2.0f, 0.0f, -11.0f}));
    EXPECT_FALSE(block.contains({2.0f, 0.0f, 11.0f}));
    EXPECT_EQ(l.district.entries.at("city").pos, glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(l.district.zones.empty());
    EXPECT_FLOAT_EQ(l.traffic.crossings[0].offset, 0.0f);
    EXPECT_EQ(l.traffic.crossings[0].rect.min, glm::vec2(-1.0f, -1.0f));

    const game::Population& p = d.population;
    EXPECT_FLOAT_EQ(p.player.yaw, glm::quarter_pi<float>());
    EXPECT_EQ(p.npcs[0].anim, "idle");
    EXPECT_DOUBLE_EQ(p.npcs[0].schedule.max, 24.0);
    EXPECT_EQ(p.police[0].route.size(), 2u);
    EXPECT_FALSE(p.mentor);
    EXPECT_TRUE(p.guards.empty());
    EXPECT_EQ(p.fx[0].count, 5);
    EXPECT_EQ(p.traffic.count_by_hour[1].count, 2);

    const game::OrdersData& o = d.orders;
    EXPECT_DOUBLE_EQ(o.rules.tip_mult, 1.0);
    EXPECT_DOUBLE_EQ(o.rules.food.at("hot").heat_mult, 1.0);
    EXPECT_EQ(o.rules.streak_bonus.every, 3);
    const game::Restaurant* pizza = o.restaurant("pizza");
    ASSERT_NE(pizza, nullptr);
    EXPECT_DOUBLE_EQ(pizza->price, 1.0);
    EXPECT_FALSE(pizza->owned_only);
    EXPECT_EQ(pizza->items[0].kind, "hot");
    const game::Door& door = o.doors[0];
    EXPECT_EQ(door.kind, "house");
    EXPECT_FALSE(door.lift);
    EXPECT_FALSE(door.plate);
    EXPECT_EQ(door.plate_text, "12\nпод. 2");
    EXPECT_EQ(o.regular("gran")->quest, "cake");
    EXPECT_FALSE(o.regular("gran")->floor);
    EXPECT_DOUBLE_EQ(o.regular("gran")->tip, 0.5);
    EXPECT_DOUBLE_EQ(o.regular("ded")->tip, 0.4) << "a regular without a tip chance";
    EXPECT_TRUE(o.regular("ded")->lines.empty());
    EXPECT_EQ(o.quest("cake")->giver, "gran");

    const game::EventsData& e = d.events;
    EXPECT_DOUBLE_EQ(e.base_interval_s.min, 70.0);
    EXPECT_EQ(e.chapters[4], "Ресторан мечты");
    EXPECT_DOUBLE_EQ(e.events[0].weight_for(1), 0.0);
    EXPECT_DOUBLE_EQ(e.events[0].weight_for(2), 2.0);
    EXPECT_DOUBLE_EQ(e.events[0].weight_for(5), 1.0);
    EXPECT_FALSE(e.events[0].duration);
    EXPECT_EQ(e.events[1].title, "");

    // The raw files stay available as read.
    EXPECT_EQ(g.layout["grid"]["w"], 4);
    EXPECT_EQ(g.level_loaded, "old_town");
}

TEST_F(District, FaultsNameTheFileAndTheKey) {
    game_test::LogCapture log;
    game::DistrictData d = load("city");
    EXPECT_FALSE(d.ok());
    for (const char* e : {
             "city_layout.json: grid.rows[1] has 2 characters, w is 3",
             "city_layout.json: ground is outside the game data (\"/tmp/ground.gltf\")",
             "city_layout.json: instances[1].gltf missing",
             "city_layout.json: instances[2].gltf is outside the game data "
             "(\"../../outside.gltf\")",
             "city_layout.json: instances[2].pos is not a position [x, y, z]",
             "city_layout.json: map.rect is not [x0, z0, x1, z1]",
             "city_layout.json: markers[0].yaw missing",
             "city_layout.json: district.exits[0].to is not a district id",
             "city_population.json: player missing",
             "city_population.json: traffic.paints[0] is not a colour \"#rrggbb\"",
             "city_orders.json: rules.offer_interval_s missing",
             "city_orders.json: random_lines.no_call missing",
             "city_events.json: not a JSON object",
         })
        EXPECT_TRUE(has_error(d, e)) << e << "\n--- got:\n" << all_errors(d);
    // Each fault reaches the log, and the player gets one clear refusal.
    EXPECT_TRUE(log.has("city_layout.json: instances[1].gltf missing"));
    // The player's words hold no file name, no English and no nested quotes;
    // missing data is not called damaged.
    std::string refusal = g.level_refusal();
    EXPECT_FALSE(refusal.empty());
    for (const char* never : {".json", "city", "«", "повреждены"})
        EXPECT_EQ(refusal.find(never), std::string::npos) << never << " in " << refusal;
    for (unsigned char c : refusal)
        EXPECT_FALSE(std::isalpha(c)) << "Latin letter in " << refusal;
    // Readers of the raw data still get dictionaries.
    EXPECT_TRUE(g.events_data.is_object());
}

TEST_F(District, MissingFilesAreOneFaultEach) {
    game_test::LogCapture log;
    game::DistrictData d = load("berezki");
    EXPECT_TRUE(log.has("cannot open " + (FIXTURES / "levels" / "berezki_layout.json").string()));
    EXPECT_TRUE(has_error(d, "berezki_layout.json: missing or empty"));
    EXPECT_TRUE(has_error(d, "berezki_population.json: missing or empty"));
    EXPECT_TRUE(has_error(d, "berezki_orders.json: missing or empty"));
    // Every events key has a default.
    EXPECT_EQ(d.errors.size(), 3u) << all_errors(d);
    EXPECT_EQ(g.layout, game::Json::object());
}

TEST_F(District, OnlyTheLastDistrictIsKept) {
    // A copy we can change under the loader's feet.
    fs::path data = dir.root() / "data";
    fs::create_directories(data / "levels");
    for (const auto& f : fs::directory_iterator(FIXTURES / "levels"))
        fs::copy_file(f.path(), data / "levels" / f.path().filename());
    eng::set_data_dir(data);
    auto set_kill_y = [&](double y) {
        game::Json l = game::Json::parse(*eng::read_text(data / "levels/old_town_layout.json"));
        l["kill_y"] = y;
        ASSERT_TRUE(eng::write_text_atomic(data / "levels/old_town_layout.json", l.dump()));
    };

    EXPECT_FLOAT_EQ(load("old_town").layout.kill_y, -8.0f);
    set_kill_y(-3.0);
    // The next day in the same district reuses what was read.
    EXPECT_FLOAT_EQ(load("old_town").layout.kill_y, -8.0f);
    load("city");
    EXPECT_EQ(g.level_loaded, "city");
    // Coming back reads the files again.
    EXPECT_FLOAT_EQ(load("old_town").layout.kill_y, -3.0f);
    EXPECT_EQ(g.layout["kill_y"], -3.0);
}

TEST_F(District, WrongTypesOfOptionalKeysAreWarningsOnly) {
    game::DataFaults faults;
    game::Json j = game::Json::parse(R"({"events": "none", "base_interval_s": [1],
                                         "chapters": ["A", "B"]})");
    game::EventsData e = game::parse_events(game::Field(j, "x_events.json", faults));
    EXPECT_TRUE(faults.errors.empty());
    EXPECT_EQ(faults.warnings.size(), 3u);
    EXPECT_DOUBLE_EQ(e.base_interval_s.max, 120.0);
    EXPECT_EQ(e.chapters[0], "A");
    EXPECT_EQ(e.chapters[2], "Деловой центр");
}

// A file that asks for more than the game can afford is held to its limits
// with a warning each, instead of stalling the build of the scene.
TEST_F(District, CountsAndTextsBeyondTheLimitsAreHeldToThem) {
    game::DataFaults faults;
    game::Json pop =
        game::Json::parse(R"({"traffic": {"count_by_hour": [[0, 100000], [9, 12], [20, -4]]}})");
    game::Population p = game::parse_population(game::Field(pop, "x_population.json", faults));
    ASSERT_EQ(p.traffic.count_by_hour.size(), 3u);
    EXPECT_EQ(p.traffic.count_by_hour[0].count, game::MAX_TRAFFIC_CARS);
    EXPECT_EQ(p.traffic.count_by_hour[1].count, 12);
    EXPECT_EQ(p.traffic.count_by_hour[2].count, 0);

    game::Json orders =
        game::Json::parse(R"({"bignums": [{"pos": [0, 0, 0]}, {"pos": [0, 0, 0]}]})");
    orders["bignums"][0]["text"] = std::string(10000, '7');
    orders["bignums"][1]["text"] = "корпус 3 строение 2 — дом на углу";
    game::OrdersData o = game::parse_orders(game::Field(orders, "x_orders.json", faults));
    ASSERT_EQ(o.bignums.size(), 2u);
    EXPECT_EQ(o.bignums[0].text, std::string(game::MAX_BIGNUM_CHARS, '7'));
    // Cut on a character, never inside one.
    EXPECT_EQ(o.bignums[1].text, "корпус 3 строение 2 — до");

    auto held = std::count_if(faults.warnings.begin(), faults.warnings.end(), [](auto& w) {
        return w.find("held to") != std::string::npos || w.find("cut") != std::string::npos;
    });
    EXPECT_EQ(held, 4);
}

}  // namespace
