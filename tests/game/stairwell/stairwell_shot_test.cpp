// The stairwell drawn offscreen as the stairs screen shows it, 1280 x 720:
// on the ground floor, on the way up and before the fifth floor's door.
// With HOP_SHOT_DIR set the pictures stay there to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/render_world.h"
#include "engine/ui/ui_layer.h"
#include "game/ui/stairwell_view.h"
#include "tests/game/boot/offscreen_boot.h"

namespace {

class StairwellShots : public boot_test::PlaySceneShot {
  protected:
    void SetUp() override {
        PlaySceneShot::SetUp();
        if (IsSkipped()) return;
        use_built_assets();
        game::Game::get().startup({});
    }

    game::Stairwell3D* open(int floors) {
        auto* layer = tree.root()->add<eng::UiLayer>(1, "Screens");
        view = static_cast<game::Stairwell3D*>(
            layer->add_child(game::Stairwell3D::make("stairs", floors, false)));
        frames(2);
        return view;
    }
    // The view at `progress` floors climbed, held there long enough for the
    // camera and the cut to settle.
    eng::Image at(double progress, const std::string& name) {
        view->progress = progress;
        view->moving = false;
        frames(120);
        ui->update_layout();
        renderer().draw_frame(city_, app->drawable_size(), &views);
        ui->draw(app->drawable_size());
        return save_frame(name.c_str());
    }
    // Share of the picture that is near black: the building in section
    // beside the shaft and the background, never the lit stairwell.
    static float dark_share(const eng::Image& img) {
        int n = 0, all = 0;
        for (int y = 0; y < img.height(); y += 4)
            for (int x = 0; x < img.width(); x += 4, ++all) {
                eng::Rgba8 p = img.pixel(x, y);
                n += std::max({p.r, p.g, p.b}) < 50;
            }
        return static_cast<float>(n) / static_cast<float>(std::max(all, 1));
    }

    eng::RenderWorld city_;
    game::Stairwell3D* view = nullptr;
};

TEST_F(StairwellShots, TheShaftFillsThePictureFromTheFirstFloorToTheFifth) {
    open(5);
    for (double p : {0.0, 2.5, 4.0}) {
        eng::Image img = at(p, "stairwell_" + std::to_string(static_cast<int>(p * 10)));
        EXPECT_LT(dark_share(img), 0.02f) << p;
    }
}

}  // namespace
