// Colliders of placed models: triangle soups cut into convex solids, once
// per shape, and props left with their own colliders on the props layer.
#include <gtest/gtest.h>

#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/physics_body_3d.h"
#include "engine/scene/node_search.h"
#include "game/level/convex_split.h"
#include "level_scene.h"

namespace game::test {
namespace {

// The shapes made from the model's own collider (not the camera proxy).
std::vector<eng::CollisionShape3D*> model_shapes(eng::Node& inst) {
    std::vector<eng::CollisionShape3D*> out;
    for (auto* s : eng::find_all_of_type<eng::CollisionShape3D>(inst))
        if (s->body_node() && s->body_node()->body().layer() != Level::CAM_LAYER) out.push_back(s);
    return out;
}

using LevelSolid = LevelScene;

TEST_F(LevelSolid, ThreeClosedBoxesBecomeThreeHullsOnTheSameBody) {
    build(layout_with({place("solid_boxes", "house", "house_test")}));
    auto shapes = model_shapes(*level->instances[0]);
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0]->name(), "collision");
    for (auto* s : shapes) {
        EXPECT_EQ(s->shape()->kind(), eng::ShapeKind::ConvexHull);
        // The third box was written with corners off by a fraction of a
        // millimetre; it still welds to eight.
        EXPECT_EQ(s->shape()->points().size(), 8u);
        EXPECT_EQ(s->body_node(), shapes[0]->body_node());
        EXPECT_EQ(s->parent(), shapes[0]->parent());
        EXPECT_EQ(s->transform().origin, shapes[0]->transform().origin);
    }
    // Hulls have an inside: the test for standing inside a building works.
    EXPECT_EQ(physics.point({0, 3, 0}, Level::WORLD_LAYER).size(), 1u);
    EXPECT_EQ(physics.point({5, 1, 0}, Level::WORLD_LAYER).size(), 1u);
    EXPECT_TRUE(physics.point({3, 1, 5}, Level::WORLD_LAYER).empty());
}

TEST_F(LevelSolid, FlatGroundStaysTheSameTriangleMesh) {
    eng::Json layout = layout_with({});
    layout["ground"] = model_ref("flat_ground");
    build(layout);
    auto shapes = model_shapes(*level->child(0));
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->shape()->kind(), eng::ShapeKind::TriangleMesh);
    ASSERT_EQ(level->convex_cache().size(), 1u);
    EXPECT_EQ(level->convex_cache().begin()->first, shapes[0]->shape());
    EXPECT_TRUE(level->convex_cache().begin()->second.empty());
}

TEST_F(LevelSolid, OpenAndConcavePiecesGoToOneLeftoverMeshAfterTheHulls) {
    build(layout_with({place("mixed_pieces", "house", "house_test")}));
    auto shapes = model_shapes(*level->instances[0]);
    ASSERT_EQ(shapes.size(), 3u);
    // The closed box, then the open box: eight corners make it solid too.
    EXPECT_EQ(shapes[0]->shape()->kind(), eng::ShapeKind::ConvexHull);
    EXPECT_EQ(shapes[1]->shape()->kind(), eng::ShapeKind::ConvexHull);
    EXPECT_EQ(shapes[1]->shape()->points().size(), 8u);
    EXPECT_GT(shapes[1]->shape()->points()[0].x, 28.0f);
    // The L (20 triangles) and the open pyramid (4) stay surfaces.
    EXPECT_EQ(shapes[2]->shape()->kind(), eng::ShapeKind::TriangleMesh);
    EXPECT_EQ(shapes[2]->shape()->triangle_count(), 24u);
}

TEST_F(LevelSolid, AModelPlacedTwentyTimesIsSplitOnceAndSharesItsPieces) {
    std::vector<eng::Json> list;
    for (int i = 0; i < 20; ++i)
        list.push_back(place("solid_boxes", "house", "house_test", {20.0f * i, 0, 0}));
    build(layout_with(list));
    EXPECT_EQ(level->convex_cache().size(), 1u);
    auto first = model_shapes(*level->instances[0]);
    for (eng::Node3D* inst : level->instances) {
        auto shapes = model_shapes(*inst);
        ASSERT_EQ(shapes.size(), first.size());
        for (size_t k = 0; k < shapes.size(); ++k)
            EXPECT_EQ(shapes[k]->shape(), first[k]->shape());
    }
    EXPECT_EQ(physics.point({60, 3, 0}, Level::WORLD_LAYER).size(), 1u);
}

