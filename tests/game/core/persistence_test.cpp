// The save file: format, overlay, migration, damaged files and failed writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "game/core/game.h"
#include "temp_dirs.h"

namespace {

namespace fs = std::filesystem;

using game::Game;
using game::Json;

class Persistence : public ::testing::Test {
  protected:
    fs::path save() const { return dir.user() / "save.json"; }
    void write_save(const std::string& text) const {
        ASSERT_TRUE(eng::write_text_atomic(save(), text));
    }
    std::string read(const fs::path& p) const { return eng::read_text(p).value_or("<none>"); }

    game_test::TempUserDir dir;
    Game g;
};

TEST_F(Persistence, SaveIsPrettyPrintedWithOneSpaceAndReadsBack) {
    EXPECT_FALSE(g.has_save());
    g.state["money"] = 342.5;
    g.state["harness_key"] = {{"nested", true}};
    g.save_game();
    ASSERT_TRUE(g.has_save());
    std::string text = read(save());
    EXPECT_EQ(text.rfind("{\n \"version\": \"0.4.7\",\n \"money\": 342.5,", 0), 0u) << text;
    EXPECT_NE(text.find("\n \"owned\": {\n  \"bicycle\": true,"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.user() / "save.json.tmp"));

    Game other;
    ASSERT_TRUE(other.load_game());
    EXPECT_EQ(other.state, g.state);
}

TEST_F(Persistence, LoadLaysTopLevelKeysOverAFreshState) {
    write_save(R"({"money": 80, "owned": {"scooter": true}, "day": 4.0, "xp": 5,
                   "custom": "kept"})");
    g.state["money"] = 1.0;
    ASSERT_TRUE(g.load_game());
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 80.0);
    EXPECT_EQ(g.get_int({"day"}), 4);
    // The nested dictionary replaces the fresh one whole.
    EXPECT_EQ(g.state["owned"], Json::parse(R"({"scooter": true})"));
    EXPECT_FALSE(g.can_use("bicycle"));
    // Keys the file lacks keep their fresh values, in the fresh order.
    EXPECT_EQ(g.item_count("snack"), 1);
    EXPECT_EQ(g.state.begin().key(), "version");
    EXPECT_EQ(g.get_str({"custom"}), "kept");
}

TEST_F(Persistence, OldSaveWithoutExperienceIsMigrated) {
    write_save(R"({"stats": {"delivered": 10}, "quests": {"cake": "done", "office_lunch":
                   "locked", "no_lift": "done"}})");
    ASSERT_TRUE(g.load_game());
    EXPECT_EQ(g.get_int({"xp"}), 220);
    EXPECT_EQ(g.rank(), 2);
    EXPECT_EQ(g.state["keepsakes"], Json::parse(R"(["cake", "no_lift"])"));
}

TEST_F(Persistence, SaveWithExperienceIsNotMigrated) {
    write_save(R"({"xp": 3, "stats": {"delivered": 10}, "quests": {"cake": "done"}})");
    ASSERT_TRUE(g.load_game());
    EXPECT_EQ(g.get_int({"xp"}), 3);
    EXPECT_TRUE(g.state["keepsakes"].empty());
}

TEST_F(Persistence, DamagedSaveGivesAFreshStateAndIsKeptAside) {
    for (const char* text : {"{\"money\": 5", "", "[1, 2]", "{}", "42", "\xff\xfe"}) {
        SCOPED_TRACE(text);
        game_test::LogCapture log;
        write_save(text);
        g.state["money"] = 777.0;
        EXPECT_FALSE(g.load_game());
        // The state in memory is left as it was.
        EXPECT_DOUBLE_EQ(g.get_num({"money"}), 777.0);
        EXPECT_EQ(read(dir.user() / "save.json.bad"), text);
        EXPECT_TRUE(g.has_save());  // the menu may still offer to continue
    }
    // The next save replaces the damaged file; the copy stays.
    g.save_game();
    EXPECT_TRUE(Json::parse(read(save())).is_object());
    EXPECT_EQ(read(dir.user() / "save.json.bad"), "\xff\xfe");
}

