#pragma once
// The benchmarks' offscreen window (1280x720, no vsync) and the frame
// timing they share: median, 95th percentile and CPU time of a frame.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "bench/offscreen_window.h"

namespace eng {
class Renderer;
}  // namespace eng

// Frames timed per benchmark, after the warm-up.
constexpr int BENCH_FRAMES = 200;

// Starts `renderer` in the benchmarks' window; false (the benchmark marked
// skipped) without GL.
bool start_renderer(benchmark::State& state, eng::Renderer& renderer);

// Runs `frame` for a warm-up and then once per iteration, and reports the
// frame times and the renderer's last counts. HOP_BENCH_SHOT=dir keeps the
// last frame as dir/<shot>.png, to look at.
void time_frames(benchmark::State& state, const eng::Renderer& renderer,
                 const std::function<void()>& frame, const std::string& shot);
