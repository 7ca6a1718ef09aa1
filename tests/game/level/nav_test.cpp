#include "game/level/nav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "grid_fixture.h"

namespace game {
namespace {

using test::at;
using test::layout_of;

// Points every 0.25 m along a route's legs.
std::vector<glm::vec3> samples(const std::vector<glm::vec3>& pts) {
    std::vector<glm::vec3> out;
    for (size_t i = 1; i < pts.size(); ++i) {
        glm::vec3 a = pts[i - 1], b = pts[i];
        int n = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / 0.25f)));
        for (int k = 0; k <= n; ++k)
            out.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
    }
    return out;
}

// Every point of a route lies on one of the given codes.
bool route_on(const LevelGrid& g, const std::vector<glm::vec3>& pts, std::string_view codes) {
    for (const glm::vec3& p : samples(pts))
        if (codes.find(g.surface_at(p)) == std::string_view::npos) return false;
    return true;
}

TEST(Nav, SameCellGivesTheDestinationAlone) {
    LevelGrid g(layout_of({"ttt"}, 1.0f, glm::vec3(0.0f), {{"t", 0.4}}));
    Nav nav(g);
    glm::vec3 to{1.2f, 5.0f, -0.7f};
    auto r = nav.path({1.8f, 0.0f, -0.2f}, to, "foot");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], glm::vec3(1.2f, 0.4f, -0.7f));
    EXPECT_FLOAT_EQ(Nav::length(r), 0.0f);
}

TEST(Nav, StraightRunKeepsOnlyItsEnds) {
    LevelGrid g(layout_of({"ssssssss"}));
    Nav nav(g);
    auto r = nav.path(at(0, 0), at(7, 0), NavMode::Foot);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], at(0, 0));
    EXPECT_EQ(r[1], at(7, 0));
    EXPECT_FLOAT_EQ(Nav::length(r), 7.0f);
}

TEST(Nav, SimplifyKeepsCornersAndHeightSteps) {
    // An L along sidewalks, then stairs up 0.5 m. Directions are compared in
    // 3D, so the cells on either side of the step are corners too.
    LevelGrid g(
        layout_of({"ssss#", "###s#", "###t#", "###t#"}, 1.0f, glm::vec3(0.0f), {{"t", 0.5}}));
    Nav nav(g);
    auto r = nav.path(at(0, 0), at(3, 3), NavMode::Foot);
    std::vector<glm::vec3> want = {
        at(0, 0), at(3, 0), at(3, 1), {3.5f, 0.5f, -2.5f}, {3.5f, 0.5f, -3.5f}};
    EXPECT_EQ(r, want);
}

TEST(GridSearch, DiagonalNeedsBothSidesFree) {
    // Rows: goal diagonally up-right of start with the orthogonal cells
    // beside that step blocked on both, then on one side.
    // From (0, 1) to (1, 0): the cells beside that diagonal are (0, 0) and
    // (1, 1); first both are blocked, then only (1, 1).
    for (const auto& rows : {std::vector<std::string>{"#ss", "s#s", "sss"},
                             std::vector<std::string>{"sss", "s#s", "sss"}}) {
        LevelGrid g(layout_of(rows));
        std::vector<float> w;
        for (uint8_t c : g.codes())
            w.push_back(c == 's' ? 1.0f : -1.0f);
        GridSearch search(g.gw(), g.gh(), w);
        GridSearch::Scratch scratch(search.padded_cells());
        auto cells = search.find({0, 1}, {1, 0}, scratch);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.back(), glm::ivec2(1, 0));
        for (size_t i = 1; i < cells.size(); ++i) {
            glm::ivec2 a = cells[i - 1], b = cells[i];
            if (a.x != b.x && a.y != b.y) {
                EXPECT_EQ(g.code_at_cell({a.x, b.y}), 's') << rows[0];
                EXPECT_EQ(g.code_at_cell({b.x, a.y}), 's') << rows[0];
            }
        }
        EXPECT_EQ(cells.size(), rows[0][0] == '#' ? 7u : 3u) << rows[0];
    }
}

