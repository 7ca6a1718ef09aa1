// The kiosk, the café and the bag menu on the play scene.
#include <gtest/gtest.h>

#include "engine/scene/node_search.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ui/screens.h"
#include "world_scene.h"

namespace game::test {
namespace {

// The tests set the wallet, the bag and the courier's stamina, open a shop or the bag menu, and
// press buttons by emitting their signal. The helpers look only at the topmost screen and need one
// to be open. After a purchase the tests compare both sides, the game state and what the screen or
// the toast says.
class Shops : public WorldScene {
  protected:
    eng::Button* button(const std::string& text) const {
        for (eng::Button* b :
             eng::find_all_of_type<eng::Button>(*world->screens->stack.back().node))
            if (b->text() == text) return b;
        return nullptr;
    }
    // Keeps the order in which the search finds the buttons, so a comparison with a list also
    // checks the order of the menu.
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (eng::Button* b :
             eng::find_all_of_type<eng::Button>(*world->screens->stack.back().node))
            out.push_back(b->text());
        return out;
    }
    bool label_shown(const std::string& text) const {
        for (eng::Label* l : eng::find_all_of_type<eng::Label>(*world->screens->stack.back().node))
            if (l->text() == text) return true;
        return false;
    }
};

TEST_F(Shops, TheKioskSellsWhatTheWalletAllowsAndReopensCurrent) {
    build();
    Game& g = Game::get();
    g.state["money"] = 6.0;
    int snacks = g.item_count("snack");
    world->screens->open_kiosk();
    // Rows in order: snack 6, energy drink 8, power bank 15, repair kit 12.
    std::vector<eng::Button*> prices;
    // Price buttons are known by their ending; those that start with the eating caption end the
    // same way and are left out, so one button per row remains.
    for (eng::Button* b : eng::find_all_of_type<eng::Button>(*world->screens->stack.back().node))
        if (b->text().ends_with(" мон.") && !b->text().starts_with("Съесть")) prices.push_back(b);
    ASSERT_EQ(prices.size(), 4u);
    // Six coins are exactly the price of the snack, which must be enough, and two short of the
    // energy drink.
    EXPECT_FALSE(prices[0]->is_disabled());
    EXPECT_TRUE(prices[1]->is_disabled());
    prices[0]->pressed.emit();
    EXPECT_EQ(g.item_count("snack"), snacks + 1);
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 0.0);
    ASSERT_EQ(world->screens->top_name(), "kiosk");
    // The kiosk with the new figures takes the place of the old one and is not stacked on top of
    // it.
    EXPECT_EQ(opened("kiosk"), 1);
    EXPECT_TRUE(label_shown("0 мон."));
    EXPECT_TRUE(label_shown("  в сумке: " + std::to_string(snacks + 1)));
}

TEST_F(Shops, CoffeeTopsStaminaAtAHundred) {
    build();
    Game::get().state["money"] = 10.0;
    // 80 + 50 would be 130, so the cap at 100 is put to use, while the toast still names the full
    // 50.
    world->player->stamina = 80.0;
    world->screens->open_cafe();
    button("Капучино (+50 сил) — 4 мон.")->pressed.emit();
    EXPECT_DOUBLE_EQ(world->player->stamina, 100.0);
    EXPECT_DOUBLE_EQ(Game::get().get_num({"money"}), 6.0);
    EXPECT_TRUE(world->screens->stack.empty());
    EXPECT_TRUE(toasted("Бодрость +50!"));
}

TEST_F(Shops, TheBagMenuListsWhatAppliesInOrderAndCallsTheMechanic) {
    build();
    Game& g = Game::get();
    // A count of zero must be treated like a missing item: the repair kit gets no line, and the
    // mechanic is offered in its place.
    g.state["items"] = {{"snack", 1}, {"energy_drink", 1}, {"powerbank", 1}, {"repair_kit", 0}};
    g.state["money"] = 30.0;
    bool flat = true;
    // Both hooks work on the local flag, so the test decides when there is a flat and sees when it
    // is mended.
    world->screens->flat_tyre = [&flat] { return flat; };
    world->screens->fix_flat = [&flat] { flat = false; };
    world->screens->quick_item();
    ASSERT_EQ(world->screens->top_name(), "dialog");
    std::vector<std::string> want = {"Перекус (1) — сытость", "Энергетик (1) — +60 сил",
                                     "Павербанк (1) — телефон 100%",
                                     "Вызвать мастера из мастерской — 25 мон.", "Отмена"};
    EXPECT_EQ(captions(), want) << "on the bicycle the bank charges only the phone";
    button("Вызвать мастера из мастерской — 25 мон.")->pressed.emit();
    // The 25 coins are taken at once, before the mechanic has done anything.
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 5.0);
    // The repair falls between 7.5 s and 8.5 s after the call.
    run(7.5);
    EXPECT_TRUE(flat);
    run(1.0);
    EXPECT_FALSE(flat);
    EXPECT_TRUE(toasted("Мастер заклеил прокол: «Шины бы получше купил, а?»"));

    // With a kit, the mechanic is not offered; with nothing, a toast.
    flat = true;
    g.state["items"] = {{"repair_kit", 1}};
    world->screens->quick_item();
    EXPECT_EQ(captions(), (std::vector<std::string>{"Ремкомплект — заклеить прокол", "Отмена"}));
    world->screens->close_all();
    // With no flat and no items nothing is left to list, so no dialog opens, not even one with
    // just the cancel button.
    flat = false;
    g.state["items"] = eng::Json::object();
    world->screens->quick_item();
    EXPECT_TRUE(world->screens->stack.empty());
    EXPECT_TRUE(toasted("В сумке нет полезных предметов. Загляни в ларёк."));
}

}  // namespace
}  // namespace game::test
