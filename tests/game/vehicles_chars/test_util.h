#pragma once
// Helpers shared by the vehicle and character model tests.
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace eng {
class Node;
}

namespace vc_test {

// Collects log lines while alive.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> lines;
    // Some line names `word`.
    bool mentions(std::string_view word) const;

  private:
    eng::LogSink old_;
};

// True when assets/<rel> was generated; a test failure that says how otherwise.
bool have_asset(const std::string& rel);

// Names of the nodes below `root` beginning with `prefix` that are set
// visible, sorted.
std::vector<std::string> shown(const eng::Node& root, std::string_view prefix);

// The signed angle by which `now` is turned from `rest` about `axis`
// (radians, in the node's own space).
float turned_about(const glm::quat& rest, const glm::quat& now, glm::vec3 axis);

}  // namespace vc_test
