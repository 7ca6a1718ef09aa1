// Arriving in the food quarter: its welcome banner on the first visit only,
// and the market's fishmonger quest that the quarter gives first.
#include <gtest/gtest.h>

#include "game/ui/hud.h"
#include "game/ui/hud_banner.h"
#include "gastro_scene.h"

namespace game::test {
namespace {

using Quarter = GastroScene;

TEST_F(Quarter, TheWelcomeBannerGreetsTheFirstVisitOnly) {
    Game::get().state["gastro_seen"] = false;
    Game::get().state["quests"]["market_fish"] = "done";  // no quest banner over it
    build();
    const HudBanner* shown = world->hud->banner_panel();
    ASSERT_TRUE(shown->is_visible());
    EXPECT_EQ(shown->title(), "Гастроквартал и Большой парк");
    EXPECT_EQ(shown->text(),
              "Крытый рынок, пельмени, рамен и блины, а за дорогой — парк с прудом. В парк на "
              "моторе нельзя: паркуйся у ворот!");
    EXPECT_TRUE(Game::get().get_bool({"gastro_seen"}));

    // The next scene of the quarter (another trip, the next day) is quiet.
    build();
    EXPECT_FALSE(world->hud->banner_panel()->is_visible());
}

TEST_F(Quarter, ChefLevsFishIsTheQuartersFirstQuest) {
    build();
    OrderPtr fish = quest_offer("market_fish");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->rest_name, "Крытый рынок, рыбный ряд шефа Льва");
    EXPECT_EQ(fish->item.name, "Судак на льду");
    EXPECT_EQ(fish->item.kind, "frozen");
    EXPECT_EQ(fish->customer.name, "Ольга Марковна");
    EXPECT_EQ(fish->floor, 4);
    EXPECT_EQ(quest_offer("park_picnic"), nullptr) << "one quest at a time";
}

}  // namespace
}  // namespace game::test
