// The lift: doors closing, the display counting floors, the shudder of the
// ride, the bell, doors opening and the courier walking out.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/camera3d.h"
#include "engine/scene/label3d.h"
#include "stairwell_scene.h"

namespace game::test {
namespace {

TEST_F(StairwellScene, ANinthFloorRideCountsUpRingsAtNineAndLetsTheCourierOut) {
    open("lift", 9);
    EXPECT_EQ(view->floor_display()->text(), "1");
    EXPECT_NEAR(view->lift_leaf(1)->position().z, 0.7f, 1e-5f) << "waiting open";
    // For nine floors this is 1.6 + 1.62 = 3.22 seconds.
    const double dur = 1.6 + 0.18 * 9;
    // The callback copies t into at, and t grows by a tick before each frame, so at holds the time
    // of the frame that ended the ride. If it never fires, at stays -1 and the last timing check
    // fails.
    double t = 0.0, at = -1.0;
    view->ride(dur, [&] { at = t; });
    std::vector<int> shown;
    double max_shake = 0.0;
    std::string at_bell;
    run(0.6 + dur / 2, [&] {
        t += TICK;
        int n = std::stoi(view->floor_display()->text());
        // Only changes are kept, so a skipped, repeated or backward floor would break the 1 to 9
        // sequence.
        if (shown.empty() || shown.back() != n) shown.push_back(n);
        max_shake = std::max(max_shake, view->shake());
    });
    EXPECT_NEAR(view->lift_leaf(0)->position().z, -0.25f, 1e-5f) << "shut for the ride";
    EXPECT_NEAR(view->lift_leaf(1)->position().z, 0.25f, 1e-5f);
    EXPECT_GT(max_shake, 0.9);
    // Together the two runs last dur + 0.65, about 3.87 seconds.
    run(dur / 2 + 0.05, [&] {
        t += TICK;
        int n = std::stoi(view->floor_display()->text());
        if (shown.back() != n) shown.push_back(n);
    });
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(view->floor_display()->text(), "9") << "at the bell";
    // Taken before the walk, to show that the courier starts left of zero and ends at 1.2.
    const float x0 = view->courier()->position().x;
    run(1.0, [&] { t += TICK; });
    EXPECT_NEAR(view->lift_leaf(1)->position().z, 0.7f, 1e-5f) << "open again";
    EXPECT_LT(view->shake(), 0.01);
    EXPECT_NEAR(view->camera()->position().x, -0.35f, 1e-4f);
    run(1.5, [&] { t += TICK; });
    EXPECT_FLOAT_EQ(view->courier()->position().x, 1.2f) << "walked out";
    EXPECT_LT(x0, 0.0f);
    // Two ticks of slack allow for time being counted in whole frames.
    EXPECT_NEAR(at, dur + Stairwell3D::RIDE_TAIL, 2 * TICK);
    EXPECT_EQ(view->floor_display()->text(), "9");
}

TEST_F(StairwellScene, AGroundFloorRideStillShowsOne) {
    open("lift", 1);
    bool done = false;
    // The same formula for one floor: 1.6 + 0.18 = 1.78 seconds, so the first run outlasts the
    // ride and the second leaves time for the callback.
    view->ride(1.78, [&] { done = true; });
    run(2.0);
    EXPECT_EQ(view->floor_display()->text(), "1");
    run(2.0);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace game::test
