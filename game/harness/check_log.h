#pragma once
// The autotest's findings: one line per check (its name, pass or fail, what
// the game gave and what was expected), written as report.json.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace game {

struct CheckLine {
    std::string name;
    bool pass = false;
    std::string got, expected;
};

class CheckLog {
  public:
    // Records a check and logs a failure at once.
    void check(const std::string& name, bool pass, const std::string& got = "",
               const std::string& expected = "");
    // Numbers within `tolerance` of each other.
    void near(const std::string& name, double got, double expected, double tolerance);
    // A check met only once: the first failure of `name` is kept, later
    // ones are not repeated (the per-frame invariants).
    void once(const std::string& name, bool pass, const std::string& got,
              const std::string& expected);

    const std::vector<CheckLine>& lines() const { return lines_; }
    int failed() const;
    eng::Json to_json(const std::string& outcome, double seconds) const;
    bool write(const std::filesystem::path& path, const std::string& outcome, double seconds) const;

  private:
    std::vector<CheckLine> lines_;
};

// A number as the report shows it.
std::string num_text(double v);

}  // namespace game
