#pragma once
// The play scene of the generated Old Town, built headless as the main
// scene builds it, with a private save folder and what it says recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/orders/orders.h"
#include "game/ui/screens.h"
#include "game/world/world.h"
#include "tests/game/core/temp_dirs.h"

namespace game::test {

class WorldScene : public ::testing::Test {
  public:
    static constexpr double TICK = eng::SceneTree::PHYSICS_TICK;

    void SetUp() override {
        if (const char* dir = std::getenv("HOP_DATA_DIR")) eng::set_data_dir(dir);
        eng::Input::get().clear();
        Game::get() = Game();
        Game::get().startup({});
        Game::get().state["district"] = "old_town";
    }
    void TearDown() override {
        tree.set_scene(nullptr);
        eng::Input::get().clear();
        Game::get() = Game();
    }

    // Builds the World; `prepare` may change the state first.
    void build() {
        world = static_cast<World*>(tree.set_scene(std::make_unique<World>()));
        ASSERT_FALSE(world->refused()) << Game::get().level_refusal();
        world->toasted.connect([this](std::string t, float) { toasts.push_back(t); });
        world->bannered.connect([this](std::string t, std::string) { banners.push_back(t); });
    }
    void run(double seconds) {
        int n = static_cast<int>(seconds / TICK + 0.5);
        for (int i = 0; i < n; ++i)
            tree.frame(TICK);
    }
    // Puts the courier on the ground `metres` from the parked vehicle, on
    // the far side from the start.
    void stand_off(float metres) {
        glm::vec3 at = world->parked.body->global_position();
        glm::vec3 start = Game::get().level.population.player.pos;
        glm::vec3 away = glm::normalize(glm::vec3(start.x - at.x, 0.0f, start.z - at.z));
        place(at + away * metres);
    }
    void place(glm::vec3 p) {
        world->player->set_global_position(p);
        world->player->character().set_velocity(glm::vec3(0.0f));
    }
    // An offer of the district put in the phone; accepted unless told not.
    OrderPtr new_order(bool accept = true) {
        std::optional<Order> o = world->orders->make_offer();
        EXPECT_TRUE(o);
        if (!o) return nullptr;
        auto order = std::make_shared<Order>(*o);
        world->orders->offers.push_back(order);
        if (accept) {
            EXPECT_TRUE(world->orders->accept(order));
        }
        return order;
    }
    // Screens of that name on the stack now.
    long opened(const std::string& name) const {
        const auto& stack = world->screens->stack;
        return std::count_if(stack.begin(), stack.end(),
                             [&](const auto& e) { return e.name == name; });
    }
    bool toasted(const std::string& text) const {
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }

    game_test::TempUserDir user;
    eng::SceneTree tree;
    World* world = nullptr;
    std::vector<std::string> toasts, banners;
};

}  // namespace game::test
