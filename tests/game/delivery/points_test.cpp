// The interaction points of the Old Town: which there are, where their
// reach ends, and what they say and do.
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <map>

#include "delivery_scene.h"
#include "engine/model/animation_player.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/models/chars.h"
#include "game/orders/orders.h"
#include "game/people/people.h"
#include "tests/game/support/data_mirror.h"

namespace game::test {
namespace {

using Points = DeliveryScene;

const Interaction* first_of(const World& w, const std::string& kind) {
    for (const Interaction& p : w.interactables)
        if (p.kind == kind) return &p;
    return nullptr;
}

TEST_F(Points, EveryKindIsListedInItsGroupOrder) {
    build();
    std::vector<std::string> groups;
    std::map<std::string, int> count;
    for (const Interaction& p : world->interactables) {
        if (groups.empty() || groups.back() != p.kind) groups.push_back(p.kind);
        ++count[p.kind];
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"counter", "door", "mentor", "exit", "dream",
                                                "charger", "garage", "kiosk", "cafe", "bench"}));
    const OrdersData& data = world->orders->data;
    EXPECT_EQ(count["counter"], int(data.restaurants.size()));
    EXPECT_EQ(count["door"], int(data.doors.size()));
    EXPECT_EQ(count["exit"], 3);
    EXPECT_EQ(count["bench"], int(Game::get().level.layout.markers_named("INT_bench").size()));
    // The own restaurant has a counter and a dream point at one place.
    const Interaction* dream = first_of(*world, "dream");
    ASSERT_NE(dream, nullptr);
    EXPECT_EQ(dream->pos, data.restaurant("dream")->pickup);
    // An exit reaches half its longer side and 2 m past it: 14 x 8 m.
    EXPECT_FLOAT_EQ(first_of(*world, "exit")->r, 9.0f);
}

TEST_F(Points, ADoorBeatsAFartherCounterAndNothingReachesFromBelow) {
    build();
    // An order carried to a door and one waiting at a counter, the two
    // points moved 4.3 m apart for the test.
    Game::get().state["upgrades"]["rack"] = 1;
    OrderPtr to_door = carried("naberezhnaya_17");
    accept("pizza", "naberezhnaya_19");
    Interaction* door = nullptr;
    Interaction* counter = nullptr;
    for (Interaction& p : world->interactables) {
        if (p.kind == "door" && p.label() == "Доставить: Набережная, 17") door = &p;
        if (p.kind == "counter" && !p.label().empty()) counter = &p;
    }
    ASSERT_TRUE(door && counter);
    counter->pos = door->pos + glm::vec3(4.3f, 0.0f, 0.0f);
    run(1.0);
    stand_at(door->pos, {2.0f, 0.0f, 0.0f});  // 2.0 m from the door, 2.3 m from the counter
    ASSERT_TRUE(world->focus);
    EXPECT_EQ(world->focus->kind, "door");
    stand_at(door->pos, {2.3f, 0.0f, 0.0f});  // out of the door's reach, 2.0 m from the counter
    ASSERT_TRUE(world->focus);
    EXPECT_EQ(world->focus->kind, "counter");
    // 3 m below the point: out of reach, however close.
    door->pos.y += 3.0f;
    counter->pos = door->pos + glm::vec3(30.0f, 0.0f, 0.0f);
    stand_at(door->pos - glm::vec3(0.0f, 3.0f, 0.0f), {0.5f, 0.0f, 0.0f});
    EXPECT_FALSE(world->focus && world->focus->kind == "door");
    (void)to_door;
}

