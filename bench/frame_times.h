#pragma once
// The frame timing the game's benchmarks share: `frame` run for a warm-up,
// then once per benchmark iteration, each run's wall time in milliseconds,
// sorted, so medians and percentiles are read off by index.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

inline std::vector<double> timed_frames(benchmark::State& state, int warmup,
                                        const std::function<void()>& frame) {
    for (int i = 0; i < warmup; ++i)
        frame();
    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        frame();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}