TEST_F(Persistence, AFailedWriteKeepsTheOldSaveIsLoggedAndToldOnce) {
    write_save(R"({"money": 12})");
    // A folder where the temporary file must go makes the write fail.
    fs::create_directory(dir.user() / "save.json.tmp");
    g.state["money"] = 99.0;
    game_test::LogCapture log;
    EXPECT_FALSE(g.save_game());
    EXPECT_FALSE(g.save_game());
    EXPECT_EQ(read(save()), R"({"money": 12})");
    EXPECT_TRUE(log.has("cannot write " + save().string()));
    EXPECT_TRUE(log.has("the game was not saved"));
    // Two failures, one word to the player.
    std::vector<std::string> told = g.take_notices();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Игра не сохранилась", 0), 0u) << told[0];

    // The state was kept: the next save that can write, writes it.
    fs::remove(dir.user() / "save.json.tmp");
    EXPECT_TRUE(g.save_game());
    EXPECT_DOUBLE_EQ(game::num_at(Json::parse(read(save())), {"money"}), 99.0);
    // Once saving works again, a new failure is news again.
    fs::create_directory(dir.user() / "save.json.tmp");
    EXPECT_FALSE(g.save_game());
    EXPECT_EQ(g.take_notices().size(), 1u);
}

// A save that exists but cannot be kept aside must survive the run: the
// fresh game in memory is never written over it.
void expect_left_alone(Game& g, const fs::path& save, const std::string& why) {
    SCOPED_TRACE(why);
    game_test::LogCapture log;
    g.state["money"] = 777.0;
    EXPECT_FALSE(g.load_game());
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 777.0);
    std::vector<std::string> told = g.take_notices();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Сохранение не читается", 0), 0u) << told[0];
    EXPECT_FALSE(g.save_game());
    EXPECT_TRUE(log.has("nothing is saved in this run"));
    EXPECT_TRUE(fs::exists(fs::symlink_status(save)));
    EXPECT_FALSE(fs::exists(fs::path(save.string() + ".tmp")));
}

TEST_F(Persistence, ASaveThatCannotBeKeptAsideIsNeverSavedOver) {
    // A read that fails midway, whoever runs the test (chmod does not stop
    // root): the process's own memory file gives an I/O error at offset 0.
    fs::create_symlink("/proc/self/mem", save());
    expect_left_alone(g, save(), "the file cannot be read");
    fs::remove(save());

    // A damaged save whose bad copy cannot be written.
    write_save("{\"money\": 5");
    fs::create_directory(dir.user() / "save.json.bad.tmp");
    expect_left_alone(g, save(), "the bad copy cannot be written");
    EXPECT_EQ(read(save()), "{\"money\": 5");

    // Starting a new game on purpose deletes the file, and saving works again.
    g.delete_save();
    EXPECT_TRUE(g.save_game());
}

TEST_F(Persistence, ASaveWithoutReadPermissionIsNeverSavedOver) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, for whom chmod 000 does not stop reads; "
                        "ASaveThatCannotBeKeptAsideIsNeverSavedOver covers the same path";
    write_save(R"({"money": 5})");
    fs::permissions(save(), fs::perms::none);
    expect_left_alone(g, save(), "chmod 000");
    fs::permissions(save(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(read(save()), R"({"money": 5})");
}

TEST_F(Persistence, DeleteSaveRemovesTheFileAndResets) {
    g.state["money"] = 500.0;
    g.save_game();
    g.delete_save();
    EXPECT_FALSE(g.has_save());
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 25.0);
    g.delete_save();  // nothing to remove is fine
    EXPECT_FALSE(g.load_game());
}

TEST_F(Persistence, LoadJsonReportsFilesThatCannotBeOpened) {
    game_test::LogCapture log;
    fs::path missing = dir.user() / "nope.json";
    EXPECT_EQ(Game::load_json(missing), Json::object());
    EXPECT_TRUE(log.has("cannot open " + missing.string()));
    ASSERT_TRUE(eng::write_text_atomic(dir.user() / "bad.json", "{oops"));
    EXPECT_TRUE(Game::load_json(dir.user() / "bad.json").is_null());
}

}  // namespace
