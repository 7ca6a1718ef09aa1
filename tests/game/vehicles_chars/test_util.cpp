/*
 * Implements the helpers shared by the model tests. LogCapture installs its own log sink and puts
 * the previous one back when destroyed, so nested captures must end in reverse order.
 */
#include "tests/game/vehicles_chars/test_util.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/files.h"
#include "engine/scene/node3d.h"
#include "engine/scene/node_search.h"

namespace vc_test {

LogCapture::LogCapture() {
    // The sink holds this, so the object must stay where it is while installed.
    old_ =
        eng::set_log_sink([this](eng::LogLevel, std::string_view msg) { lines.emplace_back(msg); });
}

LogCapture::~LogCapture() {
    eng::set_log_sink(old_);
}

bool LogCapture::mentions(std::string_view word) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(word) != std::string::npos; });
}

bool have_asset(const std::string& rel) {
    if (eng::fs::exists(eng::data_dir() / rel)) return true;
    // This failure does not end the test, so callers have to act on the false result.
    ADD_FAILURE() << "generated model missing: " << (eng::data_dir() / rel)
                  << " (run scripts/generate.sh build)";
    return false;
}

std::vector<std::string> shown(const eng::Node& root, std::string_view prefix) {
    std::vector<std::string> out;
    for (eng::Node* n : eng::find_by_prefix(root, prefix))
        if (auto* n3 = dynamic_cast<eng::Node3D*>(n); n3 && n3->is_visible())
            out.push_back(n->name());
    std::sort(out.begin(), out.end());
    return out;
}

float turned_about(const glm::quat& rest, const glm::quat& now, glm::vec3 axis) {
    glm::quat d = glm::inverse(rest) * now;
    // Twist about the axis: the quaternion's part along it.
    glm::vec3 v(d.x, d.y, d.z);
    float along = glm::dot(v, glm::normalize(axis));
    // A turn by t gives along = sin(t/2) and w = cos(t/2), so twice the arctangent is t with its
    // sign.
    return 2.0f * std::atan2(along, d.w);
}

}  // namespace vc_test
