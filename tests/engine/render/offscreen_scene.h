#pragma once
// A small offscreen GL window, a renderer and a scene tree with its own
// render world, for tests that check real pixels.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/gfx/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/world3d.h"

namespace test {

class OffscreenScene : public ::testing::Test {
  protected:
    static constexpr int W = 160, H = 120;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Draws the world and reads the window back (rows from the top).
    eng::Image render();
    // The world's camera at `eye` looking at `target`.
    eng::Camera3D* look(glm::vec3 eye, glm::vec3 target);

    static eng::App* app_;
    static eng::Renderer* renderer_;
    std::unique_ptr<eng::SceneTree> tree_;
    eng::World3D* world_ = nullptr;
};

// Keeps the GL driver in memory for the whole test run (see the .cpp).
void keep_gl_driver_loaded();

// Mean colour of a square of pixels around (x, y), 0..255 per channel.
glm::vec3 mean_rgb(const eng::Image& img, int x, int y, int radius = 2);

}  // namespace test
