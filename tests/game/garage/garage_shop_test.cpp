// Buying, renting, taking out and the refusals of the garage's shop tabs.
#include <gtest/gtest.h>

#include "game/core/game.h"
#include "garage_fixture.h"

namespace game::test {
namespace {

using Garage = GarageScene;

// Sets money, rank and belongings in the game state, opens a garage tab and buys, rents or mends
// through its buttons, then checks the purse, the ownership and the texts shown. Some tests call
// _act or _rent directly, to prove that the refusal lies in the action itself and not just in a
// disabled button. The open tab and the choice made in each tab are static and outlive a screen,
// so open() without an item comes back to the last choice. Where a test changes the state under an
// open garage and then reads its texts, it opens the tab again first.
TEST_F(Garage, RentingTheScooterWithTwentyCoins) {
    build();
    Game& g = Game::get();
    // Enough for the rent of 18 but not for the price of 300, so one button is live while the
    // other is disabled. The rent leaves 2.
    g.state["money"] = 20.0;
    open("vehicle", "scooter");
    EXPECT_EQ(tile_texts("scooter"), (std::vector<std::string>{"Электросамокат", "300"}));
    EXPECT_TRUE(tile_has_coin("scooter"));
    EXPECT_EQ(garage()->action()->text(), "Купить — 300");
    EXPECT_TRUE(garage()->action()->is_disabled());
    ASSERT_TRUE(extra_enabled("Аренда на день — 18"));

    button("Аренда на день — 18")->pressed.emit();
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 2.0);
    EXPECT_TRUE(g.get_bool({"rented_today"}));
    EXPECT_EQ(world->current_vehicle(), "scooter");
    ASSERT_NE(garage(), nullptr);
    // The garage was reopened after the rent, but the old one must not stay below it on the stack.
    EXPECT_EQ(opened("garage"), 1);
    // The fresh screen remembers the scooter and shows the new state.
    EXPECT_EQ(tile_texts("scooter"), (std::vector<std::string>{"Электросамокат", "сейчас"}));
    EXPECT_EQ(garage()->action()->text(), "Ты на нём");
    EXPECT_TRUE(garage()->action()->is_disabled());
    // Looked up again, as the button pressed above belonged to the earlier screen. After a rent
    // the offer stays in view but disabled; for an owned scooter it is gone altogether.
    ASSERT_NE(button("Аренда на день — 18"), nullptr);
    EXPECT_FALSE(extra_enabled("Аренда на день — 18"));
    EXPECT_TRUE(label_shown("2"));
    // Forced again, the day's rent is not taken twice.
    g.state["money"] = 40.0;
    // 40 would cover another 18, so it is the rent already taken today that refuses, not the
    // purse.
    garage()->_rent();
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 40.0);
}

TEST_F(Garage, RentWithoutMoneyChangesNothing) {
    build();
    Game& g = Game::get();
    // One coin short of the rent. The direct call passes by the button, so the action has to check
    // the money itself.
    g.state["money"] = 17.0;
    open("vehicle", "scooter");
    garage()->_rent();
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 17.0);
    EXPECT_FALSE(g.get_bool({"rented_today"}));
    EXPECT_EQ(world->current_vehicle(), "bicycle");
}

TEST_F(Garage, RankGateIsToldAfterTheDescription) {
    build();
    Game& g = Game::get();
    // More than the price of 520, so the rank alone holds the purchase back.
    g.state["money"] = 600.0;
    open("vehicle", "ebike");
    EXPECT_EQ(garage()->action()->text(), "Купить — 520");
    EXPECT_TRUE(garage()->action()->is_disabled());
    EXPECT_TRUE(garage()->desc_label()->text().ends_with(".  Нужно звание «Курьер»."))
        << garage()->desc_label()->text();
    // Even forced, a refused purchase changes nothing.
    garage()->_act();
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 600.0);
    EXPECT_FALSE(g.get_bool({"owned", "ebike"}));

    g.state["xp"] = 80;
    // No item is named: the e-bike is still the remembered choice, and the reopened screen reads
    // the new rank.
    open("vehicle");
    EXPECT_FALSE(garage()->action()->is_disabled());
    EXPECT_EQ(garage()->desc_label()->text().find("Нужно"), std::string::npos);
}

