// The harnesses' plan and findings: steps in order, a step's own queued
// steps right after it, time-outs, and the report's one line per check.
#include "game/harness/script.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "game/harness/check_log.h"
#include "tests/game/core/temp_dirs.h"

namespace game::test {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// A step queued from inside a running step goes ahead of the steps already waiting, in the order
// queued: a1 and a2 run after a but before b.
TEST(Script, StepsRunInOrderAndWhatAStepQueuesComesRightAfterIt) {
    Script s;
    std::string seen;
    s.now("a", [&] {
        seen += "a";
        s.now("a1", [&] { seen += "1"; });
        s.now("a2", [&] { seen += "2"; });
    });
    s.now("b", [&] { seen += "b"; });
    // A step that takes three frames, queuing one on its first.
    int ticks = 0;
    // The callback is called once a frame until it returns true. It queues c1 on its first call,
    // yet c1 waits for the third, giving "ccc", then "x", and only then "d".
    s.then("c", 10.0, [&](double) {
        if (ticks == 0) s.now("c1", [&] { seen += "x"; });
        ++ticks;
        seen += "c";
        return ticks == 3;
    });
    s.now("d", [&] { seen += "d"; });
    // The cap of 20 frames makes a plan that never ends fail the test instead of hanging it.
    for (int i = 0; i < 20 && !s.done(); ++i)
        s.run(FRAME);
    EXPECT_TRUE(s.done());
    EXPECT_EQ(seen, "a12bcccxd") << "a running step finishes before what it queued";
}

TEST(Script, AStepOutOfTimeIsReportedOnceByNameAndThePlanGoesOn) {
    Script s;
    std::vector<std::string> late;
    s.on_timeout = [&](const std::string& name) { late.push_back(name); };
    // Half a second is about 30 frames at 60 a second, so the 60-frame cap below leaves room for
    // the time-out and the step after it.
    s.then("never", 0.5, [](double) { return false; });
    bool after = false;
    s.now("after", [&] { after = true; });
    for (int i = 0; i < 60 && !s.done(); ++i)
        s.run(FRAME);
    EXPECT_EQ(late, std::vector<std::string>{"never"});
    EXPECT_TRUE(after);
    // The plan has already finished, and queuing a wait makes it run again. One second is 60
    // frames, and the check accepts 60 to 62 because the summed frame times may round to either
    // side.
    s.wait(1.0);
    int frames = 0;
    for (; !s.done(); ++frames)
        s.run(FRAME);
    EXPECT_NEAR(frames, 61, 1) << "a wait lasts its seconds";
}

TEST(CheckLog, OnceKeepsTheFirstFailureAndTheReportCountsEveryLine) {
    game_test::TempUserDir user;
    CheckLog log;
    log.check("a", true, "1", "1");
    // Off by 0.04, within the tolerance of 0.05, so it passes; the next one is off by 0.2 and
    // fails.
    log.near("b", 1.04, 1.0, 0.05);
    log.near("c", 1.2, 1.0, 0.05);
    // Frames 0 and 1 pass, 2 and 3 fail, and 4 passes again. The later pass must not clear the
    // failure, nor frame 3 replace what frame 2 reported.
    for (int frame = 0; frame < 5; ++frame)
        log.once("every frame", frame < 2 || frame == 4, std::to_string(frame), "ok");
    // Five calls to once share one line, so there are four in all: a and b passed, c and "every
    // frame" failed.
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.failed(), 2);
    const auto path = user.user() / "report.json";
    ASSERT_TRUE(log.write(path, "fail", 12.5));
    auto j = eng::parse_json(*eng::read_text(path), "report");
    ASSERT_TRUE(j);
    EXPECT_EQ((*j)["outcome"], "fail");
    EXPECT_EQ((*j)["failed"], 2);
    EXPECT_EQ((*j)["passed"], 2);
    const eng::Json& every = (*j)["checks"][3];
    EXPECT_EQ(every["check"], "every frame");
    EXPECT_EQ(every["result"], "fail");
    EXPECT_EQ(every["got"], "2") << "the first failing frame is the one kept";
}

}  // namespace
}  // namespace game::test
