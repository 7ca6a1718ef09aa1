#pragma once
// One line of the soak's log: what a game minute of riding cost, and the
// figures kept over a whole run (the median of a list, the process's
// resident memory).
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace game {

struct SoakSample {
    int minute = 0;  // game minutes since 00:00
    int frames = 0;
    double p50 = 0.0, p90 = 0.0, p99 = 0.0, max = 0.0;  // frame ms
    double physics_ms = 0.0, render_ms = 0.0;           // medians
    int draw_calls = 0;
    long long triangles = 0;
    double rss_mb = 0.0;
    int people = 0, cars = 0;
    int falls = 0, rescues = 0;  // since the run began

    static std::string csv_header();
    std::string csv_row() const;
    eng::Json to_json() const;
};

// The value at share `q` (0 ... 1) of the sorted list; 0 for none.
double quantile(std::vector<double> values, double q);
// Resident memory of this process in megabytes (0 where it cannot be read).
double resident_mb();

}  // namespace game