TEST_F(Garage, BuyingAVehicleThenTakingItOut) {
    build();
    Game& g = Game::get();
    g.state["money"] = 400.0;
    open("vehicle", "scooter");
    garage()->action()->pressed.emit();
    EXPECT_TRUE(g.get_bool({"owned", "scooter"}));
    // 400 - 300 = 100. Buying does not change vehicles: the bicycle stays the current one until
    // "Взять" is pressed.
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 100.0);
    EXPECT_TRUE(toasted("Электросамокат теперь твой! Возьми его во вкладке «Транспорт»."));
    // Owned, not yet taken: "свой", "Взять", no rent, its charge told.
    EXPECT_EQ(tile_texts("scooter"), (std::vector<std::string>{"Электросамокат", "свой"}));
    EXPECT_EQ(tile_texts("bicycle"), (std::vector<std::string>{"Велосипед", "сейчас"}));
    EXPECT_EQ(garage()->action()->text(), "Взять");
    EXPECT_EQ(button("Аренда на день — 18"), nullptr);
    EXPECT_TRUE(garage()->desc_label()->text().ends_with("  Заряд: 100%."));

    // A charge with a fraction, to check that the text gives whole percents: 64.4 reads as 64.
    g.set_charge("scooter", 64.4);
    open("vehicle");
    EXPECT_TRUE(garage()->desc_label()->text().ends_with("  Заряд: 64%."));
    garage()->action()->pressed.emit();
    EXPECT_EQ(world->current_vehicle(), "scooter");
    EXPECT_EQ(g.get_str({"vehicle"}), "scooter");
    EXPECT_EQ(garage()->action()->text(), "Ты на нём");
    // The current vehicle's charge is the live battery, not the stored one.
    world->battery = 31.0;
    open("vehicle");
    EXPECT_TRUE(garage()->desc_label()->text().ends_with("  Заряд: 31%."));
    EXPECT_EQ(tile_texts("bicycle"), (std::vector<std::string>{"Велосипед", "свой"}));
}

TEST_F(Garage, UpgradesShowTheirLevelsAndNeedAnElectricVehicle) {
    build();
    Game& g = Game::get();
    // Plenty for any step taken here, so the first refusal can come only from having no electric
    // vehicle.
    g.state["money"] = 1000.0;
    open("upgrades", "battery");
    EXPECT_TRUE(garage()->action()->is_disabled());
    EXPECT_TRUE(garage()->desc_label()->text().ends_with("  Нужен электротранспорт."));

    g.state["owned"]["scooter"] = true;
    open("upgrades");
    // Gives the colours of a tile's level marks in order. The prefix search may also find longer
    // names, so the exact name is checked again; the number of marks is the highest level, two for
    // the battery and one for the tyres.
    auto pips = [&](const std::string& id) {
        std::vector<eng::Color> out;
        for (auto* p : eng::find_by_prefix(*garage()->tile(id), "Pip"))
            if (auto* pc = dynamic_cast<eng::PanelContainer*>(p); pc && p->name() == "Pip")
                out.push_back(pc->get_style("panel")->bg);
        return out;
    };
    // Has to stop the test on failure, since the marks are read by index below.
    ASSERT_EQ(pips("battery").size(), 2u);
    EXPECT_EQ(pips("tires").size(), 1u);
    EXPECT_EQ(pips("battery")[0], GarageScreen::PIP_GREY);
    EXPECT_EQ(garage()->action()->text(), "Купить — 120");
    garage()->action()->pressed.emit();
    EXPECT_EQ(g.upgrade_level("battery"), 1);
    // One level bought colours the first mark and leaves the second grey, and the tile goes on
    // showing the price of the next level.
    EXPECT_EQ(pips("battery")[0], GarageScreen::GREEN);
    EXPECT_EQ(pips("battery")[1], GarageScreen::PIP_GREY);
    EXPECT_EQ(tile_texts("battery"), (std::vector<std::string>{"Батарея+", "120"}));
    garage()->action()->pressed.emit();
    EXPECT_EQ(tile_texts("battery"), (std::vector<std::string>{"Батарея+", "макс."}));
    EXPECT_EQ(garage()->action()->text(), "Максимум");
    EXPECT_TRUE(garage()->action()->is_disabled());
}