TEST(Nav, EachModeTakesItsCheapGround) {
    // A road 20 cells straight across, and a loop of sidewalk (for the
    // walker, who pays 3.0 per road cell) or park path (for the cyclist,
    // 0.9 against 1.4) around it. The scooter pays 1.0 on the road and keeps to it.
    for (char side : {'s', 'p'}) {
        std::string edge = std::string(1, side) + std::string(19, '#') + side;
        LevelGrid g(layout_of({std::string(21, side), edge, std::string(21, 'a')}));
        Nav nav(g);
        NavMode mode = side == 's' ? NavMode::Foot : NavMode::Bicycle;
        auto r = nav.path(at(0, 2), at(20, 2), mode);
        for (const glm::vec3& p : samples(r)) {
            if (p.x > 1.5f && p.x < 19.5f) {
                ASSERT_EQ(g.surface_at(p), side) << Nav::mode_name(mode);
            }
        }
        auto s = nav.path(at(0, 2), at(20, 2), NavMode::Scooter);
        EXPECT_EQ(s.size(), 2u);
        EXPECT_TRUE(route_on(g, s, "a"));
    }
}

TEST(Nav, BannedGroundEndsAtItsEdgeThenJumpsToTheSpot) {
    // Road on the left, a park 12 cells deep on the right; the spot lies
    // 8 cells into the park, too far to snap out of it.
    std::vector<std::string> rows(5, "aaaa" + std::string(12, 'p'));
    LevelGrid g(layout_of(rows));
    Nav nav(g);
    glm::vec3 spot{12.3f, 0.0f, -2.2f};
    for (NavMode m : {NavMode::Moped, NavMode::Ecar}) {
        auto r = nav.path(at(0, 0), spot, m);
        ASSERT_GE(r.size(), 2u);
        EXPECT_EQ(r.back(), spot);
        std::vector<glm::vec3> before_jump(r.begin(), r.end() - 1);
        EXPECT_TRUE(route_on(g, before_jump, "a")) << Nav::mode_name(m);
        EXPECT_GE(r[r.size() - 2].x, 2.0f);  // the leg starts at the park's edge
    }
    auto walk = nav.path(at(0, 0), spot, NavMode::Foot);
    EXPECT_EQ(walk.back(), spot);
    EXPECT_EQ(g.surface_at(walk[walk.size() - 2]), 'p');  // on foot the route leads in
    EXPECT_EQ(Nav::mode_from("hovercraft"), NavMode::Foot);
    EXPECT_EQ(nav.path(at(0, 0), spot, "hovercraft"), walk);
}

TEST(Nav, TheRidablePartStopsShortOfGroundTheModeMayNotEnter) {
    // Road, then a sidewalk with the goal on it: the e-car's route ends
    // `short_by` before the kerb; on foot, and for a goal on the road, the
    // route is whole. A start on the sidewalk (snapped onto the road) is no
    // kerb to stop at.
    LevelGrid g(layout_of({"aaaaaassss", "aaaaaassss"}));
    Nav nav(g);
    const glm::vec3 goal = at(8, 0);
    auto car = nav.path(at(0, 0), goal, NavMode::Ecar);
    ASSERT_EQ(car.back(), goal);
    auto cut = nav.ridable_part(car, NavMode::Ecar, 1.5f);
    ASSERT_GE(cut.size(), 2u);
    EXPECT_NEAR(cut.back().x, 6.0f - 1.5f, 0.3f);
    EXPECT_TRUE(route_on(g, cut, "a"));
    auto walk = nav.path(at(0, 0), goal, NavMode::Foot);
    EXPECT_EQ(nav.ridable_part(walk, NavMode::Foot, 1.5f), walk);
    auto on_road = nav.path(at(0, 0), at(4, 1), NavMode::Ecar);
    EXPECT_EQ(nav.ridable_part(on_road, NavMode::Ecar, 1.5f), on_road);
    auto away = nav.path(at(7, 1), at(0, 1), NavMode::Ecar);
    away.insert(away.begin(), at(7, 1));
    EXPECT_EQ(nav.ridable_part(away, NavMode::Ecar, 1.5f).back(), at(0, 1));
}

