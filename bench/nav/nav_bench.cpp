// Routes across a 200 x 200 city. The GPS asks for one route every 0.7 s in
// the courier's mode, so the typical query (an order's length, about 150 m)
// must stay well under a millisecond; the corner-to-corner route shows the
// worst case, where the search visits most of the grid.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/level/level_grid.h"
#include "game/level/nav.h"

namespace {

// Blocks of 12 x 12 building cells ringed by a two-cell sidewalk, roads three
// cells wide between blocks with a zebra crossing on every side of every
// junction, and a park of paths and lawns over the south-east quarter.
eng::Json city_layout() {
    constexpr int N = 200, PITCH = 19, ROAD = 3, WALK = 2;
    std::vector<std::string> rows(N, std::string(N, 'a'));
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i) {
            const int bi = i % PITCH, bj = j % PITCH;
            const bool road_i = bi < ROAD, road_j = bj < ROAD;
            char c;
            if (road_i && road_j) {
                c = 'a';
            } else if (road_i || road_j) {
                // A zebra across the road just past each junction.
                int along = road_i ? bj : bi;
                c = (along == ROAD + 1) ? 'z' : 'a';
            } else if (bi < ROAD + WALK || bj < ROAD + WALK || bi >= PITCH - WALK ||
                       bj >= PITCH - WALK) {
                c = 's';
            } else {
                c = '#';
            }
            if (i > 120 && j > 120 && !road_i && !road_j) c = (i + j) % 5 == 0 ? 'p' : 'g';
            rows[j][i] = c;
        }
    eng::Json j;
    j["grid"] = {
        {"w", N}, {"h", N}, {"cell", 2.0}, {"origin", {-200.0, 0.0, 200.0}}, {"rows", rows}};
    j["heights"] = {{"s", 0.15}};
    return j;
}

const game::LevelGrid& city() {
    static const game::LevelGrid grid(city_layout());
    return grid;
}

void run(benchmark::State& state, glm::ivec2 a, glm::ivec2 b) {
    static game::Nav nav(city());
    const auto mode = static_cast<game::NavMode>(state.range(0));
    const glm::vec3 from = city().cell_center(a), to = city().cell_center(b);
    std::vector<glm::vec3> r;
    for (auto _ : state) {
        r = nav.path(from, to, mode);
        benchmark::DoNotOptimize(r.data());
    }
    state.SetLabel(std::string(game::Nav::mode_name(mode)) + ", " + std::to_string(r.size()) +
                   " points, " + std::to_string(static_cast<int>(game::Nav::length(r))) + " m");
}

// An order's length: about 150 m between two sidewalks a few blocks apart.
void BM_OrderRoute(benchmark::State& state) {
    run(state, {42, 23}, {100, 80});
}
// Corner to corner, about 600 m.
void BM_LongRoute(benchmark::State& state) {
    run(state, {4, 4}, {195, 185});
}

void modes(benchmark::internal::Benchmark* b) {
    for (auto m : {game::NavMode::Foot, game::NavMode::Bicycle, game::NavMode::Scooter,
                   game::NavMode::Moped})
        b->Arg(static_cast<int>(m));
    b->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_OrderRoute)->Apply(modes);
BENCHMARK(BM_LongRoute)->Apply(modes);

}  // namespace

BENCHMARK_MAIN();
