/*
 * Turns a layout path into a ground polyline with running lengths, then finds places on it by arc
 * length. The constructor grows points and sums in step, and the lookups pass lengths through
 * wrap() first, so callers may hand in negative or overlong values.
 */
#include "game/traffic/lane.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace game {

Lane::Lane(const TrafficPath& path) : loop_(path.loop) {
    for (const glm::vec3& p : path.points)
        pts_.push_back({p.x, 0.0f, p.z});
    if (loop_ && !pts_.empty()) pts_.push_back(pts_.front());
    cum_.reserve(pts_.size());
    for (size_t i = 0; i < pts_.size(); ++i) {
        if (i > 0) len_ += std::max(MIN_SEGMENT, glm::distance(pts_[i - 1], pts_[i]));
        cum_.push_back(len_);
    }
}

float Lane::wrap(float s) const {
    if (len_ <= 0.0f) return 0.0f;
    float w = std::fmod(s, len_);
    if (w < 0.0f) w += len_;
    // fmod of a value a hair below a multiple can round up to len itself.
    return w >= len_ ? 0.0f : w;
}

float Lane::apart(float a, float b) const {
    float d = ahead(a, b);
    // On a 100 m lane, 95 and 5 give 10 ahead one way and 90 the other; both argument orders
    // return 10.
    return std::min(d, len_ - d);
}

LanePoint Lane::at(float s) const {
    if (pts_.empty()) return {};
    if (pts_.size() == 1) return {pts_.front(), {0.0f, 0.0f, 1.0f}};
    const float w = wrap(s);
    size_t seg = 1;
    // A length exactly on a point belongs to the segment ending there, since the walk stops once
    // cum_[seg] reaches w.
    while (seg + 1 < cum_.size() && cum_[seg] < w)
        ++seg;
    const glm::vec3 a = pts_[seg - 1], b = pts_[seg];
    const float seg_len = std::max(MIN_SEGMENT, cum_[seg] - cum_[seg - 1]);
    const float f = std::clamp((w - cum_[seg - 1]) / seg_len, 0.0f, 1.0f);
    const glm::vec3 d = b - a;
    const float dl = glm::length(d);
    return {a + d * f, dl > 0.0f ? d / dl : glm::vec3(0.0f, 0.0f, 1.0f)};
}

}  // namespace game
