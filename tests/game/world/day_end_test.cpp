// The end of a day: the summary's figures, the block's clean start, and
// leaving for the menu on the next day.
#include <gtest/gtest.h>

#include "engine/scene/node_search.h"
#include "engine/ui/button.h"
#include "game/orders/delivery_result.h"
#include "game/ui/screens.h"
#include "world_scene.h"

namespace game::test {
namespace {

using DayEnd = WorldScene;

// Matches the whole caption exactly and gives the first hit or null, so the tests depend on the
// wording of the button texts.
eng::Button* button_named(eng::Node& root, const std::string& text) {
    for (eng::Button* b : eng::find_all_of_type<eng::Button>(root))
        if (b->text() == text) return b;
    return nullptr;
}

TEST(DayTotals, CancellationsCountInNoFigure) {
    auto result = [](double pay, double tip, int stars, double total) {
        DeliveryResult r;
        r.pay = pay;
        r.tip = tip;
        r.stars = stars;
        r.total = total;
        return r;
    };
    std::vector<DeliveryResult> log = {result(18, 2, 5, 20), result(15.5, 0, 4, 15.5),
                                       result(25, 5, 5, 30), result(0, 0, 0, 0)};
    // The last entry, all zeros, is the cancellation. The others give 20 + 15.5 + 30 = 65.5
    // earned, 2 + 0 + 5 = 7 in tips and two ratings of five stars.
    DayTotals t = day_totals(log);
    EXPECT_EQ(t.delivered, 3);
    EXPECT_DOUBLE_EQ(t.earned, 65.5);
    EXPECT_DOUBLE_EQ(t.tips, 7.0);
    EXPECT_EQ(t.five_star, 2);
}

TEST_F(DayEnd, TheBlockRestoresTheRatingBeforeTheSummary) {
    build();
    Game::get().state["rating"] = 2.3;
    // The rating was written straight into the state, so it takes this tick for the block to open.
    run(TICK);
    ASSERT_EQ(world->screens->top_name(), "blocked");
    // Searches the top screen alone, so a button with the same text lower in the stack cannot be
    // picked.
    eng::Button* rest = button_named(*world->screens->stack.back().node, "Отдохнуть до завтра");
    ASSERT_NE(rest, nullptr);
    rest->pressed.emit();
    // No tick runs after the press, so the new rating, the votes and the summary must all be in
    // place when emit returns.
    EXPECT_DOUBLE_EQ(Game::get().get_num({"rating"}), 3.2);
    EXPECT_EQ(Game::get().get_int({"votes"}), 5);
    EXPECT_EQ(world->screens->top_name(), "summary");
    EXPECT_EQ(opened("blocked"), 0);
    EXPECT_TRUE(tree.is_paused());
}

TEST_F(DayEnd, LeavingForTheMenuSavesTheNextDay) {
    build();
    int reloads = 0;
    // A counter takes the place of the real reload, so the test can go on and inspect the state.
    Game::get().reload_main_scene = [&reloads] { ++reloads; };
    world->screens->open_summary();
    eng::Button* menu = button_named(*world->screens->stack.back().node, "Выйти в меню");
    ASSERT_NE(menu, nullptr);
    menu->pressed.emit();
    EXPECT_FALSE(tree.is_paused());
    EXPECT_EQ(Game::get().get_int({"day"}), 2);
    EXPECT_FALSE(Game::get().go_play);
    // Exactly one, so a press that asked for the reload twice would fail.
    EXPECT_EQ(reloads, 1);
}

}  // namespace
}  // namespace game::test
