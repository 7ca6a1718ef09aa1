// The fresh state and the typed reads other code relies on.
#include "game/core/state.h"

#include <gtest/gtest.h>

namespace {

using game::Json;

TEST(State, NewStateHasExactlyTheStartingKeysInOrder) {
    Json s = game::new_state();
    // Collected into a vector, not a set, so that the comparison also fails when the keys merely
    // change order.
    std::vector<std::string> keys;
    for (const auto& [k, v] : s.items())
        keys.push_back(k);
    const std::vector<std::string> expected = {
        "version", "money",     "rating",       "votes",  "day",       "chapter",    "tutorial",
        "owned",   "vehicle",   "rented_today", "charge", "snow_days", "upgrades",   "gear",
        "helmet",  "items",     "look",         "quests", "district",  "unlocked",   "pass",
        "dream",   "progress",  "ending_seen",  "stats",  "daily",     "seen_hints", "best_streak",
        "xp",      "keepsakes", "weekly",       "week"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(s["version"], "0.4.7");
    // The number types matter as well as the values: money and tips are real from the start, while
    // the delivery count is an integer.
    EXPECT_TRUE(s["money"].is_number_float());
    EXPECT_EQ(s["owned"], Json::parse(R"({"bicycle":true,"scooter":false,"ebike":false,)"
                                      R"("moped":false,"ecar":false})"));
    EXPECT_EQ(s["items"]["snack"], 1);
    EXPECT_EQ(s["look"]["jacket"], "#22b8b0");
    EXPECT_FALSE(s["look"].contains("bag"));
    EXPECT_EQ(s["week"], -1);
    EXPECT_TRUE(s["stats"]["tips"].is_number_float());
    EXPECT_TRUE(s["stats"]["delivered"].is_number_integer());
}

TEST(State, TypedReadsConvertAndFallBack) {
    Json s = Json::parse(R"({"day": 3.0, "xp": 12.9, "money": 7, "name": 5, "ok": "yes",
                             "stats": {"delivered": 4.0}, "list": [1], "huge": 1e300})");
    // A whole number stored as a real reads back exactly, and a fraction is cut, not rounded: 12.9
    // gives 12. 1e300 fits no integer type, and converting it directly would be undefined, so the
    // read stops at STATE_INT_LIMIT.
    EXPECT_EQ(game::int_at(s, {"day"}), 3);
    EXPECT_EQ(game::int_at(s, {"xp"}), 12);
    EXPECT_DOUBLE_EQ(game::num_at(s, {"money"}), 7.0);
    EXPECT_EQ(game::int_at(s, {"stats", "delivered"}), 4);
    EXPECT_EQ(game::int_at(s, {"huge"}), game::STATE_INT_LIMIT);
    // Missing keys, wrong types and paths through non-objects give the default.
    EXPECT_EQ(game::str_at(s, {"name"}, "anon"), "anon");
    // Text is not taken for a boolean, so "yes" gives the default passed in, as it does when read
    // as an integer below.
    EXPECT_TRUE(game::bool_at(s, {"ok"}, true));
    EXPECT_EQ(game::int_at(s, {"ok"}, 9), 9);
    EXPECT_EQ(game::int_at(s, {"list", "x"}, 2), 2);
    EXPECT_EQ(game::int_at(s, {"stats", "late"}, -1), -1);
    EXPECT_DOUBLE_EQ(game::num_at(s, {"nothing", "deeper"}, 1.5), 1.5);
}

TEST(State, WritableContainersReplaceWhatIsNotOne) {
    Json s = Json::parse(R"({"charge": 5, "keepsakes": {"a": 1}, "gear": {"raincoat": true}})");
    // The number under charge gives way to an object and the object under keepsakes to a list,
    // losing their old contents. gear already is an object, so its raincoat stays and the size
    // becomes 2. A missing key is created.
    game::dict_at(s, "charge")["scooter"] = 50.0;
    game::list_at(s, "keepsakes").push_back("cake");
    game::dict_at(s, "gear")["soft_bag"] = true;
    game::dict_at(s, "brand_new")["x"] = 1;
    EXPECT_EQ(s["charge"], Json::parse(R"({"scooter": 50.0})"));
    EXPECT_EQ(s["keepsakes"], Json::parse(R"(["cake"])"));
    EXPECT_EQ(s["gear"].size(), 2u);
    EXPECT_EQ(s["brand_new"]["x"], 1);
}

TEST(State, MigrationGivesExperienceAndKeepsakes) {
    Json s = game::new_state();
    // A fresh state already has experience, so the key is removed to look like a save from before
    // it existed.
    s.erase("xp");
    s["stats"]["delivered"] = 10;
    // office_lunch is only offered, so it brings neither experience nor a keepsake. no_lift is
    // finished but already on the list, so it must not be added twice.
    s["quests"] = {
        {"cake", "done"}, {"office_lunch", "offered"}, {"critic", "done"}, {"no_lift", "done"}};
    s["keepsakes"] = {"no_lift"};
    game::migrate_without_xp(s);
    // 10 deliveries × 14 + 3 finished quests × 40; the critic gives no keepsake.
    EXPECT_EQ(s["xp"], 260);
    EXPECT_EQ(s["keepsakes"], Json::parse(R"(["no_lift", "cake"])"));
}

}  // namespace
