#pragma once
// A running scene for the courier: a level whose surface grid is painted in
// code (200 x 200 m of road unless told otherwise, cells of 2 m, origin
// (-100, 0, 100)), a flat box of ground under part of it, walls where a
// test puts them, the clock for the weather, and the courier wired to
// recorders of everything it tells the world.
#include <gtest/gtest.h>

#include <deque>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/render_world.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/level/level.h"
#include "game/models/vehicle_model.h"

namespace game::test {

// Where the riding tests start: the west end of the grid, facing +x (yaw 90).
inline const glm::vec3 WEST{-90.0f, 0.0f, 0.0f};

// The surface grid, painted by world rectangles.
struct Grid {
    static constexpr int N = 100;
    static constexpr float CELL = 2.0f, X0 = -100.0f, Z0 = 100.0f;
    std::vector<std::string> rows = std::vector<std::string>(N, std::string(N, 'a'));

    // Every cell whose centre lies in x0 ... x1, z0 ... z1.
    Grid& paint(float x0, float z0, float x1, float z1, char code) {
        for (int j = 0; j < N; ++j)
            for (int i = 0; i < N; ++i) {
                float x = X0 + (i + 0.5f) * CELL, z = Z0 - (j + 0.5f) * CELL;
                if (x >= x0 && x <= x1 && z >= z0 && z <= z1) rows[j][i] = code;
            }
        return *this;
    }
    Grid& fill(char code) { return paint(X0, -Z0, -X0, Z0, code); }

    eng::Json layout() const {
        eng::Json j;
        j["grid"] = {{"w", N}, {"h", N}, {"cell", CELL}, {"origin", {X0, 0, Z0}}, {"rows", rows}};
        j["heights"] = eng::Json::object();
        j["instances"] = eng::Json::array();
        j["kill_y"] = -8.0;
        return j;
    }
};

struct Recorded {
    std::vector<std::pair<std::string, float>> toasts, sounds;
    std::vector<std::pair<float, std::string>> damage;
    std::vector<std::pair<std::string, std::string>> hints;
    float shaken = 0.0f, drained = 0.0f;
    int falls = 0;

    float damage_by(const std::string& cause) const {
        float sum = 0.0f;
        for (const auto& [amount, c] : damage)
            if (c == cause) sum += amount;
        return sum;
    }
    int count_sound(const std::string& name) const {
        int n = 0;
        for (const auto& s : sounds)
            n += s.first == name;
        return n;
    }
};

class CourierScene : public ::testing::Test {
  public:
    static constexpr double TICK = eng::SceneTree::PHYSICS_TICK;

    void SetUp() override {
        eng::set_data_dir(HOP_FIXTURES_DIR);
        Game::get() = Game();
        eng::Input::get().clear();
        rec = {};
        started = ui_free = true;
        flat = hold_sprint = false;
        battery = 100.0;
        auto scene = std::make_unique<eng::Node>("Scene");
        scene->provide<eng::PhysicsWorld>(&physics);
        scene->provide<eng::RenderWorld>(&render);
        tree.set_scene(std::move(scene));
    }
    void TearDown() override {
        tree.set_scene(nullptr);
        boxes.clear();
        eng::Input::get().clear();
        Game::get() = Game();
    }

    // Builds the level from the grid, the ground box over x0 ... x1 (all of
    // z), and the courier at `start` facing `yaw_deg`, riding `kind` when
    // one is given.
    void build(const Grid& grid, glm::vec3 start, float yaw_deg, const std::string& kind = "",
               float ground_x0 = -200.0f, float ground_x1 = 200.0f) {
        eng::Node* scene = tree.current_scene();
        level = scene->add<Level>();
        level->build(grid.layout());
        // Tests set the weather by hand; the clock itself stays still.
        day = scene->add<DayNight>();
        day->set_process(false);
        add_box({ground_x0, -1.0f, -200.0f}, {ground_x1, 0.0f, 200.0f});
        player = scene->add<Player>();
        PlayerLinks links{level, day, &started, &ui_free, &battery, &flat};
        player->setup(links, start, yaw_deg);
        if (!kind.empty()) player->take_vehicle(kind, std::make_unique<VehicleModel>(kind));
        connect();
        // Settle onto the ground before the test's clock starts.
        run(0.2);
    }

    // A static box on `layer` (the world by default) from corner lo to hi.
    void add_box(glm::vec3 lo, glm::vec3 hi, eng::LayerBits layer = 1) {
        auto& body =
            boxes.emplace_back(std::make_unique<eng::PhysicsBody>(eng::BodyKind::Static, layer, 0));
        body->set_position((lo + hi) * 0.5f);
        body->add_shape(eng::Shape::box(hi - lo));
        physics.add(*body);
    }

    void connect() {
        player->toast.connect([this](std::string t, float s) { rec.toasts.emplace_back(t, s); });
        player->sound.connect([this](std::string n, float v) { rec.sounds.emplace_back(n, v); });
        player->food_damaged.connect(
            [this](float a, std::string c) { rec.damage.emplace_back(a, c); });
        player->hint_due.connect(
            [this](std::string id, std::string t) { rec.hints.emplace_back(id, t); });
        player->food_shaken.connect([this](float a) { rec.shaken += a; });
        player->battery_used.connect([this](float m) { rec.drained += m; });
        player->fell.connect([this] { ++rec.falls; });
    }

    // Whole physics ticks for `seconds`.
    void run(double seconds) {
        int n = static_cast<int>(seconds / TICK + 0.5);
        for (int i = 0; i < n; ++i)
            tree.frame(TICK);
    }
    void hold(const std::string& action, float strength = 1.0f) {
        eng::Input::get().press(action, strength);
    }
    void let_go(const std::string& action) { eng::Input::get().release(action); }

    glm::vec3 pos() const { return player->global_position(); }
    float ground_speed() const {
        glm::vec3 v = player->character().velocity();
        return glm::length(glm::vec2(v.x, v.z));
    }

    eng::PhysicsWorld physics;
    eng::RenderWorld render;
    eng::SceneTree tree;
    std::deque<std::unique_ptr<eng::PhysicsBody>> boxes;
    Level* level = nullptr;
    DayNight* day = nullptr;
    Player* player = nullptr;
    bool started = true, ui_free = true, flat = false;
    double battery = 100.0;
    bool hold_sprint = false;  // for tables of cases that ask for it
    Recorded rec;
};

}  // namespace game::test
