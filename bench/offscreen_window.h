#pragma once
// The benchmarks' window: 1280x720 off screen, no vsync, opened on first use
// and kept for the whole run.
#include "engine/app/app.h"

inline eng::App& bench_window() {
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
