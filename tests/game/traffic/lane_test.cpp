// Lane geometry: arc lengths, wrapping, the point and direction at an arc
// length, closed and degenerate lanes.
#include "game/traffic/lane.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::test {
namespace {

void expect_near(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TrafficPath straight_path() {
    return {{{0, 0, 0}, {100, 0, 0}}, false};
}

// An L: 10 m along +x, then 5 m along -z; y in the file is dropped.
TrafficPath ell(bool loop) {
    return {{{0, 3, 0}, {10, 3, 0}, {10, 3, -5}}, loop};
}

TEST(Lane, SumsLengthsAndDropsHeight) {
    Lane open(ell(false));
    EXPECT_FLOAT_EQ(open.len(), 15.0f);
    EXPECT_EQ(open.cum(), (std::vector<float>{0.0f, 10.0f, 15.0f}));
    for (const glm::vec3& p : open.pts())
        EXPECT_EQ(p.y, 0.0f);

    // A closed lane gets its first point again: the way back is the diagonal.
    Lane closed(ell(true));
    ASSERT_EQ(closed.pts().size(), 4u);
    EXPECT_EQ(closed.pts().back(), closed.pts().front());
    EXPECT_NEAR(closed.len(), 15.0f + std::sqrt(125.0f), 1e-4f);
}

TEST(Lane, PointAndDirectionAtArcLength) {
    Lane lane(ell(false));
    struct Case {
        float s;
        glm::vec3 pos, dir;
    };
    const Case cases[] = {
        {0.0f, {0, 0, 0}, {1, 0, 0}},
        {4.0f, {4, 0, 0}, {1, 0, 0}},
        {10.0f, {10, 0, 0}, {1, 0, 0}},  // a corner belongs to the segment ending there
        {12.0f, {10, 0, -2}, {0, 0, -1}},
        {15.0f, {0, 0, 0}, {1, 0, 0}},  // the end wraps to the start, even on an open lane
        {19.0f, {4, 0, 0}, {1, 0, 0}},
        {-3.0f, {10, 0, -2}, {0, 0, -1}},
        {45.0f, {0, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        LanePoint at = lane.at(c.s);
        expect_near(at.pos, c.pos);
        expect_near(at.dir, c.dir);
    }
}

TEST(Lane, DistancesAlongTheLaneWrap) {
    Lane lane(straight_path());
    EXPECT_FLOAT_EQ(lane.ahead(10.0f, 25.0f), 15.0f);
    EXPECT_FLOAT_EQ(lane.ahead(95.0f, 5.0f), 10.0f);  // past the end, round to the start
    EXPECT_FLOAT_EQ(lane.apart(95.0f, 5.0f), 10.0f);
    EXPECT_FLOAT_EQ(lane.apart(5.0f, 95.0f), 10.0f);
    EXPECT_FLOAT_EQ(lane.apart(20.0f, 70.0f), 50.0f);
    EXPECT_LT(lane.wrap(100.0f - 1e-6f), 100.0f);
}

TEST(Lane, DoubledPointsCountAsAMillimetre) {
    Lane lane({{{0, 0, 0}, {0, 0, 0}, {0, 0, 5}}, false});
    EXPECT_NEAR(lane.len(), 5.001f, 1e-5f);
    LanePoint at = lane.at(0.0005f);
    EXPECT_TRUE(std::isfinite(at.dir.x) && std::isfinite(at.dir.z));
    expect_near(lane.at(2.001f).pos, {0, 0, 2});
    expect_near(lane.at(2.001f).dir, {0, 0, 1});
}

}  // namespace
}  // namespace game::test
