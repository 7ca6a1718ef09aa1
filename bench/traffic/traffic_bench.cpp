// One physics tick of a district's traffic: the Old Town's lanes, crossings
// and tram with 20, 100 or 1,000 cars on them and a courier standing in the
// avenue, so cars brake, queue and honk; the per-car time shows whether cars
// looking at each other grows with their number. The ground and houses are left out: traffic
// never asks them anything.
//
//   HOP_DATA_DIR=build/assets build/bench/bench_traffic
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/render_world.h"
#include "game/core/game.h"
#include "game/traffic/traffic.h"

namespace {

void BM_TrafficTick(benchmark::State& state) {
    game::Game& g = game::Game::get();
    g.load_level_data();
    if (!g.level.ok()) {
        state.SkipWithError("the Old Town's data cannot be read (HOP_DATA_DIR?)");
        return;
    }
    eng::SceneTree tree;
    eng::PhysicsWorld physics;
    eng::RenderWorld render;
    auto scene = std::make_unique<eng::Node>("Scene");
    scene->provide<eng::PhysicsWorld>(&physics);
    scene->provide<eng::RenderWorld>(&render);
    tree.set_scene(std::move(scene));
    auto* courier = tree.current_scene()->add<eng::Node3D>("Courier");
    courier->set_position({-20.0f, 0.0f, 44.0f});
    game::PopulationTraffic population = g.level.population.traffic;
    population.count_by_hour = {{0.0, static_cast<int>(state.range(0))}};
    bool started = true;
    auto* traffic = tree.current_scene()->add<game::Traffic>();
    traffic->rng().set_seed(3);
    traffic->setup(g.level.layout.traffic, population, nullptr, nullptr, started);
    traffic->set_courier(courier);
    // Let the queues form first.
    for (int i = 0; i < 30 * 60; ++i)
        tree.frame(eng::SceneTree::PHYSICS_TICK);
    for (auto _ : state)
        tree.frame(eng::SceneTree::PHYSICS_TICK);
    const double cars = static_cast<double>(traffic->cars().size());
    state.counters["cars"] = cars;
    state.counters["per_car"] = benchmark::Counter(
        cars, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TrafficTick)->Arg(20)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
