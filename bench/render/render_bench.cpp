// Frame time of the renderer on a synthetic city at 1280x720 offscreen.
// Run with LP_NUM_THREADS=2 to match the target machines:
//   LP_NUM_THREADS=2 build/bench/bench_render
#include <benchmark/benchmark.h>

#include <string>

#include "bench_app.h"
#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/world3d.h"
#include "synthetic_city.h"

namespace {

// Arguments: quality, render scale in percent, occlusion culling on/off,
// shadows on/off, lit street lamps.
void BM_CityFrame(benchmark::State& state) {
    eng::Renderer renderer;
    if (!start_renderer(state, renderer)) return;
    eng::RenderSettings s;
    s.quality = static_cast<int>(state.range(0));
    s.render_scale = static_cast<float>(state.range(1)) / 100.0f;
    s.occlusion_culling = state.range(2) != 0;
    s.shadows = state.range(3) != 0;
    renderer.set_settings(s);
    eng::SceneTree tree;
    auto* world = tree.root()->add<eng::World3D>("World");
    CityParams params;
    params.lamps = static_cast<int>(state.range(4));
    City city = build_city(*world, world->world(), params);
    glm::ivec2 size = bench_window().drawable_size();
    int frame = 0;
    time_frames(
        state, renderer,
        [&] {
            ride_camera(city, frame++);
            renderer.draw(world->world(), size);
        },
        "city_q" + std::to_string(s.quality) + "_s" + std::to_string(state.range(1)) + "_o" +
            std::to_string(state.range(2)));
}

BENCHMARK(BM_CityFrame)
    ->ArgNames({"quality", "scale%", "occlusion", "shadows", "lamps"})
    ->Args({0, 100, 1, 0, 40})
    ->Args({0, 75, 1, 0, 40})
    ->Args({0, 50, 1, 0, 40})
    ->Args({0, 25, 1, 0, 40})
    ->Args({0, 100, 1, 0, 0})
    ->Args({1, 100, 1, 1, 40})
    ->Args({1, 100, 1, 0, 40})
    ->Args({2, 100, 1, 1, 40})
    ->Args({1, 100, 0, 1, 40})
    ->Iterations(BENCH_FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
