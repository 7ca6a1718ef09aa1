// Steam, fountain and sparks: one emitter per spot with its kind's look,
// still until the scene starts; spots the effects cannot use are told.
#include "engine/render/material.h"
#include "engine/scene/particles3d.h"
#include "tests/game/fx/fx_scene.h"

namespace game::test {
namespace {

using Emitters = FxScene;

TEST_F(Emitters, EachKindHasItsOwnLookAtItsSpot) {
    make({spot("steam", {1, 0.1f, 2}, 2.0f), spot("fountain", {5, 0, 5}, 3.0f),
          spot("sparks", {-4, 1, 0})});
    ASSERT_EQ(fx->emitters().size(), 3u);
    struct Look {
        int amount;
        float life, speed, radius;
        glm::vec3 gravity;
        bool glows;
    };
    // Only steam takes the spot's scale.
    const Look looks[] = {
        {12, 2.4f, 0.6f, 0.5f, {0, 0.3f, 0}, false},
        {60, 1.1f, glm::length(glm::vec2(1.2f, 2.5f)), 0.06f, {0, -9.8f, 0}, false},
        {20, 0.5f, 2.0f, 0.03f, {0, -9.8f, 0}, true}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(spots[i].kind);
        const eng::Particles3D& e = *fx->emitters()[i];
        const Look& k = looks[i];
        EXPECT_EQ(e.position(), spots[i].pos);
        EXPECT_EQ(e.params().amount, k.amount);
        EXPECT_FLOAT_EQ(e.params().lifetime, k.life);
        EXPECT_NEAR(e.params().speed_min, 0.7f * k.speed, 1e-5f);
        EXPECT_NEAR(e.params().speed_max, 1.2f * k.speed, 1e-5f);
        EXPECT_EQ(e.params().gravity, k.gravity);
        EXPECT_NEAR(e.mesh()->aabb().size().y, 2.0f * k.radius, 1e-4f);
        auto* m = dynamic_cast<const eng::StandardMaterial*>(e.mesh()->surface(0).material.get());
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->emission_enabled, k.glows);
    }
    // Two emitters of a street never run in step.
    EXPECT_NE(fx->emitters()[0]->params().seed, fx->emitters()[1]->params().seed);
}

TEST_F(Emitters, StandStillUntilTheSceneHasStarted) {
    make({spot("steam", {0, 0, 0}), spot("sparks", {2, 0, 0})});
    run(1.0);
    for (const eng::Particles3D* e : fx->emitters())
        EXPECT_EQ(e->alive_count(), 0);
    start_and_run(1.0);
    for (const eng::Particles3D* e : fx->emitters())
        EXPECT_GT(e->alive_count(), 0);
}

TEST_F(Emitters, UnusableSpotsAreLoggedAndLeftOutOrMended) {
    make({spot("smoke", {0, 0, 0}), spot("puddle", {0, 0, 0}, 0.0f),
          spot("puddle", {0, 0, 0}, -2.0f), spot("steam", {0, 0, 0}, -1.0f),
          spot("sparks", {0, 0, 0}, 0.0f)});
    EXPECT_TRUE(fx->puddles().empty());
    ASSERT_EQ(fx->emitters().size(), 2u);
    // The steam falls back to its usual puffs; sparks ignore the scale.
    EXPECT_NEAR(fx->emitters()[0]->mesh()->aabb().size().y, 0.5f, 1e-4f);
    EXPECT_NEAR(fx->emitters()[1]->mesh()->aabb().size().y, 0.06f, 1e-4f);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_NE(log[0].find("smoke"), std::string::npos);
    EXPECT_NE(log[3].find("steam"), std::string::npos);
}

}  // namespace
}  // namespace game::test