TEST_F(Points, PromptsFollowWhatCanBeDoneThere) {
    build();
    const Interaction* counter = first_of(*world, "counter");  // the pizzeria
    EXPECT_EQ(counter->label(), "") << "no order of it";
    OrderPtr order = accept("pizza", "naberezhnaya_17");
    EXPECT_EQ(counter->label(), "Забрать заказ: Пиццерия «Часовщик»");
    world->orders->pickup(order);
    EXPECT_EQ(counter->label(), "");
    for (const Interaction& p : world->interactables) {
        if (p.kind != "door") continue;
        bool own = p.pos == door("naberezhnaya_17").pos;
        EXPECT_EQ(p.label(), own ? "Доставить: Набережная, 17" : "") << p.pos.x << "," << p.pos.z;
    }

    // Exits: the road to the business centre opens in chapter 3, the others in 4.
    std::map<std::string, std::string> exits;
    for (const Interaction& p : world->interactables)
        if (p.kind == "exit") exits[p.label()] = "";
    EXPECT_TRUE(exits.count("Каменный мост: закрыто, ремонт (откроется в главе 3)"));
    EXPECT_TRUE(exits.count("Восточный конец проспекта: закрыто, ремонт (откроется в главе 4)"));
    EXPECT_TRUE(exits.count("Западный конец проспекта: закрыто, ремонт (откроется в главе 4)"));
    first_of(*world, "exit")->cb();
    EXPECT_TRUE(toasted("Дорога закрыта на ремонт. Михалыч позвонит, когда откроют."));
    EXPECT_TRUE(world->screens->free());

    // The kiosk and the cafe open their screens; the garage and the mentor
    // go through the hooks their owners set.
    EXPECT_EQ(first_of(*world, "kiosk")->label(), "Ларёк: перекус, энергетик, павербанк");
    first_of(*world, "cafe")->cb();
    EXPECT_EQ(top(), "cafe");
    world->screens->close_all();
    world->hooks.shops.erase("garage");
    world->hooks.talk_mentor = nullptr;
    EXPECT_EQ(first_of(*world, "garage")->label(), "") << "no prompt that does nothing";
    EXPECT_EQ(first_of(*world, "mentor")->label(), "");
    bool opened = false;
    world->hooks.shops["garage"] = [&] { opened = true; };
    world->hooks.talk_mentor = [] {};
    EXPECT_EQ(first_of(*world, "garage")->label(), "Мастерская: транспорт, улучшения, внешность");
    EXPECT_EQ(first_of(*world, "mentor")->label(), "Поговорить с Михалычем");
    first_of(*world, "garage")->cb();
    EXPECT_TRUE(opened);

    // A bench is for a courier on foot.
    const Interaction* bench = first_of(*world, "bench");
    EXPECT_EQ(bench->label(), "Посидеть на скамейке (отдых)");
    world->mount_parked();
    EXPECT_EQ(bench->label(), "");
}

TEST_F(Points, AnOpenExitWarnsOfTheOrdersItWouldCancel) {
    // A city that loads, whatever districts the game ships: the Old Town's
    // files under its name.
    game_test::DataMirror data(eng::data_dir(), user.root());
    data.alias_district("city", "old_town");
    data.use();
    Game::get().state["unlocked"]["city"] = true;
    build();
    Game::get().state["upgrades"]["rack"] = 1;
    const Interaction* bridge = first_of(*world, "exit");
    EXPECT_EQ(bridge->label().rfind("Каменный мост: ехать в ", 0), 0u) << bridge->label();
    accept("pizza", "naberezhnaya_17");
    accept("pizza", "naberezhnaya_19");
    bridge->cb();
    ASSERT_EQ(top(), "dialog");
    EXPECT_TRUE(shows("Навигатор"));
    bool warned = false;
    for (const std::string& t : texts())
        warned = warned || t.rfind("У тебя 2 активных заказа.", 0) == 0;
    EXPECT_TRUE(warned);
    ASSERT_TRUE(click("Остаться"));
    EXPECT_EQ(world->orders->active.size(), 2u);
}

TEST_F(Points, ABenchSeatsTheCourierAndRestoresStamina) {
    build();
    const Marker* bench = Game::get().level.layout.marker("INT_bench");
    ASSERT_NE(bench, nullptr);
    world->player->stamina = 20.0;
    stand_at(bench->pos, {0.6f, 0.0f, 0.0f});
    ASSERT_TRUE(world->focus);
    ASSERT_EQ(world->focus->kind, "bench");
    press("interact");
    EXPECT_FLOAT_EQ(world->player->busy, 4.0f);
    EXPECT_TRUE(toasted("Курьер отдыхает..."));
    glm::vec3 at = world->player->global_position();
    EXPECT_NEAR(at.x, bench->pos.x, 0.05f);
    EXPECT_NEAR(at.z, bench->pos.z, 0.05f);
    run(2.0);
    EXPECT_GT(world->player->stamina, 50.0);
    EXPECT_LT(world->player->stamina, 70.0);
    run(2.1);
    EXPECT_NEAR(world->player->stamina, 100.0, 0.5);
}

