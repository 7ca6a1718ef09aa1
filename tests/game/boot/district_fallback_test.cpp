// A save naming a district this copy of the game cannot build, started on
// the generated Old Town: the player lands in the Old Town and is told, the
// save is left for its next writing, and when even the Old Town cannot be
// built the card's way out writes nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "boot_fixture.h"
#include "engine/scene/node_search.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ui/refusal_card.h"
#include "game/world/world.h"
#include "tests/game/support/data_mirror.h"

namespace boot_test {
namespace {

class DistrictFallback : public BootFixture {
  protected:
    void SetUp() override {
        fixture_data = false;
        BootFixture::SetUp();
    }
    game::World* world() const { return dynamic_cast<game::World*>(main_scene()->world()); }
};

TEST_F(DistrictFallback, ASavedDistrictThatCannotBeBuiltBootsIntoTheOldTown) {
    struct Case {
        const char* fault;
        // Takes the city away from the mirrored data, one way or another.
        std::function<void(game_test::DataMirror&)> break_city;
        const char* logged;
    };
    const Case cases[] = {
        {"files missing", [](game_test::DataMirror& d) { d.drop_district("city"); },
         "city_layout.json: missing or empty"},
        {"layout nested too deep",
         [](game_test::DataMirror& d) {
             d.alias_district("city", "old_town");
             d.write_level("city_layout.json",
                           "{\"deep\": " + game_test::nested_arrays(100000) + "}");
         },
         "city_layout.json: not a JSON object"},
        {"ground buffer missing",
         [](game_test::DataMirror& d) {
             // The Old Town's files, but a ground of its own whose .bin is gone.
             d.alias_district("city", "old_town");
             eng::Json layout = eng::Json::parse(d.read_level("old_town_layout.json"));
             layout["ground"] = "assets/levels/city_ground.gltf";
             d.write_level("city_layout.json", layout.dump());
             eng::Json ground = eng::Json::parse(d.read_level("old_town_ground.gltf"));
             ground["buffers"][0]["uri"] = "city_ground.bin";
             d.write_level("city_ground.gltf", ground.dump());
         },
         "city_ground.bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        game_test::DataMirror data(eng::data_dir(), dir.root() / c.fault);
        c.break_city(data);
        data.use();
        write_save(4, "city");
        game_test::LogCapture log;
        boot({"--play"});
        frames(3);
        ASSERT_NE(world(), nullptr);
        EXPECT_FALSE(world()->refused());
        EXPECT_TRUE(world()->started);
        EXPECT_EQ(g().district(), "old_town");
        EXPECT_EQ(g().level_loaded, "old_town");
        EXPECT_EQ(g().get_int({"day"}), 4) << "the game goes on where it was";
        EXPECT_TRUE(log.has(c.logged));
        EXPECT_TRUE(log.has(
            "toast: Не удалось загрузить район «Сити» — смена продолжается в Старом городе."));
        // The next save names the district the player is in.
        EXPECT_EQ(game::str_at(*game::SaveFile().read(), {"district"}), "city");
        ASSERT_TRUE(g().save_game());
        EXPECT_EQ(game::str_at(*game::SaveFile().read(), {"district"}), "old_town");
        tree.set_scene(nullptr);
    }
}

TEST_F(DistrictFallback, AnOldTownThatCannotBeBuiltIsRefusedAndTheMenuSavesNothing) {
    game_test::DataMirror data(eng::data_dir(), dir.root());
    data.remove_level("old_town_ground.bin");
    data.use();
    write_save(4, "old_town");
    std::string saved = eng::read_text(dir.user() / "save.json").value_or("");
    game_test::LogCapture log;
    boot({}, true);
    frames(3);
    ASSERT_NE(world(), nullptr);
    EXPECT_TRUE(world()->refused());
    EXPECT_FALSE(world()->started);
    EXPECT_TRUE(log.has("old_town_ground.bin")) << "the log names the file really missing";
    auto* card = world()->find_child_of_type<game::RefusalCard>(false);
    ASSERT_NE(card, nullptr);
    // What the card says is for the player: no file names, no Latin letters.
    for (eng::Label* l : eng::find_all_of_type<eng::Label>(*card))
        for (unsigned char ch : l->text())
            EXPECT_FALSE(std::isalpha(ch)) << l->text();
    eng::Button* menu = nullptr;
    for (eng::Button* b : eng::find_all_of_type<eng::Button>(*card))
        if (b->text() == "В меню") menu = b;
    ASSERT_NE(menu, nullptr);
    menu->pressed.emit();
    frames(1);
    EXPECT_NE(main_scene()->menu(), nullptr);
    EXPECT_EQ(eng::read_text(dir.user() / "save.json"), saved);
}

}  // namespace
}  // namespace boot_test
