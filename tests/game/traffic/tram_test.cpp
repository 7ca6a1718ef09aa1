// The tram in a running scene: its passes, its bell, that it brakes for
// nobody, and what it does to a courier on the track.
#include <gtest/gtest.h>

#include "tests/game/traffic/traffic_scene.h"

namespace game::test {
namespace {

class TramScene : public TrafficScene {
  protected:
    void SetUp() override {
        TrafficScene::SetUp();
        LayoutTraffic layout{{straight(0, 300, -200)}, {}, std::nullopt};
        layout.tram = Tram{{glm::vec3(-100, 0, 20), glm::vec3(100, 0, 20)}, 60.0f};
        make(layout);
        ASSERT_NE(traffic->tram(), nullptr);
        tram = traffic->tram();
    }
    TramLine* tram = nullptr;
};

TEST_F(TramScene, RunsEveryPeriodAndRingsOncePerPassNearTheCourier) {
    put_courier(0.0f, 30.0f);  // 10 m beside the track
    run(13.0);
    EXPECT_FALSE(tram->away());
    EXPECT_TRUE(tram->body().is_visible());
    EXPECT_NEAR(tram->body().global_position().x, 0.0f, 0.1f);
    EXPECT_NEAR(tram->body().yaw(), glm::half_pi<float>(), 1e-4f);
    EXPECT_EQ(count_sounds("tram_bell"), 1);
    EXPECT_FLOAT_EQ(sounds.back().second, Traffic::BELL_VOLUME);

    run(14.0);  // 27 s: away, far under the ground, hidden
    EXPECT_TRUE(tram->away());
    EXPECT_FALSE(tram->body().is_visible());
    EXPECT_LE(tram->body().global_position().y, -TramLine::AWAY_DEPTH);
    EXPECT_FALSE(tram->rang());

    run(46.0);  // 73 s: the way back
    EXPECT_NEAR(tram->body().global_position().x, 0.0f, 0.1f);
    EXPECT_NEAR(std::abs(tram->body().yaw()), glm::half_pi<float>(), 1e-4f);
    EXPECT_LT(tram->body().yaw(), 0.0f);
    EXPECT_EQ(count_sounds("tram_bell"), 2);
    EXPECT_TRUE(knocks.empty());
}

TEST_F(TramScene, DoesNotBrakeAndKnocksDownACourierOnTheTrack) {
    put_courier(20.0f, 20.0f);
    std::vector<float> xs;
    for (int i = 0; i < 26 * 60 - 2; ++i) {
        run(eng::SceneTree::PHYSICS_TICK);
        xs.push_back(tram->body().global_position().x);
    }
    // An even stride the whole way, through the courier too.
    const float stride = 200.0f / 26.0f / 60.0f;
    for (size_t i = 1; i < xs.size(); ++i)
        ASSERT_NEAR(xs[i] - xs[i - 1], stride, 1e-3f) << i;
    ASSERT_EQ(knocks.size(), 1u);
    EXPECT_EQ(knocks[0].seconds, Traffic::TRAM_FALL);
    EXPECT_EQ(knocks[0].title, "Дзынь!");
    EXPECT_EQ(knocks[0].text, "Трамвай не тормозит. Пути переходи только по зебре.");
}

TEST_F(TramScene, HitsAnywhereAlongItsLengthButNotBesideIt) {
    struct Case {
        glm::vec2 courier;  // at 13 s the tram's middle is at (0, 20)
        bool hit;
    };
    const Case cases[] = {
        {{0.0f, 23.5f}, true},   // within 4 m of its middle
        {{6.5f, 21.0f}, true},   // at its nose
        {{-7.2f, 19.0f}, true},  // touching its tail
        {{6.0f, 23.0f}, false},  // beside its front, not touching
        {{0.0f, 24.5f}, false},
    };
    run(13.0 - eng::SceneTree::PHYSICS_TICK);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.courier.x << ", " << c.courier.y);
        TramStep step = tram->update(13.0, c.courier);
        EXPECT_EQ(step.hits_courier, c.hit);
    }
}

TEST_F(TramScene, ABadTimetableMeansNoTram) {
    LayoutTraffic layout{{straight(0, 300)}, {}, Tram{{}, 0.0f}};
    Traffic& none = make(layout);
    EXPECT_EQ(none.tram(), nullptr);
    EXPECT_TRUE(logged("tram's period"));
    run(2.0);
}

}  // namespace
}  // namespace game::test
