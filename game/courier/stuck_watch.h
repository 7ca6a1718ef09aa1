#pragma once
// How long the courier has been trying to move without getting anywhere,
// measured at the building guard's checks rather than every tick, so a
// slow crawl along a wall still counts as progress.
#include <glm/vec3.hpp>

namespace game {

class StuckWatch {
  public:
    // Seconds between checks.
    static constexpr float EVERY = 0.2f;

    // One check at `pos`; `trying` is true when the courier wants to move
    // and is free to.
    void check(glm::vec3 pos, bool trying);
    // Whether the stuck time calls for a rescue: a short wait when the body
    // is wedged into something (`overlapping` is only asked then), a long
    // one on foot.
    template <class Overlapping>
    bool rescue_due(bool riding, Overlapping overlapping) const {
        return (reached(WEDGED) && overlapping()) || (!riding && reached(ON_FOOT));
    }
    void reset() { stuck_ = 0.0f; }
    float seconds() const { return stuck_; }

  private:
    static constexpr float WEDGED = 1.0f;
    static constexpr float ON_FOOT = 4.0f;
    // Horizontal metres per check that count as getting somewhere.
    static constexpr float PROGRESS = 0.06f;

    // The checks add up in steps of EVERY: allow for rounding.
    bool reached(float seconds) const { return stuck_ >= seconds - 1e-3f; }

    float stuck_ = 0.0f;
    glm::vec3 last_{0.0f};
};

}  // namespace game