TEST_F(Garage, GearOwnedSaysSo) {
    build();
    Game& g = Game::get();
    g.state["money"] = 10.0;
    open("gear", "raincoat");
    EXPECT_EQ(garage()->action()->text(), "Купить — 45");
    EXPECT_TRUE(garage()->action()->is_disabled());
    // Given directly instead of bought, so with 10 coins the button is now disabled because the
    // coat is owned, no longer because of its price of 45.
    g.state["gear"]["raincoat"] = true;
    open("gear");
    EXPECT_EQ(tile_texts("raincoat"), (std::vector<std::string>{"Дождевик", "есть"}));
    EXPECT_EQ(garage()->action()->text(), "Уже есть");
    EXPECT_TRUE(garage()->action()->is_disabled());
}

TEST_F(Garage, MendingAFlatCostsTenAndNeedsThem) {
    build();
    Game& g = Game::get();
    bool flat = true;
    // Both hooks share the local flag: one reports the flat and the other clears it, so the flag
    // shows whether the repair was really carried out.
    world->screens->flat_tyre = [&flat] { return flat; };
    world->screens->fix_flat = [&flat] { flat = false; };
    g.state["money"] = 9.0;
    open("vehicle", "bicycle");
    ASSERT_NE(button("Заклеить прокол — 10"), nullptr);
    // One coin short: the press is sent all the same, and neither the tyre nor the purse may
    // change.
    button("Заклеить прокол — 10")->pressed.emit();
    EXPECT_TRUE(flat);
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 9.0);
    g.state["money"] = 15.0;
    // Now 15 - 10 = 5. The tyre is whole, so the offer disappears as well.
    button("Заклеить прокол — 10")->pressed.emit();
    EXPECT_FALSE(flat);
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 5.0);
    EXPECT_EQ(button("Заклеить прокол — 10"), nullptr);
}

TEST_F(Garage, TabsSplitTheirTilesAndRememberTheirChoice) {
    build();
    struct Split {
        const char* tab;
        size_t left, right;
    };
    // Left and right together make 5 vehicles, 8 upgrades, 9 pieces of gear and 18 looks. A new
    // item in a tab changes these numbers.
    for (Split s : {Split{"vehicle", 3, 2}, {"upgrades", 4, 4}, {"gear", 5, 4}, {"look", 10, 8}}) {
        open(s.tab);
        // Counts a button only if the garage knows it as the tile of that name, so other buttons
        // in the column are left out.
        auto count = [&](const char* side) {
            size_t n = 0;
            for (eng::Button* b :
                 eng::find_all_of_type<eng::Button>(*garage()->find_child(side, false)))
                n += garage()->tile(b->name()) == b;
            return n;
        };
        EXPECT_EQ(count("LeftTiles"), s.left) << s.tab;
        EXPECT_EQ(count("RightTiles"), s.right) << s.tab;
    }
    open("vehicle", "moped");
    button("Экипировка")->pressed.emit();
    EXPECT_EQ(GarageScreen::tab, "gear");
    // Changing tabs must not pile a second garage on the first.
    EXPECT_EQ(opened("garage"), 1);
    // No gear has been chosen in this test, so the raincoat is the tab's default.
    EXPECT_EQ(garage()->name_label()->text(), "Дождевик");
    // Closed and opened again with no tab: the tab and its choice come back.
    button("✕")->pressed.emit();
    EXPECT_EQ(opened("garage"), 0);
    open("vehicle");
    EXPECT_EQ(garage()->name_label()->text(), "Электромопед");
    world->screens->open_garage("upgrades");
    world->screens->close_all();
    // With no tab given, the static one decides, and it was last set to the upgrades.
    world->screens->open_garage();
    EXPECT_EQ(GarageScreen::tab, "upgrades");
    // The selected tile carries the sun-yellow border.
    EXPECT_EQ(garage()->tile("battery")->get_style("normal")->border_color, UiKit::SUN);
    EXPECT_EQ(garage()->tile("motor")->get_style("normal")->border_color, GarageScreen::TEAL_D);
}

}  // namespace
}  // namespace game::test
