#include "game/core/flag_help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

bool known(const std::string& name) {
    const auto& all = game::known_flags();
    return std::binary_search(all.begin(), all.end(), name);
}

TEST(FlagHelp, UnknownFlagsAreNamedWithTheNearestKnownOne) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {{"--play", "--frames", "3", "--district", "city"}, {}},
        {{"--frame", "30"}, {"unknown flag --frame ignored (did you mean --frames?)"}},
        {{"--bogus"}, {"unknown flag --bogus ignored"}},
        {{"--snwo", "--play"}, {"unknown flag --snwo ignored (did you mean --snow?)"}},
        {{"--menushot", "out", "--verticall"},
         {"unknown flag --verticall ignored (did you mean --vertical?)"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::unknown_flag_warnings(game::Flags::parse(c.args)), c.warnings) << c.args[0];
}

TEST(FlagHelp, FrameCountAndWindowSizeAreWholeNumbersAboveZero) {
    EXPECT_FALSE(game::frame_limit(game::Flags::parse({"--play"})));
    auto ok = game::frame_limit(game::Flags::parse({"--frames", "120"}));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->value, 120);
    EXPECT_TRUE(ok->error.empty());
    for (const char* bad : {"0", "-5", "1.5", "12abc", "99999999999999999999"}) {
        auto limit = game::frame_limit(game::Flags::parse({"--frames", bad}));
        ASSERT_TRUE(limit) << bad;
        EXPECT_NE(limit->error.find("--frames"), std::string::npos) << bad;
    }
    EXPECT_FALSE(game::frame_limit(game::Flags::parse({"--frames"}))->error.empty());
    // The window's size takes the same kind of number.
    auto wide = game::count_flag(game::Flags::parse({"--width", "1170"}), "width");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->value, 1170);
    auto bad = game::count_flag(game::Flags::parse({"--height", "tall"}), "height");
    ASSERT_TRUE(bad);
    EXPECT_NE(bad->error.find("--height"), std::string::npos);
}

// A flag the code reads but the help does not list would be warned about as
// unknown while it works: every name the game asks the flags for is listed.
TEST(FlagHelp, EveryFlagTheGameReadsIsInTheHelp) {
    const std::regex call(R"(flags(?:\(\))?\.(?:has|first|values|has_any)\(\{?([^)]*)\))");
    const std::regex name(R"re("([a-z0-9-]+)")re");
    std::vector<std::string> read;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(HOP_SOURCE_DIR) + "/game")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator c(s.begin(), s.end(), call), end; c != end; ++c) {
            const std::string args = (*c)[1];
            for (std::sregex_iterator n(args.begin(), args.end(), name); n != end; ++n)
                read.push_back((*n)[1]);
        }
    }
    ASSERT_FALSE(read.empty());
    for (const std::string& flag : read)
        EXPECT_TRUE(known(flag)) << "--" << flag;
}

}  // namespace
