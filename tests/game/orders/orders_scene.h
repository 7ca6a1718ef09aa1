#pragma once
// A running scene for Orders: a small orders file made in code (one
// kitchen at the origin, doors at known distances, a regular and a quest
// giver), a clock whose weather tests set by hand, a courier node whose
// phone, ride and hints the orders read, and recorders of everything Orders
// tells the world.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/render_world.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/orders/orders.h"
#include "tests/game/support/courier_stage.h"

namespace game::test {

inline Door door_at(std::string id, float x, int floors = 5, std::string kind = "house") {
    Door d;
    d.id = id;
    d.label = "Door " + id;
    d.pos = {x, 0.0f, 0.0f};
    d.kind = std::move(kind);
    d.floors = floors;
    return d;
}

// The kitchen "pizza" at the origin cooks in 20 ... 40 s and sells one dish
// of each food kind the rules know; `only` keeps a single dish on the menu.
inline OrdersData small_orders(const std::string& only = "") {
    OrdersData d;
    OrderRules& r = d.rules;
    r.max_offers = 3;
    r.offer_interval_s = {10.0, 20.0};
    r.base_pay = 4.0;
    r.pay_per_100m = 3.0;
    r.night_bonus = 0.3;
    r.rain_bonus = 0.25;
    r.rush_bonus = 0.2;
    r.rush_hours = {{12.0, 14.0}, {13.0, 15.0}};
    r.time_base_s = 70.0;
    r.time_per_100m_s = 30.0;
    r.rival_take_s = {25.0, 45.0};
    r.food["hot"] = {.cool_per_s = 0.25};
    r.food["frozen"] = {.melt_per_s = 0.35, .heat_mult = 1.5};
    r.food["cold"] = {.warm_per_s = 0.2};
    r.tip_on_time = {1.0, 5.0};
    r.tip_mult = 1.0;
    r.streak_bonus = {3, 6.0};

    Restaurant pizza;
    pizza.id = "pizza";
    pizza.name = "Пиццерия";
    pizza.cook = {20.0, 40.0};
    const std::vector<MenuItem> menu = {{"margarita", "Пицца", "hot", 1.0},
                                        {"cake", "Торт", "fragile", 1.4},
                                        {"lemonade", "Лимонад", "drink", 0.7},
                                        {"ice", "Пломбир", "frozen", 0.8}};
    for (const MenuItem& m : menu)
        if (only.empty() || m.id == only) pizza.items.push_back(m);
    d.restaurants.push_back(pizza);
    Restaurant own = pizza;
    own.id = "dream";
    own.name = "Свой ресторан";
    own.owned_only = true;
    d.restaurants.push_back(own);

    // Too near, in reach (three of them), too far.
    d.doors = {door_at("near", 20.0f), door_at("d60", 60.0f, 9), door_at("d100", 100.0f),
               door_at("park", 150.0f, 0, "park"), door_at("far", 250.0f)};

    Regular anna;
    anna.id = "anna";
    anna.address = "d100";
    anna.name = "Анна Петровна";
    anna.model = "grandma";
    anna.trait = "leave_at_door";
    anna.tip = 0.9;
    anna.floor = 4;
    anna.lines = {"Спасибо!"};
    Regular giver = anna;
    giver.id = "giver";
    giver.quest = "cake";
    d.regulars = {anna, giver};
    for (const char* trait : CUSTOMER_TRAITS)
        d.random_lines[trait] = {std::string("line of ") + trait};
    return d;
}

class OrdersScene : public CourierStage {
  public:
    void SetUp() override {
        CourierStage::SetUp();
        player->hints.clock = [this] { return now; };
        player->hint_due.connect([this](std::string id, std::string) { hints.push_back(id); });
    }

    // Orders over `data`, wired to the recorders, in place of the last one.
    Orders& make(const OrdersData& data = small_orders()) {
        if (orders) tree.current_scene()->remove_child(orders);
        orders = tree.current_scene()->add<Orders>();
        OrdersLinks links;
        links.data = &data;
        links.nav = nav;
        links.daynight = day;
        links.player = player;
        links.started = &started;
        links.offers_allowed = &offers_allowed;
        links.rivals_active = &rivals;
        orders->setup(links);
        orders->changed.connect([this] { ++changes; });
        orders->toast.connect([this](std::string t, float s) { toasts.emplace_back(t, s); });
        orders->sound.connect([this](std::string n, float v) { sounds.emplace_back(n, v); });
        orders->refresh_gps.connect([this] { ++gps_refreshes; });
        orders->on_rank_up.connect([this](int r) { rank_ups.push_back(r); });
        return *orders;
    }

    // Frames of 1/60 s for `seconds`.
    void run(double seconds) {
        const int n = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < n; ++i)
            tree.frame(1.0 / 60.0);
    }

    // A made offer put in the phone, as the story does with its own.
    OrderPtr offer(const std::string& door = "d60", const std::string& regular = "") {
        std::optional<Order> o = orders->make_offer("pizza", door, regular);
        EXPECT_TRUE(o.has_value());
        if (!o) return nullptr;
        orders->offers.push_back(std::make_shared<Order>(std::move(*o)));
        return orders->offers.back();
    }
    // An offer accepted and picked up.
    OrderPtr carried(const std::string& door = "d60") {
        OrderPtr o = offer(door);
        EXPECT_TRUE(orders->accept(o));
        orders->pickup(o);
        return o;
    }
    int count_sound(const std::string& name) const {
        int n = 0;
        for (const auto& s : sounds)
            n += s.first == name;
        return n;
    }

    Orders* orders = nullptr;
    Nav* nav = nullptr;
    bool started = true, offers_allowed = true, rivals = false;
    double now = 0.0;  // the hints' clock
    int changes = 0, gps_refreshes = 0;
    std::vector<std::pair<std::string, float>> toasts, sounds;
    std::vector<std::string> hints;
    std::vector<int> rank_ups;

  private:
};

}  // namespace game::test