TEST(Nav, AWallBetweenHeightsIsCrossedOnlyByTheStairs) {
    // A sidewalk, a road 8 cm below it, and a quay 1.2 m below the road
    // with a flight of stairs (3, 2) standing out on it: its foot is (3, 3),
    // its top the road at (3, 1), and quay on its flanks.
    LevelGrid g(layout_of({"ssssss", "aaaaaa", "bbbtbb", "bbbbbb"}, 1.0f, glm::vec3(0.0f),
                          {{"s", 0.08}, {"t", -0.56}, {"b", -1.2}}));
    Nav nav(g);
    struct Case {
        NavMode mode;
        glm::ivec2 from, to;
        bool reaches;
        // Cells the route must pass (none when it does not reach).
        std::vector<glm::ivec2> via;
    };
    const Case cases[] = {
        {NavMode::Foot, {5, 3}, {5, 1}, true, {{3, 3}, {3, 2}, {3, 1}}},
        // From a flank: round to the foot, not up the side.
        {NavMode::Bicycle, {2, 2}, {2, 0}, true, {{3, 3}, {3, 2}, {3, 1}}},
        // The e-car may drive the quay and the road but has no stairs.
        {NavMode::Ecar, {5, 2}, {5, 1}, false, {}},
        {NavMode::Moped, {4, 1}, {4, 2}, false, {}},
        // A kerb is a step, not a wall: straight up.
        {NavMode::Foot, {1, 1}, {1, 0}, true, {{1, 1}, {1, 0}}},
    };
    for (const Case& c : cases) {
        const glm::vec3 from = at(c.from.x, c.from.y), to = at(c.to.x, c.to.y);
        std::string name = std::string(Nav::mode_name(c.mode)) + " from " +
                           std::to_string(c.from.x) + "," + std::to_string(c.from.y);
        EXPECT_EQ(nav.reaches(from, to, c.mode), c.reaches) << name;
        if (!c.reaches) continue;
        auto r = nav.path(from, to, c.mode);
        std::vector<glm::ivec2> passed;
        char last = g.surface_at(r.front());
        for (const glm::vec3& p : samples(r)) {
            const glm::ivec2 cell = g.cell_of(p);
            if (passed.empty() || passed.back() != cell) passed.push_back(cell);
            const char here = g.surface_at(p);
            if (here != Nav::STAIRS && last != Nav::STAIRS) {
                EXPECT_LE(std::abs(g.height_of(here) - g.height_of(last)), Nav::MAX_STEP) << name;
            }
            last = here;
        }
        for (glm::ivec2 v : c.via)
            EXPECT_NE(std::find(passed.begin(), passed.end(), v), passed.end())
                << name << " misses " << v.x << "," << v.y;
    }
}

TEST(Nav, ClosureIsAvoidedByEveryModeAndLifted) {
    // Two roads joined at both ends; closing the short one forces the long one.
    LevelGrid g(layout_of({"aaaaaaaaa", "a#######a", "a#######a", "aaaaaaaaa"}));
    Nav nav(g);
    glm::vec2 c0{3.0f, -0.1f}, c1{5.9f, -0.9f};  // cells (3..5, 0)
    std::vector<NavMode> modes = {NavMode::Foot, NavMode::Bicycle, NavMode::Scooter,
                                  NavMode::Car,  NavMode::Moped,   NavMode::Ecar};
    for (NavMode m : modes) {
        float open = Nav::length(nav.path(at(0, 0), at(8, 0), m));
        EXPECT_NEAR(open, 8.0f, 1e-4f);
    }
    nav.set_block(c0, c1, true);
    for (NavMode m : modes) {
        auto r = nav.path(at(0, 0), at(8, 0), m);
        EXPECT_NEAR(Nav::length(r), 14.0f, 1e-4f) << Nav::mode_name(m);
        for (const glm::vec3& p : samples(r)) {
            glm::ivec2 c = g.cell_of(p);
            EXPECT_FALSE(c.y == 0 && c.x >= 3 && c.x <= 5) << Nav::mode_name(m);
        }
    }
    nav.set_block(c1, c0, false);  // corners in either order
    for (NavMode m : modes)
        EXPECT_NEAR(Nav::length(nav.path(at(0, 0), at(8, 0), m)), 8.0f, 1e-4f);
}

