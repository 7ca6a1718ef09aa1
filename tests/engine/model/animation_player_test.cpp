/*
 * Plays the clips of a fixture model by advancing the player by hand and reads the pose back from
 * the nodes it moves. A fresh instance is loaded for each test, so loop flags, speed and pose do
 * not carry over. Sampling, looping, the finished signal, seeking and blending are all observed
 * from outside, through node transforms and the player's reported state.
 */
#include "engine/model/animation_player.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/model/model_asset.h"
#include "engine/scene/node3d.h"
#include "engine/scene/node_search.h"

using namespace eng;

namespace {

const std::string KIOSK = std::string(HOP_FIXTURES_DIR) + "/models/kiosk.gltf";

float yaw_of(const Node3D* n) {
    return n->rotation_euler().y;
}

struct Kiosk : ::testing::Test {
    std::unique_ptr<Node3D> root;
    AnimationPlayer* player = nullptr;
    Node3D* spinner = nullptr;
    Node3D* sign = nullptr;
    void SetUp() override {
        auto asset = load_gltf(KIOSK);
        ASSERT_TRUE(asset);
        root = asset->instantiate();
        player = find_typed<AnimationPlayer>(*root, "AnimationPlayer");
        spinner = find_typed<Node3D>(*root, "Spinner");
        sign = find_typed<Node3D>(*root, "Sign");
        // Stops here if the fixture lacks one of these nodes, since the tests use the pointers
        // without checking them.
        ASSERT_TRUE(player && spinner && sign);
    }
};

TEST_F(Kiosk, LoopingClipWrapsAndKeepsPlaying) {
    EXPECT_TRUE(player->has_animation("spin"));
    player->set_loop("spin", true);
    ASSERT_TRUE(player->play("spin"));
    int finished = 0;
    player->finished.connect([&](const std::string&) { ++finished; });
    for (int i = 0; i < 25; ++i)
        player->advance(0.1f);  // 2.5 s: a quarter turn into the second loop
    // 25 steps of 0.1 s make 2.5 s; less one 2 s pass, that leaves 0.5 s.
    EXPECT_NEAR(player->position(), 0.5f, 1e-4f);
    EXPECT_NEAR(yaw_of(spinner), glm::half_pi<float>(), 1e-3f);
    EXPECT_NEAR(spinner->position().y, 0.45f, 1e-4f);
    EXPECT_EQ(player->current(), "spin");
    EXPECT_EQ(finished, 0);
}

TEST_F(Kiosk, OneShotFinishesOnceAndHoldsItsLastPose) {
    std::vector<std::string> done;
    player->finished.connect([&](const std::string& n) { done.push_back(n); });
    player->play("spin");
    // Three seconds run well past the clip's end, so a signal sent again on later steps would show
    // up.
    for (int i = 0; i < 30; ++i)
        player->advance(0.1f);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0], "spin");
    // Nothing is playing any more, but the clip that set the held pose is still known.
    EXPECT_EQ(player->current(), "");
    EXPECT_EQ(player->assigned(), "spin");
    // The last key is a full turn: back where it started, bob at rest height.
    EXPECT_NEAR(spinner->position().y, 0.25f, 1e-4f);
}

TEST_F(Kiosk, StepKeysSeekBackwardsAndSpeedScale) {
    player->play("pop");
    struct Case {
        float t;
        float scale;
    };
    // Step keys hold their value until the next key; seeking back must not
    // trust the cursor left by a later time.
    for (Case c : {Case{0.1f, 1.0f}, Case{0.25f, 1.3f}, Case{0.39f, 1.3f}, Case{0.05f, 1.0f},
                   Case{0.21f, 1.3f}}) {
        player->seek(c.t);
        EXPECT_NEAR(sign->scale().x, c.scale, 1e-5f) << c.t;
    }
    player->play("spin");
    player->speed_scale = 2.0f;
    player->advance(0.25f);
    // 0.25 s at double speed moves the clip on by 0.5 s.
    EXPECT_NEAR(player->position(), 0.5f, 1e-5f);
}

TEST_F(Kiosk, MissingClipIsNotPlayed) {
    player->play("spin");
    player->advance(0.5f);
    glm::quat before = spinner->rotation();
    EXPECT_FALSE(player->play("dance"));
    EXPECT_EQ(player->current(), "spin");
    // Exact equality is meant: a refused clip must not touch the pose at all.
    EXPECT_EQ(spinner->rotation(), before);
}

TEST_F(Kiosk, BlendFadesFromTheOldPoseToTheNewClip) {
    player->set_loop("spin", true);
    player->play("spin");
    player->advance(0.5f);  // a quarter turn
    ASSERT_NEAR(yaw_of(spinner), glm::half_pi<float>(), 1e-3f);
    // "pop" does not move the spinner: over the blend it returns to rest.
    player->play("pop", 0.2f);
    // Halfway through the 0.2 s blend, so the yaw must lie clearly between a quarter turn and
    // rest. The margins of 0.1 rule out both a jump and no movement.
    player->advance(0.1f);
    float mid = yaw_of(spinner);
    EXPECT_GT(mid, 0.1f);
    EXPECT_LT(mid, glm::half_pi<float>() - 0.1f);
    // 0.25 s in all, past the end of the blend, so nothing of the old pose may remain.
    player->advance(0.15f);
    EXPECT_NEAR(yaw_of(spinner), 0.0f, 1e-4f);
    EXPECT_EQ(player->current(), "pop");
}

}  // namespace
