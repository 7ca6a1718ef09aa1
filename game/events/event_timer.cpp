/*
 * Draws a random interval, counts it down and draws the next one as soon as it runs out.
 */
#include "game/events/event_timer.h"

namespace game {

void EventTimer::start(const MinMax& base, eng::Rng& rs) {
    left = rs.randf_range(base.min, base.max) * FIRST_SHARE;
}

bool EventTimer::tick(double delta, const MinMax& base, int chapter_index, eng::Rng& rs) {
    left -= delta;
    if (left > 0.0) return false;
    // Index 4 leaves 1 - 0.6 = 0.4 of the interval, so 100 s becomes 40 s.
    left = rs.randf_range(base.min, base.max) * (1.0 - CHAPTER_STEP * chapter_index);
    return true;
}

}  // namespace game