TEST(Nav, FreeingRestoresBannedCodes) {
    // Closing and reopening the park column must not open it to the moped.
    LevelGrid g(layout_of({"aaapaaa", "aaapaaa"}));
    Nav nav(g);
    auto before = nav.path(at(0, 0), at(6, 0), NavMode::Moped);
    nav.set_block({3.1f, -0.1f}, {3.9f, -1.9f}, true);
    nav.set_block({3.1f, -0.1f}, {3.9f, -1.9f}, false);
    EXPECT_EQ(nav.path(at(0, 0), at(6, 0), NavMode::Moped), before);
    // Partial: the last reachable cell (2, 0) gives way to the destination,
    // so the route is one straight leg; it never enters column 3.
    EXPECT_EQ(before, (std::vector<glm::vec3>{at(0, 0), at(6, 0)}));
    EXPECT_EQ(nav.path(at(0, 0), at(6, 0), NavMode::Foot).size(), 2u);
}

TEST(Nav, SnapsToFreeGroundWithinSevenCells) {
    // A block of buildings 20 cells wide with a sidewalk along its top row.
    std::vector<std::string> rows(20, std::string(20, '#'));
    rows[0] = std::string(20, 's');
    LevelGrid g(layout_of(rows));
    Nav nav(g);
    // From 3 cells inside the block: the square around it is searched row by
    // row from the top left, so the start is the first free cell of its top row.
    auto near = nav.path(at(5, 3), at(15, 0), NavMode::Foot);
    ASSERT_GE(near.size(), 2u);
    EXPECT_EQ(g.cell_of(near.front()), glm::ivec2(2, 0));
    // From 8 cells inside: the start stays in the building, so no route.
    EXPECT_TRUE(nav.path(at(5, 8), at(15, 0), NavMode::Foot).empty());
    // To 8 cells inside: a partial route along the sidewalk whose last
    // reachable cell, (5, 0), gives way to the point itself.
    auto into = nav.path(at(15, 0), at(5, 8), NavMode::Foot);
    ASSERT_EQ(into.size(), 3u);
    EXPECT_EQ(g.cell_of(into[1]), glm::ivec2(6, 0));
    EXPECT_EQ(into.back(), at(5, 8));
    // Off the grid entirely: no route.
    EXPECT_TRUE(nav.path({-50.0f, 0.0f, 10.0f}, at(15, 0), NavMode::Foot).empty());
}

TEST(Nav, ReachesOnlyWhenTheGoalCellIsReached) {
    std::string row = "aaaa" + std::string(10, 'p');
    LevelGrid g(layout_of({row, row}));
    Nav nav(g);
    EXPECT_TRUE(nav.reaches(at(0, 0), at(13, 1), NavMode::Foot));
    // The moped's route ends at the park edge, which is not arriving...
    EXPECT_FALSE(nav.reaches(at(0, 0), at(13, 1), NavMode::Moped));
    // ...but a spot near enough the road to snap onto it is reached.
    EXPECT_TRUE(nav.reaches(at(0, 0), at(6, 1), NavMode::Moped));
    nav.set_block({2.0f, 0.0f}, {2.9f, -1.9f}, true);
    EXPECT_FALSE(nav.reaches(at(0, 0), at(13, 1), NavMode::Foot));
}

TEST(Nav, ClosureAroundTheStartMovesItOut) {
    LevelGrid g(layout_of({"sssssss", "sssssss", "sssssss"}));
    Nav nav(g);
    nav.set_block({0.0f, 0.0f}, {2.9f, -2.9f}, true);
    auto r = nav.path(at(1, 1), at(6, 1), NavMode::Foot);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(g.cell_of(r.front()).x, 3);
}

TEST(Nav, LengthSumsLegs) {
    EXPECT_FLOAT_EQ(Nav::length({}), 0.0f);
    EXPECT_FLOAT_EQ(Nav::length({{0, 0, 0}, {3, 0, 4}, {3, 0, 0}}), 9.0f);
}

}  // namespace
}  // namespace game
