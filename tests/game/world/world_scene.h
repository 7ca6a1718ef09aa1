#pragma once
// The play scene of the generated Old Town, built headless as the main
// scene builds it, with a private save folder and what it says recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <glm/gtc/constants.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/level/level.h"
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
    // The nearest house wall round the courier within 25 m at handlebar
    // height: a hit as near 2 m higher and a metre to either side, not a
    // post the rider could slip round.
    std::optional<eng::RayHit> nearest_wall() const {
        const eng::PhysicsWorld* physics = world->find_service<eng::PhysicsWorld>();
        if (!physics) return std::nullopt;
        const glm::vec3 from = world->player->global_position() + glm::vec3(0.0f, 1.0f, 0.0f);
        std::optional<eng::RayHit> wall;
        for (int i = 0; i < 16; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 16.0f;
            const glm::vec3 dir(std::sin(a), 0.0f, std::cos(a));
            auto hit = physics->ray(from, from + dir * 25.0f, Level::WORLD_LAYER);
            if (!hit || std::abs(hit->normal.y) > 0.3f) continue;
            const glm::vec3 side(dir.z, 0.0f, -dir.x);
            bool flat = true;
            for (glm::vec3 off : {glm::vec3(0.0f, 2.0f, 0.0f), side, -side}) {
                auto other = physics->ray(from + off, from + off + dir * 25.0f, Level::WORLD_LAYER);
                flat = flat && other && std::abs(other->fraction - hit->fraction) < 0.06f;
            }
            if (flat && (!wall || hit->fraction < wall->fraction)) wall = hit;
        }
        return wall;
    }
    // Puts the riding courier `metres` from the wall, square on to it.
    void face_wall(const eng::RayHit& wall, float metres) {
        const glm::vec3 n = glm::normalize(glm::vec3(wall.normal.x, 0.0f, wall.normal.z));
        place(wall.point + n * metres + glm::vec3(0.0f, -0.9f, 0.0f));
        world->player->heading = std::atan2(-n.x, -n.z);
        world->player->speed = 0.0f;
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
