#pragma once
// What the program lends a developer harness beyond the scene tree: a
// screenshot of the frame being drawn, and the window's size. Without GL
// (headless) `draws` is false and both do nothing.
#include <filesystem>
#include <functional>

namespace game {

// What drawing the last frame cost.
struct DrawCost {
    double render_ms = 0.0;
    int draw_calls = 0;
    long long triangles = 0;
};

struct HarnessHost {
    bool draws = false;
    std::function<DrawCost()> draw_cost;
    // Writes this frame as a PNG once it has been drawn.
    std::function<void(const std::filesystem::path&)> shoot;
    std::function<void(int width, int height)> resize;
    // On: only the frames being shot are drawn (a long unattended run).
    std::function<void(bool on)> draw_shots_only;
};

}  // namespace game
