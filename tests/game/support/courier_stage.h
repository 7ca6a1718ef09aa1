#pragma once
// A bare stage for the tests of the play objects around the courier: a
// scene with a physics and a render world, a clock that stands still and
// the courier (not yet set up), with the log lines kept; Game starts
// fresh and is reset afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/render_world.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/level/level.h"
#include "game/level/nav.h"

namespace game::test {

class CourierStage : public ::testing::Test {
  protected:
    void SetUp() override {
        Game::get() = Game();
        old_sink_ = eng::set_log_sink(
            [this](eng::LogLevel, std::string_view line) { log.emplace_back(line); });
        auto scene = std::make_unique<eng::Node>("Scene");
        scene->provide<eng::PhysicsWorld>(&physics);
        scene->provide<eng::RenderWorld>(&render);
        tree.set_scene(std::move(scene));
        day = tree.current_scene()->add<DayNight>();
        day->set_process(false);
        player = tree.current_scene()->add<Player>();
    }
    // A level of 2 m cells painted by `rows` (row 0 at the north edge, its
    // north-west corner at `origin`), no models, and the route finder over it.
    void lay_ground(const std::vector<std::string>& rows, glm::vec3 origin) {
        eng::Json j;
        j["grid"] = {{"w", rows.front().size()},
                     {"h", rows.size()},
                     {"cell", 2.0},
                     {"origin", {origin.x, origin.y, origin.z}},
                     {"rows", rows}};
        j["heights"] = eng::Json::object();
        j["instances"] = eng::Json::array();
        level = tree.current_scene()->add<Level>();
        level->build(j);
        nav = std::make_unique<Nav>(level->grid());
    }
    void TearDown() override {
        tree.set_scene(nullptr);
        eng::set_log_sink(old_sink_);
        Game::get() = Game();
    }

    eng::PhysicsWorld physics;
    eng::RenderWorld render;
    eng::SceneTree tree;
    DayNight* day = nullptr;
    Player* player = nullptr;
    Level* level = nullptr;
    std::unique_ptr<Nav> nav;
    std::vector<std::string> log;

  private:
    eng::LogSink old_sink_;
};

}  // namespace game::test
