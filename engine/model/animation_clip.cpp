/*
 * Evaluates one keyed track at a given time. Times outside the keys hold the first or last value;
 * between keys the caller's cursor is moved to the last key not after the time, and the two
 * neighbours are stepped, mixed or slerped.
 */
#include "engine/model/animation_clip.h"

#include <algorithm>

namespace eng {

glm::vec4 AnimationTrack::sample(float time, size_t& cursor) const {
    size_t n = times.size();
    if (n == 0) return glm::vec4(0.0f);
    if (n == 1 || time <= times[0]) {
        cursor = 0;
        return values[0];
    }
    if (time >= times[n - 1]) {
        cursor = n - 1;
        return values[n - 1];
    }
    // Keep the cursor where it is while time moves forward; search when it
    // jumped (a seek, a loop back to the start).
    if (cursor >= n - 1 || times[cursor] > time) cursor = 0;
    if (times[cursor + 1] <= time) {
        // With keys at 0, 1, 2 and 3 and the cursor on 0, time 1.5 just steps to key 1, while 2.5
        // needs the search.
        if (cursor + 2 < n && times[cursor + 2] > time) {
            ++cursor;
        } else {
            auto it = std::upper_bound(times.begin(), times.end(), time);
            cursor = static_cast<size_t>(it - times.begin()) - 1;
        }
    }
    const glm::vec4& a = values[cursor];
    if (interpolation == TrackInterpolation::Step) return a;
    const glm::vec4& b = values[cursor + 1];
    float span = times[cursor + 1] - times[cursor];
    float t = span > 0.0f ? (time - times[cursor]) / span : 0.0f;
    if (path == TrackPath::Rotation) {
        glm::quat qa(a.w, a.x, a.y, a.z), qb(b.w, b.x, b.y, b.z);
        glm::quat q = glm::slerp(qa, qb, t);
        return {q.x, q.y, q.z, q.w};
    }
    return a + (b - a) * t;
}

}  // namespace eng
