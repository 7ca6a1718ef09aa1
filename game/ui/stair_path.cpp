/*
 * Turns a floor count into a polyline and maps climbed floors onto it. The constructor fills pts_,
 * cum_ and marks_ once, with one cum_ entry per point and one mark per floor, and the queries only
 * read them. distance_at() turns progress into arc length, sample() turns arc length into a point,
 * and floor_at() chains the two to read a height.
 */
#include "game/ui/stair_path.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "game/ui/stairwell_dims.h"

namespace game {

using namespace stairwell;

StairPath::StairPath(int floors) : floors_(std::max(1, floors)) {
    for (int k = 0; k < floors_; ++k) {
        const float y = static_cast<float>(k) * H;
        const bool last = k == floors_ - 1;
        marks_.push_back(pts_.size());
        if (last && k > 0) {
            pts_.push_back({-L / 2 - 0.42f * D, y, -ZW + 0.62f});  // before the door
            break;
        }
        pts_.push_back({-L / 2 - 0.4f * D, y, ZF});
        if (last) break;
        // Half a tread before the flight, so that the line crosses each tread's top at its centre:
        // the first at x = -0.98, y + 0.1875.
        pts_.push_back({-L / 2 - RUN / 2, y, ZF});
        pts_.push_back({L / 2 - RUN / 2, y + H / 2, ZF});
        pts_.push_back({L / 2 + 0.42f * D, y + H / 2, 0.55f * ZF});
        pts_.push_back({L / 2 + 0.42f * D, y + H / 2, 0.55f * ZB});
        pts_.push_back({L / 2 + RUN / 2, y + H / 2, ZB});
        pts_.push_back({-L / 2 + RUN / 2, y + H, ZB});
        pts_.push_back({-L / 2 - 0.4f * D, y + H, 0.55f * ZB});
    }
    float run = 0.0f;
    for (size_t i = 0; i < pts_.size(); ++i) {
        if (i > 0) run += glm::length(pts_[i] - pts_[i - 1]);
        cum_.push_back(run);
    }
}

StairPath::Sample StairPath::sample(float d) const {
    if (pts_.size() < 2) return {pts_.empty() ? glm::vec3(0.0f) : pts_.front(), {1, 0, 0}};
    size_t end = 1;
    while (end + 1 < pts_.size() && cum_[end] < d)
        ++end;
    const float seg = cum_[end] - cum_[end - 1];
    const float f = std::clamp((d - cum_[end - 1]) / std::max(0.0001f, seg), 0.0f, 1.0f);
    // The direction keeps its segment's length; it is not a unit vector.
    return {pts_[end - 1] + (pts_[end] - pts_[end - 1]) * f, pts_[end] - pts_[end - 1]};
}

int StairPath::floor_at(double progress) const {
    // Half a step's rise short of a floor's level is standing on it.
    const float y = sample(distance_at(progress)).pos.y + RISE * 0.5f;
    return std::clamp(1 + static_cast<int>(std::floor(y / H)), 1, floors_);
}

float StairPath::distance_at(double progress) const {
    const int k = std::clamp(static_cast<int>(std::floor(progress)), 0, floors_ - 1);
    // The last floor has no following mark, so marks_[k + 1] below would be out of range for it.
    if (k == floors_ - 1) return length();
    const float f = std::clamp(static_cast<float>(progress - k), 0.0f, 1.0f);
    return cum_[marks_[k]] + (cum_[marks_[k + 1]] - cum_[marks_[k]]) * f;
}

}  // namespace game
