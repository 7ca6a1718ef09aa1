// One frame of a district's people: the Old Town's pedestrians, police,
// rivals (active), cooks and mentor around a courier, with their characters'
// animation players. The surface grid is built, the houses and the ground
// model are left out: people ask only the grid. Standing: the courier waits
// in the town-hall square among three pedestrians. Riding: it circles the
// district at 8 m/s, so pedestrians come out and go home as it passes.
//
//   HOP_DATA_DIR=build/assets build/bench/bench_people
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/render_world.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/level/level.h"
#include "game/level/nav.h"
#include "game/people/people.h"

namespace {

struct PeopleStreet {
    eng::SceneTree tree;
    eng::PhysicsWorld physics;
    eng::RenderWorld render;
    std::unique_ptr<game::Nav> nav;
    game::Player* player = nullptr;
    game::People* people = nullptr;
    game::ParkedSight parked;
    bool started = true;

    bool open() {
        game::Game& g = game::Game::get();
        g.load_level_data();
        if (!g.level.ok()) return false;
        auto scene = std::make_unique<eng::Node>("Scene");
        scene->provide<eng::PhysicsWorld>(&physics);
        scene->provide<eng::RenderWorld>(&render);
        tree.set_scene(std::move(scene));
        eng::Json grid_only = g.layout;
        grid_only.erase("instances");
        grid_only.erase("ground");
        auto* level = tree.current_scene()->add<game::Level>();
        level->build(grid_only);
        nav = std::make_unique<game::Nav>(level->grid());
        auto* clock = tree.current_scene()->add<game::DayNight>();
        clock->set_process(false);
        clock->hour = 12.0;
        player = tree.current_scene()->add<game::Player>();
        player->set_position({-10.0f, 0.0f, 10.0f});
        people = tree.current_scene()->add<game::People>();
        people->rng().set_seed(3);
        people->setup(g.level, {.level = level,
                                .nav = nav.get(),
                                .player = player,
                                .daynight = clock,
                                .started = &started,
                                .parked = &parked,
                                .rivals_active = [] { return true; }});
        for (int i = 0; i < 10 * 60; ++i)
            tree.frame(1.0 / 60.0);
        return true;
    }
};

void BM_PeopleFrameStanding(benchmark::State& state) {
    PeopleStreet street;
    if (!street.open()) {
        state.SkipWithError("the Old Town's data cannot be read (HOP_DATA_DIR?)");
        return;
    }
    for (auto _ : state)
        street.tree.frame(1.0 / 60.0);
    size_t out = 0;
    for (const game::Pedestrian& p : street.people->pedestrians)
        out += p.node ? 1 : 0;
    state.counters["pedestrians"] = static_cast<double>(out);
}
BENCHMARK(BM_PeopleFrameStanding)->Unit(benchmark::kMicrosecond);

void BM_PeopleFrameRiding(benchmark::State& state) {
    PeopleStreet street;
    if (!street.open()) {
        state.SkipWithError("the Old Town's data cannot be read (HOP_DATA_DIR?)");
        return;
    }
    // A circle of 70 m round the district's middle at 8 m/s.
    double t = 0.0;
    for (auto _ : state) {
        t += 1.0 / 60.0;
        const float a = static_cast<float>(t * 8.0 / 70.0);
        street.player->set_position({70.0f * std::cos(a), 0.0f, 70.0f * std::sin(a)});
        street.tree.frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_PeopleFrameRiding)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
