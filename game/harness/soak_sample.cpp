/*
 * Turns one minute's figures into a CSV row or a JSON object, and supplies the quantile and memory
 * readings that fill them.
 */
#include "game/harness/soak_sample.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace game {

std::string SoakSample::csv_header() {
    return "minute,frames,p50_ms,p90_ms,p99_ms,max_ms,physics_ms,render_ms,draw_calls,triangles,"
           "rss_mb,people,cars,falls,rescues";
}

std::string SoakSample::csv_row() const {
    char line[256];
    // The values must keep the order of the columns in csv_header(), since nothing else ties the
    // two together.
    std::snprintf(line, sizeof line, "%d,%d,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%d,%lld,%.1f,%d,%d,%d,%d",
                  minute, frames, p50, p90, p99, max, physics_ms, render_ms, draw_calls, triangles,
                  rss_mb, people, cars, falls, rescues);
    return line;
}

eng::Json SoakSample::to_json() const {
    return {{"minute", minute},
            {"frames", frames},
            {"p50_ms", p50},
            {"p90_ms", p90},
            {"p99_ms", p99},
            {"max_ms", max},
            {"physics_ms", physics_ms},
            {"render_ms", render_ms},
            {"draw_calls", draw_calls},
            {"triangles", triangles},
            {"rss_mb", rss_mb},
            {"people", people},
            {"cars", cars},
            {"falls", falls},
            {"rescues", rescues}};
}

// Takes its own copy because it sorts. It picks the nearest entry without interpolating: for four
// values and q = 0.5, 0.5 * 3 + 0.5 = 2, the third smallest.
double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    q = std::clamp(q, 0.0, 1.0);
    return values[static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

double resident_mb() {
#ifdef __linux__
    std::ifstream in("/proc/self/statm");
    long long pages_total = 0, pages_resident = 0;
    // The second field counts resident pages, so 25600 pages of 4096 bytes make 100 MB. A failed
    // read gives 0.
    if (!(in >> pages_total >> pages_resident)) return 0.0;
    return static_cast<double>(pages_resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
#else
    return 0.0;
#endif
}

}  // namespace game
