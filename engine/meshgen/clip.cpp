/*
 * Takes each track's last key time, so times must ascend; empty tracks are skipped and no keys
 * give 0.
 */
#include "engine/meshgen/clip.h"

#include <algorithm>

namespace eng::meshgen {

float Clip::length() const {
    float t = 0.0f;
    for (const auto& tr : translations)
        if (!tr.times.empty()) t = std::max(t, tr.times.back());
    for (const auto& tr : rotations)
        if (!tr.times.empty()) t = std::max(t, tr.times.back());
    return t;
}

}  // namespace eng::meshgen
