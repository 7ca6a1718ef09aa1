// The soak harness on the Old Town: the courier gets on and keeps riding
// new routes, and a line is logged once a game minute.
#include "game/harness/soak.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "game/city/day_night.h"
#include "tests/game/world/world_scene.h"

namespace game::test {
namespace {

TEST_F(WorldScene, TheSoakHarnessRidesOnAndLogsEachGameMinute) {
    Game::get().startup({"--soak"});
    Game::get().state["district"] = "old_town";
    build();
    auto* soak = tree.root()->add<SoakHarness>(HarnessHost{}, eng::user_dir());
    glm::vec3 start = world->player->global_position();
    run(12.0);
    EXPECT_TRUE(world->player->riding());
    EXPECT_GE(soak->legs, 1);
    EXPECT_GT(glm::distance(world->player->global_position(), start), 10.0f);
    // One game minute is one second of play.
    EXPECT_GE(soak->reports, 10);
    EXPECT_LE(soak->reports, 13);
    EXPECT_TRUE(soak->failure().empty()) << soak->failure();
    auto csv = eng::read_text(eng::user_dir() / "soak.csv");
    ASSERT_TRUE(csv);
    EXPECT_EQ(std::count(csv->begin(), csv->end(), '\n'), soak->reports + 1)
        << "a header and a row each";
    EXPECT_FALSE(eng::Input::get().is_mouse_captured()) << "harnesses never take the pointer";
}

// --frames counts frames of play, from the clock's first move; the run ends
// itself there, and the same seed rides the same routes to the same spot.
TEST_F(WorldScene, TheSoakEndsAfterItsFramesOfPlayAndRepeatsWithItsSeed) {
    constexpr long long FRAMES = 1500;
    struct Ride {
        int legs = 0;
        long long played = 0;
        glm::vec3 at{0.0f};
        double hour = 0.0;
        bool quit = false;  // asked the program to end
    };
    auto ride = [this] {
        Game::get().startup({"--soak", "--frames", std::to_string(FRAMES)});
        Game::get().state["district"] = "old_town";
        build();
        auto* soak = tree.root()->add<SoakHarness>(HarnessHost{}, eng::user_dir());
        for (int i = 0; i < FRAMES + 30 && soak->played < FRAMES; ++i)
            tree.frame(TICK);
        Ride r{soak->legs, soak->played, world->player->global_position(), world->daynight->hour,
               tree.quit_requested()};
        // The program would end after this frame; a test's tree runs on.
        run(0.5);
        EXPECT_EQ(soak->played, FRAMES) << "the soak stops counting once done";
        soak->queue_free();
        run(TICK);
        return r;
    };
    const Ride first = ride();
    TearDown();
    SetUp();
    const Ride second = ride();
    for (const Ride& r : {first, second}) {
        EXPECT_TRUE(r.quit);
        EXPECT_EQ(r.played, FRAMES);
        EXPECT_NEAR((r.hour - DayNight::START_H) * DayNight::SEC_PER_HOUR, FRAMES * TICK, 1e-6)
            << "the clock moved on every frame of play";
    }
    EXPECT_EQ(first.legs, second.legs);
    EXPECT_LT(glm::distance(first.at, second.at), 1e-4f);
}

}  // namespace
}  // namespace game::test
