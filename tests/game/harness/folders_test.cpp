// Where the harnesses keep their files: a user folder of their own for
// those that start fresh, and the player's own save left unwritten by the
// tour, which plays it.
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/input/input.h"
#include "game/core/app_info.h"
#include "game/core/flags.h"
#include "game/core/game.h"
#include "tests/game/core/temp_dirs.h"

namespace game::test {
namespace {

// Each row takes the real path from arguments to folder: the flags are parsed, harness_name turns
// them into a name, and init_folders sets the user folder from that name. The play and tour rows
// share the game's own folder.
TEST(HarnessFolders, EachFreshHarnessHasAUserFolderOfItsOwn) {
    game_test::TempUserDir user;
    const std::filesystem::path game_dir = user.root() / "hop-courier";
    const struct {
        std::vector<std::string> args;
        std::filesystem::path dir;
    } cases[] = {
        {{"--play"}, game_dir},
        {{"--autotest"}, game_dir / "harness" / "autotest"},
        {{"--soak", "--bisect"}, game_dir / "harness" / "soak"},
        {{"--trailer"}, game_dir / "harness" / "trailer"},
        {{"--menushot", "/tmp/shots"}, game_dir / "harness" / "menushot"},
        {{"--tour", "MARK_charger"}, game_dir},
    };
    // The user folder is process-wide, so each pass replaces the one set before it, and the folder
    // must also exist on disk afterwards.
    for (const auto& c : cases) {
        init_folders(harness_name(Flags::parse(c.args)));
        EXPECT_EQ(eng::user_dir(), c.dir) << c.args.front();
        EXPECT_TRUE(std::filesystem::is_directory(c.dir)) << c.args.front();
    }
    // Leaves no harness name behind for the tests that run next in this process.
    init_folders();
}

TEST(HarnessFolders, TheTourReadsThePlayersSaveAndWritesNothing) {
    game_test::TempUserDir user;
    Game& g = Game::get();
    g = Game();
    g.startup({"--play"});
    g.state["money"] = 321.0;
    g.save_game();
    g.save_settings();
    const auto save = eng::read_text(user.user() / "save.json");
    const auto settings = eng::read_text(user.user() / "settings.json");
    // Both files must exist here, or the closing comparisons could match one absent file with
    // another.
    ASSERT_TRUE(save && settings);

    // A new Game drops the 321 held in memory, so the tour can only get it from the file.
    g = Game();
    g.startup({"--tour"});
    EXPECT_EQ(g.get_num({"money"}), 321.0) << "the tour plays the real save";
    g.state["money"] = 0.0;
    g.settings.sfx = 0.1;
    g.save_game();
    g.save_settings();
    g.delete_save();
    EXPECT_EQ(eng::read_text(user.user() / "save.json"), save);
    EXPECT_EQ(eng::read_text(user.user() / "settings.json"), settings);
    // The singleton outlives this test, so the tour's flags and changed values are dropped here.
    g = Game();
}

TEST(HarnessInput, ClearingTheActionsFreesThePointer) {
    eng::Input& in = eng::Input::get();
    in.set_mouse_captured(true);
    in.clear();
    EXPECT_FALSE(in.is_mouse_captured());
}

}  // namespace
}  // namespace game::test
