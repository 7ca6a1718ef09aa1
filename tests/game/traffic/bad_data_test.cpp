// Traffic data that cannot be used: a log line each, and a street that is
// still safe to run (no cars where there is nothing to drive).
#include <gtest/gtest.h>

#include "tests/game/traffic/traffic_scene.h"

namespace game::test {
namespace {

TEST_F(TrafficScene, UnusableDataIsLoggedAndLeftOut) {
    struct Case {
        const char* what;
        LayoutTraffic layout;
        PopulationTraffic population;
        const char* logged;
        size_t cars, lanes, crossings;
    };
    // With no hour table three cars are wanted, so 3 is the count wherever a usable lane, model
    // and paint are left.
    const PopulationTraffic sedan = one_sedan();
    const Case cases[] = {
        {"no lanes", {}, sedan, "no usable lanes", 0, 0, 0},
        {"a lane of one point", {{{{{0, 0, 0}}, false}}, {}, {}}, sedan, "lane 0", 0, 0, 0},
        {"a lane of one spot",
         {{{{{5, 0, 5}, {5, 0, 5.5f}}, false}}, {}, {}},
         sedan,
         "lane 0",
         0,
         0,
         0},
        {"one bad lane of two",
         {{straight(0, 100), {{{0, 0, 0}}, false}}, {}, {}},
         sedan,
         "lane 1",
         3,
         1,
         0},
        {"no models",
         {{straight(0, 100)}, {}, {}},
         {{}, {glm::vec3(1.0f)}, {}},
         "no car model",
         0,
         1,
         0},
        {"a model without a file",
         {{straight(0, 100)}, {}, {}},
         {{"zeppelin"}, {glm::vec3(1.0f)}, {}},
         "\"zeppelin\" cannot be loaded",
         0,
         1,
         0},
        {"one model without a file",
         {{straight(0, 300)}, {}, {}},
         {{"zeppelin", "car_sedan"}, {glm::vec3(1.0f)}, {}},
         "\"zeppelin\" cannot be loaded",
         3,
         1,
         0},
        {"no paints",
         {{straight(0, 100)}, {}, {}},
         {{"car_sedan"}, {}, {}},
         "no car paints",
         0,
         1,
         0},
        {"a crossing that never changes",
         {{straight(0, 300)},
          {crossing("broken", 10, 14, {0, 0, 0}), crossing("ok", 50, 54, {5, 1, 5})},
          {}},
         sedan,
         "crossing \"broken\"",
         3,
         1,
         1},
        {"a negative count", {{straight(0, 300)}, {}, {}}, one_sedan({{0, -4}}), "", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this a line from an earlier case could answer for the current one: two cases in
        // a row look for "lane 0".
        log.clear();
        Traffic& t = make(c.layout, c.population);
        // The negative count has an empty text, which logged() accepts at once, so that case rests
        // on its counts: with no clock the hour is 08:00, the entry from hour 0 gives -4, and no
        // car may come of it.
        EXPECT_TRUE(logged(c.logged));
        EXPECT_EQ(t.cars().size(), c.cars);
        EXPECT_EQ(t.lanes().size(), c.lanes);
        EXPECT_EQ(t.crossings().size(), c.crossings);
        // It still runs, keeping its count every 5 s, and nothing breaks.
        run(11.0);
        EXPECT_LE(t.cars().size(), 3u);
        // All cases share one tree, so each street goes before the next is made. The removal is
        // only queued; a frame of no length lets the tree carry it out without moving time on.
        t.queue_free();
        tree.frame(0.0);
    }
}

}  // namespace
}  // namespace game::test
