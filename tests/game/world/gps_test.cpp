// The GPS over the generated Old Town: when it looks for a route, the pin
// and the ribbon it shows, and targets it must not show.
#include "game/world/gps.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/mesh.h"
#include "engine/scene/mesh_instance3d.h"
#include "game/level/level.h"
#include "game/level/nav.h"
#include "world_scene.h"

namespace game::test {
namespace {

using GpsTest = WorldScene;

// Each test builds the world, replaces the GPS's sources with lambdas that return a target or
// nothing, runs some frames and then reads back the pin, the path and the ribbon's mesh. A call to
// refresh_gps() makes the next frame look at the sources again; without it a change waits for the
// interval, so tests that check a single frame call it first. Where a lambda captures a local
// target by reference, editing that local is how the test changes the goal.
TEST_F(GpsTest, ATargetGetsThePinAndARibbonAtOnceWhenAskedElseWithinTheInterval) {
    build();
    std::optional<GuideTarget> target;
    world->gps->sources = {[&] { return target; }};
    run(1.0);
    EXPECT_FALSE(world->gps->pin()->is_visible());
    EXPECT_TRUE(world->gps_path().empty());

    // Somewhere down the street from the start.
    glm::vec3 start = world->player->global_position();
    target = GuideTarget{.pos = start + glm::vec3(24.0f, 0.0f, 0.0f),
                         .label = "Пекарня",
                         .kind = "restaurant",
                         .order = nullptr};
    world->refresh_gps();
    run(TICK);
    EXPECT_TRUE(world->gps->pin()->is_visible());
    ASSERT_GE(world->gps_path().size(), 2u);
    const eng::Mesh& ribbon = *world->gps->line()->mesh();
    ASSERT_EQ(ribbon.surface_count(), 1u);
    // Six indices make the two triangles of one quad, so a remainder would mean a piece of ribbon
    // left incomplete.
    EXPECT_EQ(ribbon.surface(0).indices.size() % 6, 0u);
    EXPECT_NEAR(ribbon.surface(0).vertices.front().pos.y, start.y + Gps::RIBBON_LIFT, 0.3f);

    // Without asking, a change shows within 0.7 s, not on the next frame.
    target.reset();
    // One frame after the reset the pin must still stand, which proves the sources are asked at
    // intervals and not every frame.
    run(TICK);
    EXPECT_TRUE(world->gps->pin()->is_visible());
    run(0.7);
    EXPECT_FALSE(world->gps->pin()->is_visible());
    EXPECT_TRUE(world->gps_path().empty());
    EXPECT_EQ(world->gps->line()->mesh()->surface_count(), 0u);
}

TEST_F(GpsTest, UnreachableTargetsShowOnlyThePinAndUnknownBuildingsNothing) {
    build();
    GuideTarget target{
        .pos = {5000.0f, 0.0f, 5000.0f}, .label = "Где-то", .kind = "door", .order = nullptr};
    world->gps->sources = {[&] { return target; }};
    world->refresh_gps();
    run(TICK);
    EXPECT_TRUE(world->gps->pin()->is_visible());
    // A line needs two points, so both an empty path and a single point count as no route.
    EXPECT_LT(world->gps_path().size(), 2u);
    EXPECT_EQ(world->gps->line()->mesh()->surface_count(), 0u);

    target.pos = world->player->global_position() + glm::vec3(10.0f, 0.0f, 0.0f);
    // The target is now only 10 m away, so distance can no longer be what hides it: the order's
    // no_gps flag alone must remove the pin.
    target.order = std::make_shared<Order>();
    target.order->flags.no_gps = true;
    world->refresh_gps();
    run(TICK);
    EXPECT_FALSE(world->gps->pin()->is_visible());
    EXPECT_FALSE(world->gps->target());
    EXPECT_TRUE(toasted("GPS не знает этот корпус! Ищи большой номер на стене дома."));
}

TEST_F(GpsTest, FromTheLowerQuayTheLineLeadsUpTheStairsNotTheWall) {
    build();
    // The embankment sidewalk stands 1.28 m over the quay; a courier on the
    // quay below a door of the embankment must be led round by the stairs.
    const LevelGrid& grid = world->level->grid();
    const glm::vec3 quay{-49.0f, -1.2f, -89.0f}, sidewalk{-49.0f, 0.08f, -83.0f};
    // The coordinates are fixed by hand; these two checks stop the test early if the generated
    // level no longer has quay and sidewalk there.
    ASSERT_EQ(grid.surface_at(quay), 'b');
    ASSERT_EQ(grid.surface_at(sidewalk), 's');
    place(quay);
    world->gps->sources = {[&] {
        return GuideTarget{
            .pos = sidewalk, .label = "Набережная", .kind = "door", .order = nullptr};
    }};
    world->refresh_gps();
    run(TICK);
    const std::vector<glm::vec3>& line = world->gps_path();
    ASSERT_GE(line.size(), 2u);
    EXPECT_NEAR(line.back().x, sidewalk.x, 0.01f);
    EXPECT_NEAR(line.back().z, sidewalk.z, 0.01f);
    bool stairs = false;
    char last = grid.surface_at(line.front());
    for (size_t i = 1; i < line.size(); ++i) {
        const glm::vec3 a = line[i - 1], b = line[i];
        // Samples lie about 0.25 m apart: a 3 m segment gets 12. The minimum of one keeps a very
        // short segment sampled at its end and avoids dividing by zero.
        const int n = std::max(1, static_cast<int>(glm::distance(a, b) / 0.25f));
        for (int k = 1; k <= n; ++k) {
            const char here = grid.surface_at(a + (b - a) * (static_cast<float>(k) / n));
            stairs = stairs || here == Nav::STAIRS;
            // Only steps with stairs on neither side are held to MAX_STEP, so going straight from
            // the quay's surface to the sidewalk's fails here.
            if (here != Nav::STAIRS && last != Nav::STAIRS) {
                ASSERT_LE(std::abs(grid.height_of(here) - grid.height_of(last)), Nav::MAX_STEP)
                    << "the line climbs from '" << last << "' to '" << here << "' near " << b.x
                    << " " << b.z;
            }
            // Carried over from one segment to the next, so a climb exactly at a path point is
            // caught too.
            last = here;
        }
    }
    EXPECT_TRUE(stairs);
}

TEST_F(GpsTest, TheFirstSourceWithATargetWins) {
    build();
    glm::vec3 me = world->player->global_position();
    // The empty first source must be passed over, and the second must then win although the third
    // has a target as well.
    world->gps->sources = {
        [] { return std::optional<GuideTarget>(); },
        [&] {
            return GuideTarget{.pos = me, .label = "Михалыч", .kind = "mentor", .order = nullptr};
        },
        [&] { return GuideTarget{.pos = me, .label = "Цель", .kind = "exit", .order = nullptr}; }};
    world->refresh_gps();
    run(TICK);
    ASSERT_TRUE(world->gps->target());
    EXPECT_EQ(world->gps->target()->kind, "mentor");
}

}  // namespace
}  // namespace game::test
