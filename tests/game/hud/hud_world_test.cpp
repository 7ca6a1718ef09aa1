// The HUD in the play scene of the Old Town: relayed messages, the prompt,
// the cards' signature tick, the objective, the meters and the touch
// layout, the panels kept as pictures, with fake orders standing in for the
// real ones.
#include <gtest/gtest.h>

#include "engine/ui/canvas_cache.h"
#include "engine/ui/ui_layer.h"
#include "engine/ui/ui_system.h"
#include "game/city/day_night.h"
#include "game/ui/hud.h"
#include "game/ui/hud_banner.h"
#include "game/ui/hud_meters.h"
#include "game/ui/toast_list.h"
#include "game/world/gps.h"
#include "hud_orders.h"
#include "tests/game/world/world_scene.h"

namespace game::test {
namespace {

// Builds the play scene and feeds its HUD from the orders field. The feed reads the field anew at
// each call, so a test changes orders in place and then lets frames run. The scene owns the HUD;
// build_hud() has to come before any use of the hud pointer.
class HudWorld : public WorldScene {
  protected:
    void build_hud() {
        build();
        ASSERT_TRUE(world->ui && world->hud);
        hud = world->hud;
        hud->feeds.orders = [this] { return orders; };
    }
    // Top-left corner of a control in the layer's logical space.
    static glm::vec2 corner(const eng::Control* c) { return c->layer_transform().apply({0, 0}); }

    // The title of the i-th card from the top.
    std::string card_title(size_t i) const {
        // Relies on the title being the first label found in a card. A card without a label gives
        // an empty text, which fails the comparison instead of crashing.
        auto* title = hud->cards()->child(i)->find_child_of_type<eng::Label>();
        return title ? title->text() : std::string();
    }

