#include "game/core/flags.h"

#include <gtest/gtest.h>

namespace {

using Values = std::map<std::string, std::vector<std::string>, std::less<>>;

TEST(Flags, ParseCases) {
    struct Case {
        std::vector<std::string> args;
        Values flags;
    };
    const std::vector<Case> cases = {
        {{"--play", "--district", "city", "--quality", "2"},
         {{"play", {}}, {"district", {"city"}}, {"quality", {"2"}}}},
        {{"stray", "words", "--snow"}, {{"snow", {}}}},
        {{"--menushot", "a", "b", "--tour"}, {{"menushot", {"a", "b"}}, {"tour", {}}}},
        {{"--district", "city", "--district", "gastro"}, {{"district", {"gastro"}}}},
        {{"--district", "city", "--district"}, {{"district", {}}}},
        {{"-x", "--", "v"}, {{"", {"v"}}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        game::Flags f = game::Flags::parse(c.args);
        EXPECT_EQ(f.all(), c.flags) << (c.args.empty() ? "" : c.args[0]);
    }
}

TEST(Flags, Queries) {
    game::Flags f = game::Flags::parse({"--play", "--district", "city", "berezki"});
    EXPECT_TRUE(f.has("play"));
    EXPECT_FALSE(f.has("pla"));
    EXPECT_EQ(f.first("district"), "city");
    EXPECT_EQ(f.first("play", "none"), "none");
    EXPECT_TRUE(f.values("absent").empty());
    EXPECT_TRUE(f.has_any({"tour", "play"}));
    EXPECT_FALSE(f.has_any({"tour", "soak"}));
    f.remove("play");
    EXPECT_FALSE(f.has("play"));
}

}  // namespace