TEST_F(Points, TheCounterHandsReadyFoodOverAtOnceAndIgnoresABusyCourier) {
    build();
    OrderPtr order = accept("pizza", "naberezhnaya_17");
    order->cook_left = 0.4;
    stand_at(world->orders->data.restaurant("pizza")->pickup, {0.8f, 0.0f, 0.0f});
    world->player->busy = 0.5f;
    press("interact");
    EXPECT_EQ(order->state, OrderState::ToRestaurant) << "busy: nothing happens";
    run(0.6);
    press("interact");
    EXPECT_EQ(order->state, OrderState::Carrying);
    EXPECT_TRUE(world->screens->free());
}

TEST_F(Points, TheCounterDismountsARider) {
    build();
    OrderPtr order = accept("pizza", "naberezhnaya_17");
    world->mount_parked();
    ASSERT_TRUE(world->player->riding());
    order->cook_left = 30.0;
    for (const Interaction& p : world->interactables)
        if (p.kind == "counter" && !p.label().empty()) p.cb();
    EXPECT_FALSE(world->player->riding());
    EXPECT_FALSE(world->parked.empty());
    EXPECT_EQ(top(), "wait");
}

TEST_F(Points, GuardsAndCooksGoneMeanwhileAreLeftAlone) {
    build();
    glm::vec3 me = world->player->global_position();
    auto* near = world->add<eng::Node3D>("Guard");
    near->set_position(me + glm::vec3(6.0f, 0.0f, 0.0f));
    auto* far = world->add<eng::Node3D>("Guard");
    far->set_position(me + glm::vec3(0.0f, 0.0f, 13.0f));
    world->hooks.lobby_guards = [&] { return std::vector<eng::Node3D*>{far, near}; };
    world->people_guard_look();
    // The near one turns to face the courier (towards −x); the far one stays.
    EXPECT_NEAR(near->rotation_euler().y, -glm::half_pi<float>(), 1e-4);
    EXPECT_NEAR(far->rotation_euler().y, 0.0f, 1e-6);
    near->queue_free();
    run(3.1);  // its "idle" would come now

    auto* cook = world->add<eng::Node3D>("Cook");
    world->hooks.cook_of = [&](const std::string& rest) {
        return rest == "pizza" ? cook : nullptr;
    };
    OrderPtr order = accept("pizza", "naberezhnaya_17");
    world->take_when_ready(order);
    EXPECT_EQ(order->state, OrderState::Carrying);
    cook->queue_free();
    world->hooks.cook_of = nullptr;
    run(1.3);  // its "cook_idle" would come now
    // Taking an order that is no longer waiting does nothing.
    world->player->busy = 0.0f;
    world->take_when_ready(order);
    EXPECT_EQ(world->player->busy, 0.0f);
}

TEST_F(Points, TheKitchensCookHandsTheFoodOverAndTheCallReachesThePhone) {
    build();
    eng::Node3D* cook = world->people->cook_for("pizza");
    ASSERT_NE(cook, nullptr);
    eng::AnimationPlayer* clips = Chars::anim_player(*cook);
    ASSERT_NE(clips, nullptr);
    OrderPtr order = accept("pizza", "naberezhnaya_17");
    order->cook_left = 0.0;
    for (const Interaction& p : world->interactables)
        if (p.kind == "counter" && !p.label().empty()) p.cb();
    EXPECT_EQ(clips->assigned(), "hand_over");
    run(1.3);
    EXPECT_EQ(clips->assigned(), "cook_idle");
    // The phone's call button phones the customer of the carried order.
    ASSERT_TRUE(world->screens->call_customer);
    world->screens->call_customer();
    EXPECT_TRUE(order->flags.called);
}

}  // namespace
}  // namespace game::test