    Hud* hud = nullptr;
    std::vector<HudOrder> orders;
};

TEST_F(HudWorld, TheInterfaceLayerRunsThroughThePauseAndRelaysReachTheHud) {
    build_hud();
    EXPECT_EQ(world->ui->z(), 10);
    EXPECT_EQ(world->ui->process_mode(), eng::ProcessMode::Always);
    EXPECT_EQ(hud->parent(), world->ui);
    world->toast("Скоро конец смены", 3.0f);
    world->banner("Предупреждение", "Рейтинг ниже 3,0!");
    EXPECT_EQ(hud->toasts()->texts(), std::vector<std::string>{"Скоро конец смены"});
    EXPECT_TRUE(hud->banner_panel()->is_visible());
    EXPECT_EQ(hud->banner_panel()->title(), "Предупреждение");
    // Paused, the HUD still counts down.
    tree.set_paused(true);
    // The toast needs 3.0 s plus its 0.4 s fade, so it is gone by 3.5 s. The banner lasts about
    // 4.5 s and is gone at 4.6 s, after the second run.
    run(3.5);
    EXPECT_EQ(hud->toasts()->count(), 0u);
    run(1.1);
    EXPECT_FALSE(hud->banner_panel()->is_visible());
}

TEST_F(HudWorld, WalletClockAndMetersFollowTheGame) {
    Game::get().state["money"] = 123.6;
    Game::get().state["rating"] = 2.94;
    Game::get().state["day"] = 3;
    build_hud();
    bool flat = true;
    // The HUD keeps this address and reads it in later frames, so flat must outlive them. Flipping
    // it below changes the speed line one tick later.
    hud->feeds.flat = &flat;
    run(TICK);
    // The money is rounded, 123.6 to 124, and the rating is shown to one place with a decimal
    // comma, 2.94 as 2,9.
    EXPECT_EQ(hud->money_label()->text(), "124");
    EXPECT_EQ(hud->rating_label()->text(), "2,9");
    EXPECT_EQ(hud->rating_label()->get_color("font_color"), UiKit::CORAL);
    EXPECT_EQ(hud->clock_label()->text(), "День 3 · " + world->daynight->clock_text());
    // On the bicycle there is no battery to show.
    EXPECT_FALSE(hud->meters()->battery_shown());
    EXPECT_TRUE(hud->meters()->speed_label()->text().ends_with("км/ч  · прокол!"));
    flat = false;
    run(TICK);
    EXPECT_TRUE(hud->meters()->speed_label()->text().ends_with("км/ч"));
}

TEST_F(HudWorld, AnElectricVehicleShowsItsBattery) {
    Game::get().state["owned"]["ebike"] = true;
    Game::get().state["vehicle"] = "ebike";
    build_hud();
    world->battery = 40.0;
    run(TICK);
    EXPECT_TRUE(hud->meters()->battery_shown());
    EXPECT_NEAR(hud->meters()->battery_bar()->value(), 0.4, 0.01);
}

TEST_F(HudWorld, ThePromptShowsTheFocusButNotWhileAScreenIsOpen) {
    build_hud();
    run(TICK);
    // The courier starts beside the parked bicycle.
    ASSERT_TRUE(world->focus && world->focus->kind == "vehicle");
    EXPECT_TRUE(hud->prompt_panel()->is_visible());
    EXPECT_EQ(hud->prompt_label()->text(), "Нажми F — " + world->focus->text);

    glm::vec3 me = world->player->global_position();
    // The counter stands on the courier's own spot and takes the focus from the bicycle. The kind
    // of the focus picks the key: F for the vehicle, E for the counter.
    world->interactables = {
        Interaction{me, 2.4f, "counter", [] { return std::string("Забрать заказ"); }, {}}};
    run(TICK);
    EXPECT_EQ(hud->prompt_label()->text(), "Нажми E — Забрать заказ");
    bool phone_open = true;
    // This feed hides only the panel. The world keeps its focus, so closing the phone brings the
    // prompt back on the next frame.
    hud->feeds.ui_free = [&] { return !phone_open; };
    run(TICK);
    EXPECT_TRUE(world->focus.has_value());
    EXPECT_FALSE(hud->prompt_panel()->is_visible());
    phone_open = false;
    run(TICK);
    EXPECT_TRUE(hud->prompt_panel()->is_visible());
}

TEST_F(HudWorld, CardsAreRebuiltOnlyWhenTheirSignatureMoves) {
    build_hud();
    orders = {carried(1, "Пицца", "hot", 90), at_kitchen(2, "Торт", "waiting", 20.0)};
    run(0.3);
    ASSERT_EQ(hud->cards()->child_count(), 2u);
    EXPECT_EQ(hud->card_builds(), 1);
    // Stacked upward: the first order is the lowest card.
    EXPECT_EQ(card_title(1), "Пицца · в сумке");
    EXPECT_EQ(card_title(0), "Торт · готовится");
    orders[0].condition = 89.0;  // the same 4-point step
    // 90 and 89 both lie in step 22 of the signature, and the time left is not part of it, so even
    // an overdue order rebuilds nothing. The cooking time below does: 20.0 to 18.9 moves its whole
    // seconds from 20 to 18.
    orders[0].time_left = -5.0;
    run(1.0);
    EXPECT_EQ(hud->card_builds(), 1);
    orders[1].cook_left = 18.9;  // a cooking second passes
    run(0.3);
    EXPECT_EQ(hud->card_builds(), 2);
    // Told of a change, the HUD looks on the next frame, not at its tick.
    run(0.05);
    orders.pop_back();
    hud->refresh_orders();
    run(TICK);
    EXPECT_EQ(hud->card_builds(), 3);
    EXPECT_EQ(hud->cards()->child_count(), 1u);
}

// The nearest control from `c` up whose drawing is kept as a picture.
const eng::CanvasCache* kept_picture(const eng::Control* c) {
    // The search starts at the control itself. Nodes that are no controls or keep no picture are
    // passed over, and null means that nothing up to the root keeps one.
    for (const eng::Node* n = c; n; n = n->parent())
        if (auto* k = dynamic_cast<const eng::Control*>(n); k && k->draw_cache())
            return k->draw_cache();
    return nullptr;
}

TEST_F(HudWorld, ItsPanelsAreRedrawnOnlyWhenWhatTheyShowChanges) {
    auto* ui = tree.root()->add<eng::UiSystem>();
    ui->set_viewport_size({1280, 720});
    build_hud();
    bool flat = false;
    hud->feeds.flat = &flat;
    auto frame = [&] {
        run(TICK);
        eng::DrawList list;
        ui->build(list);
    };
    frame();
    const eng::CanvasCache* wallet = kept_picture(hud->money_label());
    const eng::CanvasCache* meters = kept_picture(hud->meters()->speed_label());
    const eng::CanvasCache* map = hud->minimap()->draw_cache();
    ASSERT_TRUE(wallet && meters && map);
    // The wallet and the meters need pictures of their own, or their counts could not be told
    // apart. The counts are read after a first frame, so the initial drawing is not taken for a
    // change.
    ASSERT_NE(wallet, meters);
    const int w = wallet->redraws(), m = meters->redraws(), p = map->redraws();
    // The speed line and the map move over pictures that stay.
    flat = true;
    stand_off(6.0f);
    frame();
    frame();
    EXPECT_TRUE(hud->meters()->speed_label()->text().ends_with("прокол!"));
    EXPECT_EQ(meters->redraws(), m);
    EXPECT_EQ(map->redraws(), p);
    EXPECT_EQ(wallet->redraws(), w);
    // New money redraws the wallet once.
    Game::get().state["money"] = 500.0;
    // The second frame checks that the redraw is not repeated while the sum stays at 500: the
    // count rises by one, not two.
    frame();
    frame();
    EXPECT_EQ(hud->money_label()->text(), "500");
    EXPECT_EQ(wallet->redraws(), w + 1);
    EXPECT_EQ(meters->redraws(), m);
}

TEST_F(HudWorld, TheObjectiveFollowsTheGpsOrderOrTheStory) {
    build_hud();
    hud->feeds.objective = [] { return std::string("Найди Михалыча у фонтана"); };
    run(TICK);
    EXPECT_EQ(hud->objective_label()->text(), "Найди Михалыча у фонтана");

    glm::vec3 me = world->player->global_position();
    // The target names its order by id 7, and the time and floor come from the entry in orders
    // with that id. Such a target takes over from the story's line, although feeds.objective is
    // still set.
    world->gps->sources = {[me] {
        return std::optional<GuideTarget>(GuideTarget{.pos = me + glm::vec3(30, 0, 0),
                                                      .label = "ул. Лесная, 5",
                                                      .kind = "door",
                                                      .order = order_with_id(7)});
    }};
    orders = {with_time(carried(7, "Пицца", "hot"), 75.4, 3)};
    world->refresh_gps();
    run(TICK);
    EXPECT_EQ(hud->objective_label()->text(), "» ул. Лесная, 5 · осталось 1:15 · этаж 3");
    // A negative time reads as lateness, so -75 s gives 1:15 late, just as 75.4 s was cut to 1:15
    // left. The line follows after one tick, without refresh_orders().
    orders[0].time_left = -75.0;
    run(TICK);
    EXPECT_EQ(hud->objective_label()->text(), "» ул. Лесная, 5 · опоздание 1:15 · этаж 3");
}

TEST_F(HudWorld, TouchControlsMoveTheMetersAndCardsUnderTheWallet) {
    for (bool touch : {false, true}) {
        // Written before the scene is built, so that the HUD starts with it. Each pass drops its
        // scene at the end, and the next build_hud() replaces the hud pointer that this leaves
        // stale.
        Game::get().settings.touch = touch ? "on" : "off";
        build_hud();
        orders = {carried(1, "Пицца", "hot")};
        run(0.3);
        world->ui->set_viewport({1600.0f, 900.0f});
        // The corners come from the laid-out transforms, so the layout has to be brought up to
        // date after the viewport changes.
        world->ui->update_layout();
        EXPECT_EQ(hud->touch_layout(), touch);
        glm::vec2 meters = corner(hud->meters()), cards = corner(hud->cards());
        if (touch) {
            EXPECT_LT(meters.y, 300.0f);
            EXPECT_GT(cards.y, meters.y);
            EXPECT_LT(cards.x, 100.0f);
        } else {
            EXPECT_GT(meters.y, 600.0f);
            EXPECT_GT(cards.x, 1200.0f);
        }
        tree.set_scene(nullptr);
    }
}

}  // namespace
}  // namespace game::test
