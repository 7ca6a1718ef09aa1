/*
 * Steps a scene tree by hand with frame(seconds) and checks what its tweens have written so far,
 * so no real clock is involved. Tweens are built as chains whose steps wait for one another unless
 * marked parallel. Their callbacks write to locals captured by reference, which must stay in scope
 * while frames run. The easing curves are checked apart from the tree, as plain functions over 0
 * to 1.
 */
#include "engine/core/tween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ease.h"
#include "engine/core/scene_tree.h"

namespace {

using eng::EaseDir;
using eng::Trans;

TEST(Ease, EndsAreFixedAndBackOvershoots) {
    for (Trans t : {Trans::Linear, Trans::Sine, Trans::Quad, Trans::Cubic, Trans::Back})
        for (EaseDir d : {EaseDir::In, EaseDir::Out, EaseDir::InOut}) {
            EXPECT_NEAR(eng::ease(0.0, t, d), 0.0, 1e-9);
            EXPECT_NEAR(eng::ease(1.0, t, d), 1.0, 1e-9);
        }
    EXPECT_NEAR(eng::ease(0.5, Trans::Quad, EaseDir::In), 0.25, 1e-9);
    // An out curve is the in curve turned round: 1 - (1 - 0.5)^3 = 0.875.
    EXPECT_NEAR(eng::ease(0.5, Trans::Cubic, EaseDir::Out), 0.875, 1e-9);
    double peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, eng::ease(i / 100.0, Trans::Back, EaseDir::Out));
    EXPECT_GT(peak, 1.05);
}

TEST(Tween, StepsRunInSequenceAndInParallel) {
    eng::SceneTree tree;
    double a = -1, b = -1;
    int done = 0;
    auto tw = tree.create_tween();
    tw->tween_method([&](double v) { a = v; }, 0, 10, 1.0)
        .parallel()
        .tween_method([&](double v) { b = v; }, 0, 1, 0.5)
        .tween_callback([&] { ++done; });
    tw->finished.connect([&] { ++done; });
    tree.frame(0.25);
    EXPECT_NEAR(a, 2.5, 1e-9);
    EXPECT_NEAR(b, 0.5, 1e-9);
    tree.frame(0.5);
    EXPECT_NEAR(b, 1.0, 1e-9);
    // 0.75 s have passed: b's 0.5 s step is over, but the callback still waits for the 1 s step
    // running beside it.
    EXPECT_EQ(done, 0);
    tree.frame(0.5);
    EXPECT_NEAR(a, 10.0, 1e-9);
    EXPECT_EQ(done, 2);  // the callback step, then the finished signal
    EXPECT_FALSE(tw->is_running());
}

TEST(Tween, LoopsAndKill) {
    eng::SceneTree tree;
    int calls = 0;
    auto tw = tree.create_tween();
    // Binary-exact times so the count does not hang on rounding.
    tw->tween_interval(0.125).tween_callback([&] { ++calls; }).set_loops(3);
    // 20 frames make 1.25 s, far past the 0.375 s that three loops take, so a fourth loop would
    // show in the count.
    for (int i = 0; i < 20; ++i)
        tree.frame(0.0625);
    EXPECT_EQ(calls, 3);

    int forever = 0;
    auto tw2 = tree.create_tween();
    tw2->tween_interval(0.125).tween_callback([&] { ++forever; }).set_loops(0);
    for (int i = 0; i < 10; ++i)
        tree.frame(0.0625);
    // Zero loops means no end: 0.625 s hold five intervals of 0.125 s.
    EXPECT_EQ(forever, 5);
    tw2->kill();
    for (int i = 0; i < 10; ++i)
        tree.frame(0.0625);
    EXPECT_EQ(forever, 5);
}

TEST(Tween, DiesWithItsOwnerAndRespectsPause) {
    eng::SceneTree tree;
    auto* n = tree.set_scene(std::make_unique<eng::Node>("n"));
    double v = 0, fade = 0;
    tree.create_tween(n)->tween_method([&](double x) { v = x; }, 0, 1, 1.0);
    tree.create_tween()
        ->set_pause(eng::TimerPause::Runs)
        .tween_method([&](double x) { fade = x; }, 0, 1, 1.0);
    tree.set_paused(true);
    tree.frame(0.5);
    EXPECT_EQ(v, 0.0);
    EXPECT_NEAR(fade, 0.5, 1e-9);
    tree.set_paused(false);
    n->queue_free();
    // A zero-length frame lets the queued free take effect without moving time on.
    tree.frame(0.0);
    tree.frame(0.5);
    EXPECT_EQ(v, 0.0);  // its owner died before it could move
}

}  // namespace
