#pragma once
// The Old Town's play scene with orders taken on purpose: offers made for a
// chosen restaurant and door, the courier put where a test wants it, and
// the top screen's texts and buttons within reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/node_search.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/orders/orders.h"
#include "game/ui/screens.h"
#include "tests/game/world/world_scene.h"

namespace game::test {

class DeliveryScene : public WorldScene {
  public:
    // An accepted order of `rest` to `door`.
    OrderPtr accept(const std::string& rest, const std::string& door) {
        std::optional<Order> offer = world->orders->make_offer(rest, door);
        EXPECT_TRUE(offer) << rest << " -> " << door;
        if (!offer) return nullptr;
        auto order = std::make_shared<Order>(std::move(*offer));
        world->orders->offers.push_back(order);
        EXPECT_TRUE(world->orders->accept(order));
        return order;
    }
    // An order already in the bag, its customer `trait` ("polite" by default)
    // with two lines, bound for `floor`.
    OrderPtr carried(const std::string& door, int floor = 3, const std::string& trait = "polite") {
        OrderPtr order = accept("pizza", door);
        if (!order) return nullptr;
        order->floor = floor;
        order->customer.name = "Анна";
        order->customer.trait = trait;
        order->customer.lines = {"Привет!", "Пока!"};
        world->orders->pickup(order);
        return order;
    }
    Door door(const std::string& id) const { return *world->orders->door_by_id(id); }

    // Puts the courier on foot beside `p` and lets the focus catch up.
    void stand_at(glm::vec3 p, glm::vec3 offset = {0.0f, 0.0f, 0.0f}) {
        place(p + offset + glm::vec3(0.0f, 0.1f, 0.0f));
        run(2 * TICK);
    }
    void press(const char* action) { eng::Input::get().inject_action_event(action, true); }

    std::string top() const { return world->screens->top_name(); }
    eng::Control* top_node() const {
        return world->screens->stack.empty() ? nullptr : world->screens->stack.back().node;
    }
    // The texts of the top screen's labels, in tree order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        if (eng::Control* n = top_node())
            for (eng::Label* l : eng::find_all_of_type<eng::Label>(*n))
                out.push_back(l->text());
        return out;
    }
    bool shows(const std::string& text) const {
        std::vector<std::string> all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    eng::Button* button(const std::string& text) const {
        if (eng::Control* n = top_node())
            for (eng::Button* b : eng::find_all_of_type<eng::Button>(*n))
                if (b->text() == text) return b;
        return nullptr;
    }
    // Presses a button of the top screen; false when there is none enabled.
    bool click(const std::string& text) {
        eng::Button* b = button(text);
        if (!b || b->is_disabled()) return false;
        b->pressed.emit();
        return true;
    }
    // Runs until the top screen is no longer `name`, at most `limit` s;
    // the seconds that took.
    double run_while_top(const std::string& name, double limit = 60.0) {
        double t = 0.0;
        while (top() == name && t < limit) {
            tree.frame(TICK);
            t += TICK;
        }
        return t;
    }
};

}  // namespace game::test
