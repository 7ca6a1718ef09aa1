// Consistency of the rules tables: the lookups by id depend on it.
#include "game/core/tables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The field is passed as a pointer to member, so one helper serves tables with different row
// types. The set holds views into the table's own text, not copies.
template <class Table, class Field>
bool ids_unique(const Table& t, Field f) {
    std::set<std::string_view> seen;
    for (const auto& row : t)
        if (!seen.insert(row.*f).second) return false;
    return true;
}

TEST(Tables, IdsAreUniqueAndLookupsFindThem) {
    EXPECT_TRUE(ids_unique(game::DISTRICTS, &game::DistrictInfo::id));
    EXPECT_TRUE(ids_unique(game::VEH, &game::VehKind::kind));
    EXPECT_TRUE(ids_unique(game::SHOP, &game::ShopItem::id));
    EXPECT_TRUE(ids_unique(game::KEEPSAKES, &game::Keepsake::quest));
    // An unknown id gives a null pointer, so these two lines rely on the ids being in the table.
    EXPECT_EQ(game::find_shop("rack")->price, 110);
    EXPECT_EQ(game::find_shop("battery")->max, 2);
    EXPECT_EQ(game::find_shop("nothing"), nullptr);
    EXPECT_EQ(game::find_keepsake("critic"), nullptr);
}

TEST(Tables, EveryVehicleButTheBicycleIsSoldAndElectric) {
    for (const auto& v : game::VEH) {
        const game::ShopItem* item = game::find_shop(v.kind);
        // Checked both ways: each other vehicle must be on sale, and the bicycle must not be.
        EXPECT_EQ(item != nullptr, v.kind != "bicycle") << v.kind;
        if (item) {
            EXPECT_EQ(item->kind, game::ShopKind::Vehicle);
        }
        EXPECT_EQ(v.drain > 0.0, v.kind != "bicycle");
        EXPECT_EQ(v.seat.has_value(), v.kind == "ecar");
    }
    EXPECT_EQ(game::veh_rank("moped"), 2);
    EXPECT_EQ(game::veh_rank("scooter"), 0);
}

TEST(Tables, RanksRiseAndTheGoldBagIsLast) {
    // Starts at 1 to compare each rank with the one before. Equal thresholds fail too, since two
    // ranks would then begin at the same experience.
    for (size_t i = 1; i < game::RANKS.size(); ++i) {
        EXPECT_GT(game::RANKS[i].xp, game::RANKS[i - 1].xp);
        EXPECT_GT(game::RANKS[i].tip_mult, game::RANKS[i - 1].tip_mult);
    }
    EXPECT_EQ(game::BAGS.back(), game::BAG_GOLD);
    // The first jacket is the colour a new state starts with, and C_TURQ must match it.
    EXPECT_EQ(game::JACKETS.front(), "#22b8b0");
    EXPECT_EQ(game::C_TURQ, game::rgb_hex(0x22b8b0));
    // Channels are scaled from 0-255 to 0-1: 0x22 is 34, and 34 / 255 is about 0.133.
    EXPECT_FLOAT_EQ(game::C_TURQ.r, 0x22 / 255.0f);
}

}  // namespace
