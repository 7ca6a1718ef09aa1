/*
 * Lets a test run traffic on a small street and look at what came of it. SetUp builds the scene
 * with its worlds and courier, make() puts a Traffic node into it, and run() moves time on while
 * the connected handlers fill the lists of knockdowns and sounds. Log lines are caught from SetUp
 * on. The lists keep growing until a test clears them, and car() and run() are of use only after
 * make().
 */
#pragma once
// A running scene with a physics and a render world, a Traffic node fed
// from lanes and crossings built in code, a stand-in courier node, and the
// knockdowns, sounds and log lines traffic gave.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/render_world.h"
#include "game/traffic/traffic.h"

namespace game::test {

// A straight lane along +x at z, from x0 to x1.
inline TrafficPath straight(float x0, float x1, float z = 0.0f, bool loop = false) {
    return {{{x0, 0.0f, z}, {x1, 0.0f, z}}, loop};
}

// The z range defaults to 4 m on either side of a lane at z = 0. Mind the order: both x values
// come first here, while from_xz takes them corner by corner.
inline Crossing crossing(std::string id, float x0, float x1, std::array<float, 3> cycle,
                         float offset = 0.0f, float z0 = -4.0f, float z1 = 4.0f) {
    Crossing c;
    c.id = std::move(id);
    c.rect = GroundRect::from_xz(x0, z0, x1, z1);
    c.cycle = cycle;
    c.offset = offset;
    return c;
}

inline PopulationTraffic one_sedan(std::vector<HourCount> by_hour = {}) {
    return {{"car_sedan"}, {glm::vec3(0.8f, 0.2f, 0.2f)}, std::move(by_hour)};
}

class TrafficScene : public ::testing::Test {
  protected:
    void SetUp() override {
        // The handler writes into this fixture, so the former sink is kept and put back in
        // TearDown, before the fixture goes.
        old_sink_ = eng::set_log_sink(
            [this](eng::LogLevel, std::string_view line) { log.emplace_back(line); });
        auto scene = std::make_unique<eng::Node>("Scene");
        scene->provide<eng::PhysicsWorld>(&physics);
        scene->provide<eng::RenderWorld>(&render);
        tree.set_scene(std::move(scene));
        courier = tree.current_scene()->add<eng::Node3D>("Courier");
        // Far from the lanes, so that cars do not react to the courier until a test calls
        // put_courier().
        courier->set_position({1000.0f, 0.0f, 1000.0f});
    }
    void TearDown() override {
        tree.set_scene(nullptr);
        eng::set_log_sink(old_sink_);
    }

    Traffic& make(const LayoutTraffic& layout, const PopulationTraffic& population = one_sedan(),
                  Level* level = nullptr, DayNight* clock = nullptr) {
        traffic = tree.current_scene()->add<Traffic>();
        // Seeded ahead of setup, so that random choices made there repeat from run to run.
        traffic->rng().set_seed(7);
        traffic->setup(layout, population, level, clock, started);
        // The state is read anew at each call, so a test may change it while traffic runs.
        traffic->set_courier(courier, [this] { return state; });
        traffic->knocked_down.connect([this](const Knockdown& k) { knocks.push_back(k); });
        traffic->sound.connect([this](std::string_view name, float volume) {
            sounds.push_back({std::string(name), volume});
        });
        return *traffic;
    }
    // Physics ticks for `seconds`, started.
    void run(double seconds) {
        started = true;
        // Adding a half rounds to the nearest tick; plain truncation could lose one when the
        // division lands just under a whole number.
        const int ticks = static_cast<int>(seconds / eng::SceneTree::PHYSICS_TICK + 0.5);
        for (int i = 0; i < ticks; ++i)
            tree.frame(eng::SceneTree::PHYSICS_TICK);
    }
    void put_courier(float x, float z) { courier->set_position({x, 0.0f, z}); }
    TrafficCar& car(size_t i = 0) { return *traffic->cars().at(i); }
    int count_sounds(const std::string& name) const {
        int n = 0;
        for (const auto& s : sounds)
            if (s.first == name) ++n;
        return n;
    }
    bool logged(const std::string& part) const {
        if (part.empty()) return true;
        for (const std::string& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    // Both worlds stand before the tree because members are destroyed in reverse order, and the
    // scene holds pointers to them.
    eng::PhysicsWorld physics;
    eng::RenderWorld render;
    eng::SceneTree tree;
    eng::Node3D* courier = nullptr;
    Traffic* traffic = nullptr;
    bool started = false;
    CourierState state;
    std::vector<Knockdown> knocks;
    std::vector<std::pair<std::string, float>> sounds;
    std::vector<std::string> log;

  private:
    eng::LogSink old_sink_;
};

}  // namespace game::test
