// The Big Park as a player meets it: a picnic on a dry day and cocoa for the
// skaters on a snow day, each carried from its kitchen to a customer waiting
// at a bench; the pond frozen only in the snow; a moped held at the gate.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "gastro_scene.h"

namespace game::test {
namespace {

using Park = GastroScene;

// The pond's water meshes and whether each is under ice.
std::vector<bool> pond_frozen(eng::Node& level) {
    std::vector<bool> out;
    for (auto* m : eng::find_all_of_type<eng::MeshInstance3D>(level))
        if (m->name().starts_with("pond"))
            out.push_back(m->material_override() && m->material_override()->name == "ice");
    return out;
}

struct BenchQuest {
    bool snow;
    const char* quest;
    const char* not_offered;
    const char* item;
    const char* kind;
    const char* door;
    const char* greeting;
    const char* done;
};

const BenchQuest BENCH_QUESTS[] = {
    {false, "park_picnic", "skater_cocoa", "Шашлык для пикника", "hot", "park_lawn_2",
     "— Ура, шашлык приехал! Садись с нами!", "Квест выполнен: Пикник в парке"},
    {true, "skater_cocoa", "park_picnic", "Какао на всю команду", "drink_hot", "park_pond_1",
     "— Какао! У нас уже пальцы не гнутся.", "Квест выполнен: Какао для фигуристов"},
};

class BenchQuests : public GastroScene, public ::testing::WithParamInterface<BenchQuest> {};

TEST_P(BenchQuests, FollowTheWeatherAndAreHandedOverAtTheBench) {
    const BenchQuest& q = GetParam();
    Game& g = Game::get();
    g.state["snow_today"] = q.snow;
    g.state["progress"]["gastro"] = 1;
    g.state["quests"]["market_fish"] = "done";
    build();
    ASSERT_NE(world->level, nullptr);
    for (bool frozen : pond_frozen(*world->level))
        EXPECT_EQ(frozen, q.snow);
    EXPECT_FALSE(pond_frozen(*world->level).empty()) << "the pond has no water to freeze";

    EXPECT_EQ(quest_offer(q.not_offered), nullptr);
    OrderPtr order = quest_offer(q.quest);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->item.name, q.item);
    EXPECT_EQ(order->item.kind, q.kind);
    EXPECT_EQ(order->door.id, q.door);
    EXPECT_EQ(order->door.kind, "park");
    EXPECT_EQ(order->floor, 0);
    ASSERT_TRUE(world->orders->accept(order));
    pick_up(order);

    // At the bench the customer comes straight up: no intercom, no stairs.
    stand_at(order->door.pos);
    ASSERT_TRUE(world->focus);
    EXPECT_EQ(world->focus->text, "Доставить: " + order->door.label);
    press("interact");
    ASSERT_EQ(top(), "dialog");
    EXPECT_TRUE(shows(q.greeting));
    ASSERT_TRUE(click("«Ваш заказ! Приятного аппетита!» (вежливо)"));
    ASSERT_EQ(top(), "result");
    EXPECT_EQ(order->state, OrderState::Done);
    EXPECT_EQ(g.quest_state(q.quest), "done");
    EXPECT_NE(std::find(banners.begin(), banners.end(), q.done), banners.end());
}

INSTANTIATE_TEST_SUITE_P(Park, BenchQuests, ::testing::ValuesIn(BENCH_QUESTS),
                         [](const auto& info) { return std::string(info.param.quest); });

TEST_F(Park, AMopedStopsAtTheGateWithAHintAndTheCourierWalksOn) {
    Game::get().state["owned"]["moped"] = true;
    Game::get().state["vehicle"] = "moped";
    build();
    press("mount");
    run(0.5);
    ASSERT_EQ(world->player->vehicle_kind, "moped");
    ASSERT_TRUE(world->player->riding());

    // On the cobbles in front of the north gate, facing into the park.
    place({0.0f, 0.2f, -1.0f});
    world->player->heading = 0.0f;
    world->player->set_yaw(0.0f);
    run(0.3);
    eng::Input::get().press("move_forward");
    run(4.0);
    EXPECT_LT(world->player->global_position().z, 6.0f) << "rode onto the park path";
    EXPECT_GT(world->player->global_position().z, 2.0f) << "never got going";
    EXPECT_NEAR(world->player->speed, 0.0f, 0.05f);
    EXPECT_TRUE(toasted(
        "В парк и на пешеходные дорожки на моторе нельзя. Оставь транспорт (F) и иди пешком."));
    eng::Input::get().release("move_forward");

    // Off the moped, the same way leads in through the gate.
    press("mount");
    run(0.5);
    ASSERT_FALSE(world->player->riding());
    eng::Input::get().press("move_forward");
    run(3.0);
    eng::Input::get().release("move_forward");
    EXPECT_GT(world->player->global_position().z, 8.0f);
    EXPECT_EQ(world->level->surface_at(world->player->global_position()), 'p');
}

}  // namespace
}  // namespace game::test
