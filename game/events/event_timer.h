#pragma once
// The countdown to the next random event. The first one of a scene comes
// sooner than the rest, and later chapters bring events more often.
#include "engine/core/random.h"
#include "game/core/district_types.h"

namespace game {

class EventTimer {
  public:
    // The first countdown is this share of the file's interval.
    static constexpr double FIRST_SHARE = 0.6;
    // Each chapter after the first shortens the interval by this share.
    static constexpr double CHAPTER_STEP = 0.15;

    // The first countdown of a scene, whatever the chapter.
    void start(const MinMax& base, eng::Rng& rs);
    // Counts down; when the countdown runs out, the next one is drawn for
    // `chapter_index` (0 ... 4) and true says a draw is due now.
    bool tick(double delta, const MinMax& base, int chapter_index, eng::Rng& rs);

    double left = 0.0;  // seconds to the next draw
};

}  // namespace game
