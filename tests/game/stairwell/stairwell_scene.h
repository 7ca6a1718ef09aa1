#pragma once
// A stairwell or lift view alone in a scene tree that keeps the off-screen
// views' registry, with a fresh game whose look dresses the courier.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/files.h"
#include "engine/core/scene_tree.h"
#include "engine/model/animation_player.h"
#include "engine/scene/offscreen_views.h"
#include "game/core/game.h"
#include "game/models/chars.h"
#include "game/ui/stairwell_view.h"

namespace game::test {

class StairwellScene : public ::testing::Test {
  public:
    static constexpr double TICK = eng::SceneTree::PHYSICS_TICK;

    void SetUp() override {
        if (const char* dir = std::getenv("HOP_DATA_DIR")) eng::set_data_dir(dir);
        Game::get() = Game();
        Game::get().startup({});
        tree.root()->provide<eng::OffscreenViews>(&views);
    }
    void TearDown() override {
        if (view) view->queue_free();
        tree.frame(TICK);
        Game::get() = Game();
    }

    Stairwell3D* open(const std::string& mode, int floors, bool night = false) {
        view = static_cast<Stairwell3D*>(
            tree.root()->add_child(Stairwell3D::make(mode, floors, night)));
        return view;
    }
    // Runs for `seconds`; `each` (when given) before every frame.
    void run(double seconds, const std::function<void()>& each = {}) {
        for (double t = 0.0; t < seconds - 1e-9; t += TICK) {
            if (each) each();
            tree.frame(TICK);
        }
    }
    std::string clip() const {
        eng::AnimationPlayer* p = Chars::anim_player(*view->courier());
        return p ? p->current() : "";
    }

    eng::SceneTree tree;
    eng::OffscreenViews views;
    Stairwell3D* view = nullptr;
};

}  // namespace game::test
