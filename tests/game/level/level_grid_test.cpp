/*
 * Checks how a level grid turns world positions into cells, codes and ground heights, and how it
 * treats input that does not fit. Each grid is built from JSON made of rows of characters; a
 * position leads to a cell, the cell to a code, and the code to a height. Places off the grid read
 * as '#', and broken JSON still gives a grid that can be queried, plus a logged message.
 */
#include "game/level/level_grid.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "grid_fixture.h"

namespace game {
namespace {

using test::layout_of;

TEST(LevelGrid, CellsFollowOriginAndOrientation) {
    LevelGrid g(layout_of({"sa", "cz"}, 2.0f, {-100.0f, 0.0f, 100.0f}));
    EXPECT_EQ(g.cell_of({-99.0f, 0.0f, 99.0f}), glm::ivec2(0, 0));
    EXPECT_EQ(g.cell_center({0, 0}), glm::vec3(-99.0f, 0.0f, 99.0f));
    // Column grows with +x, row with -z.
    EXPECT_EQ(g.surface_at({-97.5f, 0.0f, 99.0f}), 'a');
    EXPECT_EQ(g.surface_at({-99.0f, 0.0f, 97.5f}), 'c');
    EXPECT_EQ(g.surface_at({-97.0f, 0.0f, 97.0f}), 'z');
    EXPECT_EQ(g.cell_center({1, 1}), glm::vec3(-97.0f, 0.0f, 97.0f));
}

TEST(LevelGrid, OutsideReadsHash) {
    LevelGrid g(layout_of({"sa", "cz"}, 2.0f, {-100.0f, 0.0f, 100.0f}));
    // Cells round down, not towards zero: -0.001 m / 2 m is -0.0005, which must become column -1.
    // Truncated, it would be column 0 and count as inside.
    glm::ivec2 west = g.cell_of({-100.001f, 0.0f, 99.0f});
    EXPECT_EQ(west.x, -1);
    EXPECT_EQ(g.code_at_cell(west), '#');
    EXPECT_EQ(g.surface_at({-99.0f, 0.0f, 100.001f}), '#');
    EXPECT_EQ(g.surface_at({-95.9f, 0.0f, 99.0f}), '#');  // i == gw
    EXPECT_EQ(g.surface_at({-99.0f, 0.0f, 95.9f}), '#');  // j == gh
    // Converting 1e30 or NaN to an int is undefined in C++, so such positions must be told apart
    // before any cell index is made.
    EXPECT_EQ(g.surface_at({1e30f, 0.0f, -1e30f}), '#');
    EXPECT_EQ(g.surface_at({NAN, 0.0f, 0.0f}), '#');
}

TEST(LevelGrid, HeightsByCode) {
    LevelGrid g(
        layout_of({"st", "g#"}, 1.0f, glm::vec3(0.0f), {{"s", 0.15}, {"t", 0.9}, {"#", -3.0}}));
    EXPECT_FLOAT_EQ(g.ground_height(test::at(0, 0)), 0.15f);
    EXPECT_FLOAT_EQ(g.ground_height(test::at(1, 0)), 0.9f);
    EXPECT_FLOAT_EQ(g.ground_height(test::at(0, 1)), 0.0f);   // no entry for "g"
    EXPECT_FLOAT_EQ(g.ground_height(test::at(5, 5)), -3.0f);  // off the grid, "#" has one
}

TEST(LevelGrid, BrokenGridsFallBackAndSaySo) {
    std::vector<std::string> said;
    // The sink writes to a local list, so the old one has to be put back before the test ends.
    // Each of the five broken grids logs one message.
    auto old = eng::set_log_sink([&](eng::LogLevel, std::string_view m) { said.emplace_back(m); });

    eng::Json short_row = layout_of({"ss", "s"});
    LevelGrid padded(short_row);
    EXPECT_EQ(padded.code_at_cell({1, 1}), '#');
    EXPECT_EQ(padded.code_at_cell({0, 1}), 's');

    eng::Json few_rows = layout_of({"ss", "ss"});
    few_rows["grid"]["h"] = 3;
    LevelGrid missing(few_rows);
    EXPECT_EQ(missing.gh(), 3);
    EXPECT_EQ(missing.code_at_cell({0, 2}), '#');

    eng::Json bad_cell = layout_of({"s"});
    bad_cell["grid"]["cell"] = -1;
    EXPECT_FLOAT_EQ(LevelGrid(bad_cell).cell(), 2.0f);

    LevelGrid none(eng::Json::object());
    EXPECT_EQ(none.gw(), 0);
    EXPECT_EQ(none.surface_at({0.0f, 0.0f, 0.0f}), '#');

    eng::Json huge = layout_of({"s"});
    huge["grid"]["w"] = 1 << 20;
    EXPECT_EQ(LevelGrid(huge).gw(), 0);

    eng::set_log_sink(old);
    EXPECT_EQ(said.size(), 5u);
}

}  // namespace
}  // namespace game
