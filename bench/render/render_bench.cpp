// Frame time of the renderer on a synthetic city at 1280x720 offscreen.
// Run with LP_NUM_THREADS=2 to match the target machines:
//   LP_NUM_THREADS=2 build/bench/bench_render
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/world3d.h"
#include "synthetic_city.h"

namespace {

constexpr int WARMUP = 20;
constexpr int FRAMES = 200;

eng::App& app() {
    static eng::App a;
    static bool ok = [] {
        eng::AppConfig cfg;
        cfg.mode = eng::AppMode::Offscreen;
        cfg.width = 1280;
        cfg.height = 720;
        cfg.vsync = false;
        return a.init(cfg);
    }();
    (void)ok;
    return a;
}

// Arguments: quality, render scale in percent, occlusion culling on/off,
// shadows on/off, lit street lamps.
void BM_CityFrame(benchmark::State& state) {
    if (!app().has_gl()) {
        state.SkipWithError("no GL");
        return;
    }
    eng::Renderer renderer;
    if (!renderer.init()) {
        state.SkipWithError("renderer");
        return;
    }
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
    glm::ivec2 size = app().drawable_size();
    int frame = 0;
    auto one = [&] {
        ride_camera(city, frame++);
        renderer.draw(world->world(), size);
        glFinish();
    };
    for (int i = 0; i < WARMUP; ++i)
        one();
    std::vector<double> ms;
    // CPU time of all threads (llvmpipe's included): steadier than wall
    // time on a machine that other work shares.
    auto cpu_now = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
               (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    };
    double cpu0 = cpu_now();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        one();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    // HOP_BENCH_SHOT=dir keeps the last frame of each case, to look at.
    if (const char* dir = std::getenv("HOP_BENCH_SHOT"))
        app().save_screenshot(std::filesystem::path(dir) /
                              ("city_q" + std::to_string(s.quality) + "_s" +
                               std::to_string(state.range(1)) + "_o" +
                               std::to_string(state.range(2)) + ".png"));
    double cpu_ms = (cpu_now() - cpu0) / static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["cpu_ms"] = cpu_ms;
    state.counters["draws"] = renderer.stats().draw_calls;
    state.counters["instances"] = renderer.stats().instances;
    state.counters["shadow_inst"] = renderer.stats().shadow_instances;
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
    ->Iterations(FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
