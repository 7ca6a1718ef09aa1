// The rules: ranks, rating, money, charge and the shop.
#include <gtest/gtest.h>

#include "game/core/game.h"
#include "temp_dirs.h"

namespace {

using game::Game;

// Purchases save, so every test here writes into its own folder.
class Rules : public ::testing::Test {
  protected:
    // dir comes before g because members are built in order: the user folder is already redirected
    // when the Game is constructed, and it is removed only after the Game is gone.
    game_test::TempUserDir dir;
    Game g;
};

TEST_F(Rules, RankThresholds) {
    struct Case {
        long long xp;
        int rank;
    };
    // Thresholds are inclusive, so they are probed from both sides: 79 is still rank 0 and 80 is
    // rank 1. Experience past the last threshold stays at rank 5, and a negative amount reads as
    // rank 0.
    for (Case c : {Case{0, 0},
                   {79, 0},
                   {80, 1},
                   {219, 1},
                   {220, 2},
                   {449, 2},
                   {450, 3},
                   {800, 4},
                   {1299, 4},
                   {1300, 5},
                   {100000, 5},
                   {-50, 0}}) {
        g.state["xp"] = c.xp;
        EXPECT_EQ(g.rank(), c.rank) << c.xp;
    }
    // A state without the key counts as zero experience.
    g.state.erase("xp");
    EXPECT_EQ(g.rank(), 0);
    g.state["xp"] = 220.0;  // whole number read back from a file as a real
    EXPECT_EQ(g.rank(), 2);
}

TEST_F(Rules, AddXpReportsOnlyPromotions) {
    struct Case {
        long long from, add;
        int result;
    };
    // The result is the new rank when it rises and -1 when it does not. 70 + 20 = 90 crosses 80
    // and gives 1; 0 + 1300 skips several ranks and reports just the final 5; 80 + 100 = 180 stays
    // inside rank 1 and gives -1. At the top rank there is nothing left to reach, so 1300 + 1000
    // gives -1 too.
    for (Case c : {Case{70, 20, 1},
                   {0, 1300, 5},
                   {0, 79, -1},
                   {80, 100, -1},
                   {0, 500, 3},
                   {1300, 1000, -1}}) {
        g.state["xp"] = c.from;
        EXPECT_EQ(g.add_xp(c.add), c.result) << c.from << " + " << c.add;
        EXPECT_EQ(g.get_int({"xp"}), c.from + c.add);
    }
    // The missing key starts from zero, so 80 is enough for the first promotion.
    g.state.erase("xp");
    EXPECT_EQ(g.add_xp(80), 1);
}

TEST_F(Rules, RankProgressTitleAndTips) {
    // Rank 1 runs from 80 to 220, so 150 is halfway: (150 - 80) / (220 - 80) = 0.5.
    g.state["xp"] = 150;
    EXPECT_DOUBLE_EQ(g.rank_progress(), 0.5);
    EXPECT_EQ(g.rank_title(), "Курьер");
    // With an argument the title is that rank's, whatever the current experience.
    EXPECT_EQ(g.rank_title(3), "Профи");
    EXPECT_DOUBLE_EQ(g.tip_rank_mult(), 1.04);
    g.state["xp"] = 0;
    EXPECT_DOUBLE_EQ(g.rank_progress(), 0.0);
    EXPECT_EQ(g.rank_title(), "Новичок");
    // The last rank has no next threshold to measure against, so progress reads as full.
    g.state["xp"] = 5000;
    EXPECT_DOUBLE_EQ(g.rank_progress(), 1.0);
    EXPECT_DOUBLE_EQ(g.tip_rank_mult(), 1.2);
}

TEST_F(Rules, RatingIsARunningMeanThenAMovingAverage) {
    // A fresh state behaves as if five votes of 4.0 were already in: (4.0 * 5 + 5.0) / 6 = 25 / 6.
    g.add_rating(5.0);
    EXPECT_NEAR(g.get_num({"rating"}), 25.0 / 6.0, 1e-9);
    EXPECT_EQ(g.get_int({"votes"}), 6);

    // The next 13 ratings (14 in all) still average with the growing count.
    double sum = 4.0 * 5 + 5.0;
    // One rating is already in, so after pass i the count is 5 + i + 1. The last pass, i = 13,
    // brings it to 19; the next rating makes 20, where the divisor stops growing.
    for (int i = 1; i < 14; ++i) {
        double s = (i % 3) + 2.0;
        sum += s;
        g.add_rating(s);
        EXPECT_NEAR(g.get_num({"rating"}), sum / (5 + i + 1), 1e-9) << i;
    }
    // From the 15th on, each rating moves it by a twentieth of the gap.
    for (double s : {1.0, 5.0, 3.0}) {
        // From 4.0, for example, a rating of 1.0 would move the mean by -3 / 20, to 3.85.
        double before = g.get_num({"rating"});
        g.add_rating(s);
        EXPECT_NEAR(g.get_num({"rating"}), before + (s - before) / 20.0, 1e-9);
    }
}

TEST_F(Rules, RatingStaysWithinOneAndFive) {
    // The stored mean is what gets clamped. If the scores were merely clamped to 1 on the way in,
    // the mean would creep towards 1.0 and still be short of it after 50 steps, and the exact
    // comparison would fail.
    for (int i = 0; i < 50; ++i)
        g.add_rating(-10.0);
    EXPECT_DOUBLE_EQ(g.get_num({"rating"}), 1.0);
    for (int i = 0; i < 50; ++i)
        g.add_rating(10.0);
    EXPECT_DOUBLE_EQ(g.get_num({"rating"}), 5.0);
    g.state["votes"] = -7;  // a doctored save must not divide by zero
    // The bad count is treated as no votes at all, so this rating becomes the first one and
    // replaces the old 5.0 entirely.
    g.add_rating(3.0);
    EXPECT_DOUBLE_EQ(g.get_num({"rating"}), 3.0);
}

TEST_F(Rules, MoneyTextRoundsHalvesAwayFromZero) {
    struct Case {
        double amount;
        const char* text;
    };
    // 2.5 is the telling case: rounding halves to even would give 2, not 3.
    for (Case c : {Case{342.5, "343"},
                   {342.49, "342"},
                   {0.0, "0"},
                   {0.5, "1"},
                   {2.5, "3"},
                   {1234567.0, "1234567"}}) {
        EXPECT_EQ(g.money_text(c.amount), c.text) << c.amount;
    }
    g.state["money"] = 99.5;
    EXPECT_EQ(g.money_text(), "100");
    // A negative amount stands for the wallet, so this prints the same 99.5, rounded to 100.
    EXPECT_EQ(g.money_text(-3.0), "100");
}

TEST_F(Rules, EarnAndSpendKeepStatsAndTheWalletAboveZero) {
    g.state["money"] = 10.0;
    // The wallet stops at zero, but the statistic records the whole 25, not just the 10 that was
    // there.
    g.spend(25.0);
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 0.0);
    EXPECT_DOUBLE_EQ(g.get_num({"stats", "spent"}), 25.0);
    g.earn(12.5);
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 12.5);
    EXPECT_DOUBLE_EQ(g.get_num({"stats", "earned"}), 12.5);
    // A save whose stats were lost still counts from zero.
    g.state["stats"] = "broken";
    g.earn(1.0);
    EXPECT_DOUBLE_EQ(g.get_num({"stats", "earned"}), 1.0);
}

