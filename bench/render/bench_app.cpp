/*
 * Runs the shared setup and measurement behind the render benchmarks. A benchmark first has its
 * renderer started, then hands over a closure that draws one frame; the closure runs through a
 * warm-up and the timed loop, and the results end up as counters on the benchmark state.
 */
#include "bench_app.h"

#include <epoxy/gl.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/frame_times.h"
#include "bench/offscreen_window.h"
#include "engine/app/app.h"
#include "engine/render/renderer.h"

namespace {
constexpr int WARMUP = 20;
}

bool start_renderer(benchmark::State& state, eng::Renderer& renderer) {
    if (!bench_window().has_gl()) {
        state.SkipWithError("no GL");
        return false;
    }
    if (!renderer.init()) {
        state.SkipWithError("renderer");
        return false;
    }
    return true;
}

void time_frames(benchmark::State& state, const eng::Renderer& renderer,
                 const std::function<void()>& frame, const std::string& shot) {
    auto one = [&] {
        frame();
        // GL only queues the drawing, so the clock must wait for it to finish; otherwise a frame
        // would be timed by its submission alone.
        glFinish();
    };
    for (int i = 0; i < WARMUP; ++i)
        one();
    // CPU time of all threads (llvmpipe's included): steadier than wall
    // time on a machine that other work shares.
    auto cpu_now = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
               (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    };
    const double cpu0 = cpu_now();
    // No warm-up here: it already ran above, before the first CPU reading, so its cost stays out
    // of cpu_ms.
    const std::vector<double> ms = timed_frames(state, 0, one);
    if (const char* dir = std::getenv("HOP_BENCH_SHOT"))
        bench_window().save_screenshot(std::filesystem::path(dir) / (shot + ".png"));
    double cpu_ms = (cpu_now() - cpu0) / static_cast<double>(ms.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    // The times come back sorted: 200 frames give index 190, the 191st fastest.
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["cpu_ms"] = cpu_ms;
    state.counters["draws"] = renderer.stats().draw_calls;
    state.counters["instances"] = renderer.stats().instances;
    state.counters["shadow_inst"] = renderer.stats().shadow_instances;
    state.counters["post"] = renderer.stats().post_passes;
}
