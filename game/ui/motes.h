#pragma once
// Thirty floating light specks over the title picture. They rise slowly,
// sway, pulse, and wrap round from the top back to below the window. Their
// starting places come from a fixed seed, so every start looks the same.
#include <vector>

#include "engine/ui/control.h"

namespace game {

class Motes : public eng::Control {
  public:
    static constexpr int COUNT = 30;
    static constexpr uint64_t SEED = 7;

    struct Mote {
        glm::vec2 start;  // fractions of the window
        float radius;     // pixels
        float speed;      // window heights per second
        float phase;      // radians
    };

    Motes();

    void set_time(double t) { t_ = t; }
    const std::vector<Mote>& motes() const { return motes_; }
    // Where mote m stands at time t (fractions of the window) and its strength.
    static glm::vec2 position(const Mote& m, double t);
    static float strength(const Mote& m, double t);

    void draw(eng::Canvas& canvas) override;

  private:
    std::vector<Mote> motes_;
    double t_ = 0.0;
};

}  // namespace game