TEST_F(Rules, ChargeDefaultsToFullAndIsClamped) {
    EXPECT_DOUBLE_EQ(g.charge_of("scooter"), 100.0);
    g.set_charge("scooter", 130.0);
    EXPECT_DOUBLE_EQ(g.charge_of("scooter"), 100.0);
    g.set_charge("ebike", -4.0);
    EXPECT_DOUBLE_EQ(g.charge_of("ebike"), 0.0);
    // set_charge has to recreate the table when the state has lost it.
    g.state.erase("charge");
    g.set_charge("moped", 42.0);
    EXPECT_DOUBLE_EQ(g.charge_of("moped"), 42.0);
}

TEST_F(Rules, ItemsCountUpAndDown) {
    // The starting state holds one snack: the first use takes it, and the second is refused
    // instead of going below zero.
    EXPECT_EQ(g.item_count("snack"), 1);
    EXPECT_TRUE(g.use_item("snack"));
    EXPECT_FALSE(g.use_item("snack"));
    EXPECT_FALSE(g.use_item("nothing"));
    g.add_item("powerbank", 3);
    // Without a count one item is added, and an id the state has not seen gets its own entry.
    g.add_item("brand_new");
    EXPECT_EQ(g.item_count("powerbank"), 3);
    EXPECT_EQ(g.item_count("brand_new"), 1);
}

TEST_F(Rules, LookupsFallBackForUnknownIds) {
    EXPECT_EQ(g.district(), "old_town");
    // An unknown district reads as Old Town in both the id and the title, so a bad save still
    // leads to a district that exists.
    g.state["district"] = "atlantis";
    EXPECT_EQ(g.district(), "old_town");
    EXPECT_EQ(g.district_title(), "Старый город");
    g.state["district"] = "city";
    EXPECT_EQ(g.district_title(), "Деловой центр «Сити»");
    EXPECT_EQ(g.district_title("gastro"), "Гастроквартал и Большой парк");
    EXPECT_EQ(g.district_title("atlantis"), "Старый город");

    EXPECT_TRUE(g.unlocked("old_town"));
    EXPECT_FALSE(g.unlocked("city"));
    g.dict("unlocked")["city"] = true;
    EXPECT_TRUE(g.unlocked("city"));

    // A quest with no entry in the state and an id no quest has both read as locked.
    EXPECT_EQ(g.quest_state("cake"), "locked");
    EXPECT_EQ(g.quest_state("never_heard_of"), "locked");
    g.dict("quests")["cake"] = "done";
    EXPECT_EQ(g.quest_state("cake"), "done");

    // An unknown vehicle gives the bicycle's row, so a caller can use the result without checking
    // it.
    EXPECT_EQ(g.veh("rocket").kind, "bicycle");
    EXPECT_EQ(g.veh("ecar").mode, "car");
    for (const auto& v : game::VEH)
        EXPECT_EQ(g.is_electric(v.kind), v.kind != "bicycle") << v.kind;
}

