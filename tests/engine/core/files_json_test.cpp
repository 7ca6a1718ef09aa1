/*
 * Checks file writing, data folder lookup, JSON reading and the random generator through their
 * results on real files and literal inputs. Tests that need files work in a temporary folder that
 * a guard object removes when the test ends. The log sink is shared by the whole process, so a
 * test that provokes errors swaps in its own sink and puts the old one back before it finishes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace fs = std::filesystem;

namespace {

// The folder is named by process id, so only one of these may be alive at a time: a second would
// wipe the first one's files. Clearing before creating removes what an interrupted run with the
// same id left behind.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("hop_core_test_" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

TEST(Files, AtomicWriteReplacesWholeAndLeavesOldFileOnFailure) {
    TempDir dir;
    fs::path f = dir.path / "save.json";
    ASSERT_TRUE(eng::write_text_atomic(f, "first"));
    ASSERT_TRUE(eng::write_text_atomic(f, "second, longer"));
    EXPECT_EQ(eng::read_text(f).value(), "second, longer");
    // No temporary sibling may remain after a successful write.
    EXPECT_FALSE(fs::exists(dir.path / "save.json.tmp"));

    // A folder where the file should go cannot be replaced: the write fails
    // and reports it instead of claiming success.
    auto quiet = eng::set_log_sink([](eng::LogLevel, std::string_view) {});
    fs::create_directories(dir.path / "blocked");
    EXPECT_FALSE(eng::write_text_atomic(dir.path / "blocked", "x"));
    // Missing parent folders are not created by the write; the caller has to make them.
    EXPECT_FALSE(eng::write_text_atomic(dir.path / "no_such_dir" / "f", "x"));
    // set_log_sink returns the sink it replaces, which is how the earlier one gets restored here.
    eng::set_log_sink(std::move(quiet));
    EXPECT_EQ(eng::read_text(f).value(), "second, longer");
}

TEST(Files, DataPathsStayInsideTheDataFolder) {
    eng::set_data_dir("/data");
    EXPECT_EQ(eng::data_path("assets/levels/old_town_layout.json").value(),
              fs::path("/data/levels/old_town_layout.json"));
    EXPECT_EQ(eng::data_path("res://assets/ui/title.jpg").value(), fs::path("/data/ui/title.jpg"));
    EXPECT_EQ(eng::data_path("props/bench.gltf").value(), fs::path("/data/props/bench.gltf"));
    // Refused are the empty path, absolute paths, paths that climb out even after first going
    // down, as "a/../../b" does, and the bare folder name with no file behind it.
    for (const char* bad :
         {"", "/etc/passwd", "assets/../../etc/passwd", "../x", "a/../../b", "assets"})
        EXPECT_FALSE(eng::data_path(bad).has_value()) << bad;
}

// The data folder is found the same way from the build tree, an install
// and a bare copy of the program; the override always wins.
TEST(Files, DataFolderFoundBesideTheProgramThenThroughXdgDirs) {
    TempDir dir;
    // Only the data folders are created. The program paths in the hints never exist on disk, so
    // the lookup has to work from the path alone: "prefix/bin" leads to "prefix/share", and
    // "build/game" to "build/assets".
    const fs::path prefix = dir.path / "prefix", tree = dir.path / "build";
    const fs::path shared = dir.path / "xdg" / "hop-courier", built = dir.path / "built";
    for (const fs::path& p : {prefix / "share" / "hop-courier", tree / "assets", shared, built})
        fs::create_directories(p);
    // The first entry does not exist and the second is not absolute. Finding the third shows that
    // both are passed over without ending the search.
    const std::string xdg =
        (dir.path / "none").string() + ":relative:" + (dir.path / "xdg").string();
    struct Case {
        const char* what;
        eng::DataDirHints hints;
        fs::path expected;
    };
    // The built-in folder exists and is given in every case, so it would win wherever an earlier
    // step failed to match. This checks the order of the steps as well as each step.
    const Case cases[] = {
        {"override wins even when missing",
         {.env_dir = "/nowhere", .exe = prefix / "bin" / "hop-courier", .built_in = built},
         "/nowhere"},
        {"installed",
         {.exe = prefix / "bin" / "hop-courier", .xdg_dirs = xdg, .built_in = built},
         prefix / "share" / "hop-courier"},
        {"build tree",
         {.exe = tree / "game" / "courier", .xdg_dirs = xdg, .built_in = built},
         tree / "assets"},
        {"bare copy, XDG folders in order",
         {.exe = dir.path / "copy" / "bin" / "hop-courier", .xdg_dirs = xdg, .built_in = built},
         shared},
        {"nothing found",
         {.exe = dir.path / "copy" / "bin" / "hop-courier",
          .xdg_dirs = (dir.path / "none").string(),
          .built_in = built},
         built},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::locate_data_dir(c.hints), c.expected) << c.what;
}

TEST(Json, TypedReadsFallBackAndConvertReals) {
    auto j =
        eng::parse_json(R"({"n": 3.0, "i": 7, "f": 2.75, "s": "x", "b": true, "o": {}, "a": []})");
    ASSERT_TRUE(j);
    EXPECT_EQ(eng::json_int(*j, "n"), 3);
    // Reals are cut to integers, not rounded: 2.75 gives 2.
    EXPECT_EQ(eng::json_int(*j, "f"), 2);
    // A value of the wrong type counts as missing and gives the fallback, and text is not parsed
    // as a number. The next reads hold the same rule for a number read as text or as a boolean.
    EXPECT_EQ(eng::json_int(*j, "s", -1), -1);
    EXPECT_DOUBLE_EQ(eng::json_num(*j, "i"), 7.0);
    EXPECT_DOUBLE_EQ(eng::json_num(*j, "missing", 4.5), 4.5);
    EXPECT_EQ(eng::json_str(*j, "n", "def"), "def");
    EXPECT_TRUE(eng::json_bool(*j, "b"));
    EXPECT_FALSE(eng::json_bool(*j, "i"));
    EXPECT_NE(eng::json_obj(*j, "o"), nullptr);
    EXPECT_EQ(eng::json_obj(*j, "a"), nullptr);
    EXPECT_EQ(eng::json_int(eng::Json::array(), "n", 9), 9);  // not an object at all
}

TEST(Json, BrokenTextAndMissingFilesGiveNothingWithALogLine) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it must be replaced before this test
    // returns.
    auto old = eng::set_log_sink([&](eng::LogLevel, std::string_view m) { lines.emplace_back(m); });
    // The second argument only names the source in the log line; no file of that name is read.
    EXPECT_FALSE(eng::parse_json("{\"a\": ", "broken.json"));
    EXPECT_FALSE(eng::load_json_file("/nonexistent/dir/file.json"));
    eng::set_log_sink(std::move(old));
    // Exactly one line per failure, so neither call may report the same error twice.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("broken.json"), std::string::npos);
    EXPECT_EQ(lines[1], "cannot open /nonexistent/dir/file.json");
}

TEST(Json, NestingPastTheLimitIsRefusedWithoutBuildingIt) {
    // arrays(3) gives "[[[]]]" and objects(2) gives {"k": {"k": 1}}. The plain 1 in the middle
    // adds no level, so in both n is the depth.
    auto arrays = [](int n) { return std::string(size_t(n), '[') + std::string(size_t(n), ']'); };
    auto objects = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += "{\"k\": ";
        return s + "1" + std::string(size_t(n), '}');
    };
    // The limit itself is still accepted; one level more is refused.
    const int max = eng::MAX_JSON_DEPTH;
    struct Case {
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {arrays(max), true},
        {arrays(max + 1), false},
        {objects(max), true},
        {objects(max + 1), false},
        // Deep enough to overflow the stack of a recursive copy or dump.
        {"{\"a\": " + arrays(200000) + ", \"b\": 2}", false},
        // Brackets inside a text are not nesting.
        {"[\"" + std::string(5000, '[') + "\"]", true},
    };
    for (const Case& c : cases) {
        std::string why;
        auto j = eng::try_parse_json(c.text, &why);
        // Only the first 40 characters are printed on failure, since one of the texts is over
        // 400000 long.
        EXPECT_EQ(j.has_value(), c.ok) << c.text.substr(0, 40);
        if (!c.ok) {
            // The number is spelled out in the message, so a change of MAX_JSON_DEPTH needs a
            // change here too.
            EXPECT_EQ(why, "nested deeper than 64 levels") << c.text.substr(0, 40);
        }
    }
    // The deepest accepted value must also survive being written out again, unchanged.
    EXPECT_EQ(eng::try_parse_json(arrays(max))->dump(), arrays(max));
}

TEST(Json, KeepsInsertionOrder) {
    eng::Json j = eng::Json::object();
    // The keys are added against alphabetical order, so an object that sorts its keys would fail
    // here.
    j["zeta"] = 1;
    j["alpha"] = 2;
    EXPECT_EQ(j.dump(), R"({"zeta":1,"alpha":2})");
}

TEST(Rng, SameSeedSameStreamAndRangesHold) {
    eng::Rng a(1234 + 3), b(1234 + 3), c(77);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double x = a.randf();
        EXPECT_EQ(x, b.randf());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        if (x != c.randf()) differs = true;
        int64_t k = a.randi_range(-2, 2);
        // The result is not needed, but the draw is: a has just made the same one, and without it
        // the two streams would be out of step at the next comparison.
        b.randi_range(-2, 2);
        EXPECT_GE(k, -2);
        EXPECT_LE(k, 2);
    }
    EXPECT_TRUE(differs);
    eng::Rng w(5);
    // With no positive weight there is nothing to choose, which is reported as -1 and not as index
    // 0.
    EXPECT_EQ(w.weighted({0, 0, 0}), -1);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(w.weighted({0, 3, 0}), 1);
}

}  // namespace
