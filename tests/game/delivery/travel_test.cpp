// Leaving the Old Town over its bridge: the trip happens only to a district
// that loads, and only then are the orders given up and the save moved on.
#include <gtest/gtest.h>

#include "delivery_scene.h"
#include "game/core/game.h"
#include "game/orders/orders.h"
#include "tests/game/support/data_mirror.h"

namespace game::test {
namespace {

using Travel = DeliveryScene;

TEST_F(Travel, TheBridgeLeadsOnlyToADistrictThatLoads) {
    struct Case {
        const char* city;
        bool goes;
    };
    // The city is taken away, or is the Old Town's files under its name:
    // neither depends on which districts the game ships.
    for (Case c : {Case{"missing", false}, Case{"loads", true}}) {
        SCOPED_TRACE(c.city);
        game_test::DataMirror data(eng::data_dir(), user.root() / c.city);
        if (c.goes)
            data.alias_district("city", "old_town");
        else
            data.drop_district("city");
        data.use();
        Game& g = Game::get();
        g = Game();
        g.startup({});
        g.state["district"] = "old_town";
        g.state["unlocked"]["city"] = true;
        g.state["upgrades"]["rack"] = 1;
        ASSERT_TRUE(g.save_game());
        build();
        int reloads = 0;
        g.reload_main_scene = [&reloads] { ++reloads; };
        accept("pizza", "naberezhnaya_17");
        accept("pizza", "naberezhnaya_19");

        const Interaction* bridge = nullptr;
        for (const Interaction& p : world->interactables)
            if (p.kind == "exit" && p.label().rfind("Каменный мост", 0) == 0) bridge = &p;
        ASSERT_NE(bridge, nullptr);
        stand_at(bridge->pos);
        ASSERT_TRUE(world->focus && world->focus->kind == "exit");
        press("interact");
        if (c.goes) {
            ASSERT_EQ(top(), "dialog");
            ASSERT_TRUE(click("Поехать"));
        } else {
            // Refused before the question about the orders is asked, and the
            // dialog's own way there is refused the same.
            EXPECT_EQ(top(), "");
            world->travel_to("city");
        }
        EXPECT_EQ(toasted("Район «Сити» не загрузился — поездка отменяется."), !c.goes);
        EXPECT_EQ(world->orders->active.size(), c.goes ? 0u : 2u);
        EXPECT_EQ(reloads, c.goes ? 1 : 0);
        EXPECT_EQ(world->started, !c.goes);
        EXPECT_EQ(g.district(), c.goes ? "city" : "old_town");
        auto saved = SaveFile().read();
        ASSERT_TRUE(saved);
        EXPECT_EQ(str_at(*saved, {"district"}), c.goes ? "city" : "old_town");
        EXPECT_EQ(saved->contains("arrive_from"), c.goes);
        tree.set_scene(nullptr);
        toasts.clear();
    }
}

}  // namespace
}  // namespace game::test