TEST_F(Rules, RentedScooterCanBeUsedButIsNotOwned) {
    EXPECT_TRUE(g.can_use("bicycle"));
    EXPECT_FALSE(g.can_use("scooter"));
    // The rental opens the scooter alone and does not count as ownership, which the battery
    // upgrade depends on.
    g.state["rented_today"] = true;
    EXPECT_TRUE(g.can_use("scooter"));
    EXPECT_FALSE(g.can_use("ebike"));
    EXPECT_FALSE(g.owns_electric());
}

TEST_F(Rules, BatteryUpgradeNeedsAnOwnedElectricVehicle) {
    g.state["money"] = 1000.0;
    EXPECT_FALSE(g.can_buy("battery"));
    EXPECT_EQ(g.buy_block_reason("battery"), "Нужен электротранспорт.");
    g.state["rented_today"] = true;
    EXPECT_FALSE(g.can_buy("battery"));

    g.dict("owned")["scooter"] = true;
    // The price is 120 and having exactly that much is enough; 119 is one short.
    g.state["money"] = 120.0;
    EXPECT_TRUE(g.can_buy("battery"));
    EXPECT_EQ(g.buy_block_reason("battery"), "");
    g.state["money"] = 119.0;
    EXPECT_FALSE(g.can_buy("battery"));

    // Two levels at 120 each leave 1000 - 240 = 760. The second level is the maximum, so the third
    // purchase is refused and costs nothing.
    g.state["money"] = 1000.0;
    EXPECT_TRUE(g.buy("battery"));
    EXPECT_TRUE(g.buy("battery"));
    EXPECT_EQ(g.upgrade_level("battery"), 2);
    EXPECT_FALSE(g.can_buy("battery"));
    EXPECT_FALSE(g.buy("battery"));
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 760.0);
}

TEST_F(Rules, VehiclesWaitForTheirRank) {
    // Money for the vehicles is not the obstacle here, which leaves rank as the reason for each
    // refusal.
    g.state["money"] = 5000.0;
    EXPECT_FALSE(g.can_buy("ebike"));
    EXPECT_EQ(g.buy_block_reason("ebike"), "Нужно звание «Курьер».");
    EXPECT_EQ(g.buy_block_reason("ecar"), "Нужно звание «Профи».");
    EXPECT_TRUE(g.can_buy("scooter"));
    EXPECT_EQ(g.buy_block_reason("scooter"), "");

    g.state["xp"] = 80;
    EXPECT_TRUE(g.buy("ebike"));
    EXPECT_TRUE(g.get_bool({"owned", "ebike"}));
    // Once owned it cannot be bought again, though 4480 would pay for another at 520.
    EXPECT_FALSE(g.can_buy("ebike"));
    EXPECT_TRUE(g.owns_electric());
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 4480.0);
    // A purchase saves at once.
    EXPECT_TRUE(g.has_save());
}

TEST_F(Rules, BuyingAHelmetWearsItAndKeepsTheOld) {
    g.state["money"] = 500.0;
    EXPECT_TRUE(g.buy("helmet_bike"));
    EXPECT_EQ(g.get_str({"helmet"}), "helmet_bike");
    EXPECT_TRUE(g.buy("helmet_retro"));
    EXPECT_EQ(g.get_str({"helmet"}), "helmet_retro");
    EXPECT_TRUE(g.has_gear("helmet_bike"));
    EXPECT_TRUE(g.has_gear("helmet_retro"));
    EXPECT_FALSE(g.can_buy("helmet_bike"));
}

TEST_F(Rules, GearOnceConsumablesAlways) {
    g.state["money"] = 100.0;
    EXPECT_TRUE(g.buy("raincoat"));
    EXPECT_FALSE(g.buy("raincoat"));
    EXPECT_TRUE(g.buy("snack"));
    // The snack already in the starting state makes three. The bill is 45 for one raincoat and 2 *
    // 6 for the snacks, 57 in all.
    EXPECT_TRUE(g.buy("snack"));
    EXPECT_EQ(g.item_count("snack"), 3);
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 100.0 - 45.0 - 12.0);
    EXPECT_DOUBLE_EQ(g.get_num({"stats", "spent"}), 57.0);
}

TEST_F(Rules, AFailedPurchaseChangesNothing) {
    g.state["money"] = 5.0;
    // Comparing whole states catches a side effect anywhere, such as a changed statistic. A snack
    // costs 6, so 5 falls just short.
    game::Json before = g.state;
    EXPECT_FALSE(g.buy("snack"));
    EXPECT_FALSE(g.buy("not_in_the_shop"));
    EXPECT_EQ(g.state, before);
    EXPECT_FALSE(g.has_save());
}

}  // namespace
