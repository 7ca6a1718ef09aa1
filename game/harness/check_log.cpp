/*
 * Gathers the results of checks in the order they were first recorded and turns them into a JSON
 * report. Numeric checks are reduced to a pass or fail with texts, and repeated ones share one
 * line. Failures are counted from the lines when asked for, so a line that turns from pass to fail
 * needs no tally put right.
 */
#include "game/harness/check_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace game {

std::string num_text(double v) {
    char s[48];
    // Four significant digits without trailing zeros: 25.0 gives "25", 1.43219 gives "1.432" and
    // 12346 gives "1.235e+04".
    std::snprintf(s, sizeof s, "%.4g", v);
    return s;
}

void CheckLog::check(const std::string& name, bool pass, const std::string& got,
                     const std::string& expected) {
    lines_.push_back({name, pass, got, expected});
    if (!pass)
        eng::log_warn("autotest: " + name + " failed: got " + got + ", expected " + expected);
}

void CheckLog::near(const std::string& name, double got, double expected, double tolerance) {
    // The limit itself passes, and a NaN fails because its comparison is false. 1.43 against 1.4
    // with a tolerance of 0.05 passes.
    check(name, std::abs(got - expected) <= tolerance, num_text(got),
          num_text(expected) + " ± " + num_text(tolerance));
}

void CheckLog::once(const std::string& name, bool pass, const std::string& got,
                    const std::string& expected) {
    // The name is the key. A new name is recorded either way, a passing line is overwritten in
    // place by its first failure, and a failed line stays as it is.
    auto it = std::find_if(lines_.begin(), lines_.end(),
                           [&](const CheckLine& l) { return l.name == name; });
    if (it == lines_.end()) {
        check(name, pass, got, expected);
    } else if (it->pass && !pass) {
        *it = {name, false, got, expected};
        eng::log_warn("autotest: " + name + " failed: got " + got + ", expected " + expected);
    }
}

int CheckLog::failed() const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [](const CheckLine& l) { return !l.pass; }));
}

eng::Json CheckLog::to_json(const std::string& outcome, double seconds) const {
    eng::Json checks = eng::Json::array();
    for (const CheckLine& l : lines_)
        checks.push_back({{"check", l.name},
                          {"result", l.pass ? "pass" : "fail"},
                          {"got", l.got},
                          {"expected", l.expected}});
    return {{"outcome", outcome},
            {"game_seconds", seconds},
            {"passed", static_cast<int>(lines_.size()) - failed()},
            {"failed", failed()},
            {"checks", std::move(checks)}};
}

bool CheckLog::write(const std::filesystem::path& path, const std::string& outcome,
                     double seconds) const {
    return eng::write_text_atomic(path, to_json(outcome, seconds).dump(1));
}

}  // namespace game