TEST_F(LevelSolid, PropsKeepTheirCollidersOnThePropsLayerExceptParapets) {
    build(layout_with({place("bench", "prop", "bench"), place("solid_boxes", "prop", "kiosk_x"),
                       place("solid_boxes", "prop", "parapet", {30, 0, 0})}));
    auto bench = model_shapes(*level->instances[0]);
    ASSERT_EQ(bench.size(), 1u);
    EXPECT_EQ(bench[0]->shape()->kind(), eng::ShapeKind::Box);
    EXPECT_EQ(bench[0]->body_node()->body().layer(), Level::PROPS_LAYER);

    auto kept = model_shapes(*level->instances[1]);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->shape()->kind(), eng::ShapeKind::TriangleMesh);
    EXPECT_EQ(kept[0]->body_node()->body().layer(), Level::PROPS_LAYER);

    auto parapet = model_shapes(*level->instances[2]);
    ASSERT_EQ(parapet.size(), 3u);
    EXPECT_EQ(parapet[0]->shape()->kind(), eng::ShapeKind::ConvexHull);
    // Never faded, so the camera rises over it: on that layer too.
    EXPECT_EQ(parapet[0]->body_node()->body().layer(),
              Level::PROPS_LAYER | Level::UNFADED_PROPS_LAYER);
}

// The splitter on soups built here, for the cases a model file cannot show.
TEST(ConvexSplit, WeldsOnAMillimetreGridInOrderOfFirstAppearance) {
    WeldedSoup s = weld_vertices({{0, 0, 0}, {1, 0, 0}, {0.0004f, 0, -0.0004f}, {1.0006f, 0, 0}});
    ASSERT_EQ(s.points.size(), 3u);
    EXPECT_EQ(s.vertex_point, (std::vector<int>{0, 1, 0, 2}));
    EXPECT_NEAR(s.points[2].x, 1.001f, 1e-6f);
}

TEST(ConvexSplit, UnionFindHangsTheFirstRootUnderTheSecond) {
    UnionFind uf(4);
    uf.join(0, 1);
    EXPECT_EQ(uf.root(0), 1);
    uf.join(2, 3);
    uf.join(1, 3);
    EXPECT_EQ(uf.root(0), 3);
    EXPECT_EQ(uf.root(2), 3);
}

TEST(ConvexSplit, ClosedConvexNeedsThicknessClosedEdgesAndNoPointsOnBothSides) {
    // A tetrahedron: 4 points, so only the closed-convex test can pass it.
    std::vector<glm::vec3> pts = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    std::vector<int> all = {0, 1, 2, 3};
    std::vector<int> closed = {0, 2, 1, 0, 1, 3, 1, 2, 3, 0, 3, 2};
    EXPECT_TRUE(closed_convex(pts, all, closed));
    std::vector<int> open(closed.begin(), closed.end() - 3);
    EXPECT_FALSE(closed_convex(pts, all, open));
    std::vector<glm::vec3> thin = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0.01f, 0}};
    EXPECT_FALSE(closed_convex(thin, all, closed));

    auto tetra = eng::Shape::triangle_mesh({pts[0], pts[2], pts[1], pts[0], pts[1], pts[3], pts[1],
                                            pts[2], pts[3], pts[0], pts[3], pts[2]},
                                           true);
    auto pieces = split_convex_pieces(*tetra);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->kind(), eng::ShapeKind::ConvexHull);
}

TEST(ConvexSplit, TheLeftoverKeepsTheBackFaceSetting) {
    // A closed tetrahedron and, far off, one open triangle.
    glm::vec3 a{0, 0, 0}, b{1, 0, 0}, c{0, 0, 1}, d{0, 1, 0};
    std::vector<glm::vec3> soup = {a, c, b, a, b,          d,          b,         c,
                                   d, a, d, c, {10, 0, 0}, {11, 0, 0}, {10, 1, 0}};
    for (bool backface : {false, true}) {
        auto pieces = split_convex_pieces(*eng::Shape::triangle_mesh(soup, backface));
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_EQ(pieces[1]->kind(), eng::ShapeKind::TriangleMesh);
        EXPECT_EQ(pieces[1]->triangle_count(), 1u);
        EXPECT_EQ(pieces[1]->backface_collision(), backface);
    }
}

}  // namespace
}  // namespace game::test
