/*
 * Draws drifting specks whose place and brightness are computed afresh from the last time set, so
 * nothing is stepped from frame to frame. The constructor fills the list once, and draw scales
 * window fractions to pixels.
 */
#include "game/ui/motes.h"

#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace game {

namespace {
constexpr eng::Color HALO{1.0f, 0.9f, 0.7f, 1.0f};
constexpr eng::Color CORE{1.0f, 0.96f, 0.85f, 1.0f};
}  // namespace

Motes::Motes() {
    set_mouse_filter(eng::MouseFilter::Ignore);
    // The order of the draws below is part of the picture: swapping two changes the specks for the
    // same seed.
    eng::Rng rng(SEED);
    for (int i = 0; i < COUNT; ++i) {
        Mote m;
        m.start.x = float(rng.randf_range(0.3, 1.0));
        m.start.y = float(rng.randf_range(0.0, 1.0));
        m.radius = float(rng.randf_range(2.0, 6.0));
        m.speed = float(rng.randf_range(0.012, 0.03));
        m.phase = float(rng.randf_range(0.0, 2.0 * std::numbers::pi));
        motes_.push_back(m);
    }
}

glm::vec2 Motes::position(const Mote& m, double t) {
    // Rises, leaves at the top and comes back in from below.
    double y = std::fmod(double(m.start.y) - t * m.speed, 1.1);
    // fmod keeps the sign of the dividend: 0.5 - 50 * 0.02 = -0.5 becomes 0.6, shown at 0.55.
    if (y < 0.0) y += 1.1;
    return {m.start.x + 0.012f * std::sin(0.4f * float(t) + m.phase), float(y) - 0.05f};
}

float Motes::strength(const Mote& m, double t) {
    return 0.12f + 0.12f * std::sin(1.2f * float(t) + m.phase);
}

void Motes::draw(eng::Canvas& canvas) {
    for (const Mote& m : motes_) {
        glm::vec2 p = position(m, t_) * size();
        float a = strength(m, t_);
        canvas.draw_circle(p, 2.2f * m.radius, eng::with_alpha(HALO, 0.35f * a));
        canvas.draw_circle(p, m.radius, eng::with_alpha(CORE, a));
    }
}

}  // namespace game
