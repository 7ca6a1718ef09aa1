// Every text on the play scene's screens as the player meets them in the
// generated Old Town — the HUD, the phone's four pages, the way from the
// counter to the customer, the day's end, the shops, the bag and the pause
// menu — and every prompt and toast on the way, read by the checks of
// text_checks.h, with a keyboard and with touch controls.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/node_search.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ui/garage_screen.h"
#include "game/ui/hud_lines.h"
#include "tests/game/texts/text_checks.h"
#include "tests/game/world/world_scene.h"

namespace game::test {
namespace {

class ScreenTexts : public WorldScene {
  protected:
    // Reads every label and button on the scene now (each text once).
    void read_scene() {
        for (eng::Label* l : eng::find_all_of_type<eng::Label>(*world))
            if (l->is_visible_in_tree()) read(l->text());
        for (eng::Button* b : eng::find_all_of_type<eng::Button>(*world))
            if (b->is_visible_in_tree()) read(b->text());
    }
    void read(const std::string& text) {
        if (!seen.insert(text).second) return;
        for (const std::string& fault : misreadings(text, touch))
            ADD_FAILURE() << fault;
    }
    void open(const std::function<void()>& screen) {
        screen();
        run(0.3);
        read_scene();
        world->screens->close_all();
        run(TICK);
    }

    void read_everything() {
        build();
        Game& g = Game::get();
        g.state["tutorial"] = 9;  // past the tutorial: offers arrive
        g.state["money"] = 2222.0;
        g.state["rating"] = 4.256;
        g.state["chapter"] = 2;
        run(1.0);
        read_scene();
        Screens& s = *world->screens;

        OrderPtr offered = new_order(false);
        OrderPtr carried = new_order();
        ASSERT_TRUE(offered && carried);
        // One more offer, from a regular with a manner to warn of.
        OrderPtr regular = new_order(false);
        ASSERT_TRUE(regular);
        regular->customer.id = "baba_tonya";
        regular->customer.name = "Антонина Павловна";
        regular->customer.trait = "capricious";
        for (const char* tab : {"orders", "active", "map", "profile"})
            open([&] { s.open_phone(tab); });

        // Along every interaction point: what the HUD would say there.
        for (const Interaction& point : world->interactables)
            if (point.label) {
                const std::string label = point.label();
                if (!label.empty()) read(hud_prompt(Focus{point.kind, label, {}}, touch));
            }
        g.dict("upgrades")["lock"] = 1;
        stand_off(2.0f);
        run(TICK);
        EXPECT_TRUE(world->focus && world->focus->kind == "vehicle");
        if (world->focus) read(hud_prompt(*world->focus, touch));

        carried->cook_left = 20.0;
        carried->state = OrderState::Waiting;
        open([&] { s.open_wait(carried); });
        world->orders->pickup(carried);
        carried->floor = 3;
        for (const char* trait : {"", "capricious", "no_call", "leave_at_door"}) {
            carried->customer.trait = trait;
            open([&] { s.open_door(carried, carried->door); });
        }
        open([&] { s.open_stairs(carried); });
        open([&] { s.open_lift(carried); });
        open([&] { s._customer(carried); });
        open([&] { s._deliver(carried, "polite"); });

        open([&] { s.open_kiosk(); });
        open([&] { s.open_cafe(); });
        g.state["items"]["snack"] = 2;
        g.state["items"]["powerbank"] = 1;
        open([&] { s.quick_item(); });
        for (const char* tab : {"vehicle", "upgrades", "gear", "look"})
            open([&] { s.open_garage(tab); });
        // The lock's description names its key.
        GarageScreen::selected["upgrades"] = "lock";
        open([&] { s.open_garage("upgrades"); });
        GarageScreen::selected.clear();
        open([&] { s.open_pause(); });
        open([&] { s.open_controls(); });
        open([&] { s.open_summary(); });
        open([&] { s.open_blocked(); });
        open([&] { s.open_ending(); });

        for (const std::string& t : toasts)
            read(t);
        for (const std::string& t : banners)
            read(t);
        EXPECT_GT(seen.size(), 150u) << "the screens were not all there to read";
    }

    bool touch = false;
    std::set<std::string> seen;
};

TEST_F(ScreenTexts, ReadRightWithAKeyboard) {
    read_everything();
}

TEST_F(ScreenTexts, ReadRightWithTouchControlsAndNameNoKey) {
    touch = true;
    Game::get().settings.touch = "on";
    read_everything();
}

}  // namespace
}  // namespace game::test
