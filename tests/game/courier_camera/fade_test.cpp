// Props between the camera and the courier turn see-through and come back.
#include "rig_scene.h"

namespace game::test {
namespace {

using PropFade = RigScene;

// Facing +z from the origin the camera sits near (0, 2.9, -3.9); the head
// is at (0, 1.55, 0).
TEST_F(PropFade, APropInTheWayFadesAndComesBackOnceClear) {
    build_rig();
    size_t tree_i = add_prop({-0.5f, 0.0f, -2.5f}, {0.5f, 4.0f, -1.5f});
    size_t aside = add_prop({4.0f, 0.0f, -2.5f}, {5.0f, 4.0f, -1.5f});
    run(0.2);
    EXPECT_FLOAT_EQ(rig->fader().alpha(tree_i), PropFader::FADE);
    EXPECT_FLOAT_EQ(props[tree_i]->transparency(), PropFader::FADE);
    EXPECT_EQ(rig->fader().alpha(aside), 0.0f);

    // Turn round: the tree is now in front of the courier, out of the way.
    cam->look_mouse({glm::pi<float>() / 0.0022f, 0.0f});
    run(0.5);
    float t = props[tree_i]->transparency();
    EXPECT_LT(t, PropFader::FADE);
    run(0.5);
    EXPECT_EQ(props[tree_i]->transparency(), 0.0f);
    EXPECT_EQ(rig->fader().faded_count(), 0u);
}

TEST_F(PropFade, TheCameraInsideAPropHidesItWhole) {
    build_rig();
    size_t i = add_prop({-3.0f, 0.0f, -8.0f}, {3.0f, 8.0f, -2.0f});
    run(0.5);
    EXPECT_FLOAT_EQ(props[i]->transparency(), 1.0f);
}

TEST_F(PropFade, FarPropsAndTheNoFadeFlagLeaveThemSolid) {
    build_rig();
    // A long wall of a prop whose centre is 40 m off, yet it crosses the view.
    size_t far = add_prop({-80.0f, 0.0f, -2.5f}, {0.0f, 4.0f, -1.5f});
    size_t near = add_prop({-0.5f, 0.0f, -2.5f}, {0.5f, 4.0f, -1.5f});
    run(0.3);
    EXPECT_EQ(props[far]->transparency(), 0.0f);
    EXPECT_GT(props[near]->transparency(), 0.0f);
    rig->no_fade = true;
    run(1.0 / 60.0);
    EXPECT_EQ(props[near]->transparency(), 0.0f);
    run(0.3);
    EXPECT_EQ(props[near]->transparency(), 0.0f);
}

TEST_F(PropFade, AMeshFreedMeanwhileIsSkipped) {
    build_rig();
    size_t i = add_prop({-0.5f, 0.0f, -2.5f}, {0.5f, 4.0f, -1.5f});
    run(0.1);
    props[i]->queue_free();
    run(0.5);
    EXPECT_FLOAT_EQ(rig->fader().alpha(i), PropFader::FADE);
}

}  // namespace
}  // namespace game::test
