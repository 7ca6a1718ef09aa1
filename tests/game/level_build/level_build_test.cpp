// What the build registers and tunes: lit materials, lamps, traffic
// lights, fade items, drawing distances, camera proxies, occluders,
// backdrops, the map.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gfx/image.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/physics_body_3d.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/occluder_box3d.h"
#include "engine/scene/omni_light3d.h"
#include "level_scene.h"

namespace game::test {
namespace {

using LevelBuild = LevelScene;

// Walks the level's list and compares addresses, so the class found belongs to this very mesh and
// not to another one of the same name. The result points at the list's entry. nullptr means the
// mesh isn't listed, which the tests below use as an answer in its own right.
const FarClass* far_class(const Level& level, const eng::GeometryInstance3D* mesh) {
    for (const auto& [ref, cls] : level.far_meshes())
        if (ref.get() == mesh) return &cls;
    return nullptr;
}

// Allows 1e-3 on each axis, because the values compared come out of float rotations, sums and
// products. EXPECT rather than ASSERT lets one run report the three axes together.
void expect_vec3(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

// Index i in the layout must stay index i in instances, so the model that can't be loaded leaves a
// null at slot 1 instead of moving the pebble down. Code that walks instances has to expect such
// nulls.
TEST_F(LevelBuild, InstancesStayAlignedWithTheLayoutWhenAModelIsMissing) {
    eng::Json layout = layout_with({place("bench", "prop", "bench", {1, 0, 2}, 90.0f),
                                    place("no_such_model", "house", "house_x"),
                                    place("pebble", "prop", "pebble")});
    layout["ground"] = model_ref("flat_ground");
    build(layout);
    // The ASSERTs stop the test here, before the slots are indexed and the bench is dereferenced.
    ASSERT_EQ(level->instances.size(), 3u);
    ASSERT_NE(level->instances[0], nullptr);
    EXPECT_EQ(level->instances[1], nullptr);
    EXPECT_NE(level->instances[2], nullptr);
    expect_vec3(level->instances[0]->position(), {1, 0, 2});
    // Yaw 90 turns the model's front (+z) to +x.
    expect_vec3(level->instances[0]->basis() * glm::vec3(0, 0, 1), {1, 0, 0});
    // The ground goes in ahead of the Instances node, so child order is fixed: 0 is the ground, 1
    // the parent of the placed models.
    EXPECT_EQ(level->child(0)->name(), "flat_ground");
    EXPECT_EQ(level->child(1)->name(), "Instances");
    EXPECT_EQ(level->instances[0]->parent(), level->child(1));
    EXPECT_EQ(level->scene_cache.size(), 3u);  // ground, bench, pebble
}

TEST_F(LevelBuild, LitMaterialsAreListedOnceAndAlwaysLitOnesGlow) {
    build(layout_with({place("house", "house", "house_a"), place("house", "house", "house_a"),
                       place("traffic_light", "prop", "traffic_light")}));
    // count() is asked first because operator[] would insert an empty list under a missing name,
    // and taking element 0 of that list would be undefined.
    ASSERT_EQ(level->emit_mats.count("EMIT_window"), 1u);
    EXPECT_EQ(level->emit_mats["EMIT_window"].size(), 1u);  // shared by both houses
    EXPECT_EQ(level->emit_mats.count("TL_lens"), 1u);
    // The plain wall material is looked up with count(), which leaves the map unchanged.
    EXPECT_EQ(level->emit_mats.count("wall"), 0u);
    auto& screen = level->emit_mats["EMIT_screen"];
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_TRUE(screen[0]->emission_enabled);
    EXPECT_FLOAT_EQ(screen[0]->emission_energy, 1.4f);
    // The glow takes the surface's own colour; glm::vec3 drops the alpha of albedo before the
    // comparison.
    EXPECT_EQ(screen[0]->emission, glm::vec3(screen[0]->albedo));
}

TEST_F(LevelBuild, LampsAreShortShadowlessClampedAndHidden) {
    build(layout_with({place("house", "house", "house_a")}));
    // Exactly two lamps are required before going on, since energies[0] and energies[1] are read
    // at the end.
    ASSERT_EQ(level->lamps.size(), 2u);
    std::vector<float> energies;
    for (const auto& ref : level->lamps) {
        eng::OmniLight3D* l = ref.get();
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(l->is_visible());
        EXPECT_FALSE(l->shadow_enabled);
        EXPECT_FLOAT_EQ(l->range, 9.0f);  // one had no range, one 15 m
        energies.push_back(l->energy);
    }
    // Sorting makes the two energy checks independent of the order in which the lamps were found
    // in the model.
    std::sort(energies.begin(), energies.end());
    EXPECT_FLOAT_EQ(energies[0], 0.3f);
    EXPECT_FLOAT_EQ(energies[1], 2.5f);
}

TEST_F(LevelBuild, ABackdropsLampsAreNeverRegisteredButItsWindowsAre) {
    build(layout_with(
        {place("house", "backdrop", "backdrop_a"), place("lamp_post", "prop", "lamp_post")}));
    // Two models with lamps are placed but one lamp is listed, and the parent's name shows that it
    // is the post's.
    ASSERT_EQ(level->lamps.size(), 1u);
    EXPECT_EQ(level->lamps[0].get()->parent()->name(), "lamp_post");
    EXPECT_EQ(level->emit_mats.count("EMIT_window"), 1u);
    for (auto* m : eng::find_all_of_type<eng::MeshInstance3D>(*level->instances[0]))
        EXPECT_FALSE(m->cast_shadow()) << m->name();
    // One frame runs before the search, so that nodes queued for freeing during the build are
    // really gone.
    tree.frame(0.016);
    EXPECT_TRUE(eng::find_all_of_type<eng::OmniLight3D>(*level->instances[0]).empty());
}

TEST_F(LevelBuild, TrafficLightWithoutAYellowLampGetsItsOwnDarkLampMaterials) {
    build(layout_with({place("traffic_light", "prop", "traffic_light"),
                       place("traffic_light", "prop", "traffic_light", {5, 0, 0}),
                       place("traffic_light", "prop", "not_a_light", {9, 0, 0})}));
    // Three copies of the same model are placed, yet two records come out: the asset name decides
    // what counts as a traffic light, not the model file.
    ASSERT_EQ(level->traffic_lights.size(), 2u);
    const TrafficLightRecord& rec = level->traffic_lights[0];
    EXPECT_EQ(rec.node, level->instances[0]);
    ASSERT_NE(rec.red, nullptr);
    ASSERT_NE(rec.green, nullptr);
    // A lamp the model lacks is left null in the record while red and green are still filled, so
    // users of the record must check each pointer.
    EXPECT_EQ(rec.yellow, nullptr);
    // The cast gives null if there is no override or it is of another material type; the ASSERT
    // below catches both before the fields are read.
    auto red = std::dynamic_pointer_cast<eng::StandardMaterial>(rec.red->material_override());
    auto green = std::dynamic_pointer_cast<eng::StandardMaterial>(rec.green->material_override());
    ASSERT_TRUE(red && green);
    // Separate materials let red and green change brightness independently. A shared one would
    // light both at once.
    EXPECT_NE(red, green);
    EXPECT_EQ(red->albedo, eng::color_from_hex("#7a2a25"));
    EXPECT_EQ(red->emission, glm::vec3(eng::color_from_hex("#ff3b2f")));
    EXPECT_EQ(green->emission, glm::vec3(eng::color_from_hex("#3bff6a")));
    // Emission is on but its energy is 0, so the lamp looks dark and raising the energy is enough
    // to light it.
    EXPECT_TRUE(red->emission_enabled);
    EXPECT_FLOAT_EQ(red->emission_energy, 0.0f);
    // Each light has lamps of its own.
    EXPECT_NE(level->traffic_lights[1].red->material_override(), rec.red->material_override());
}

TEST_F(LevelBuild, FadeItemsAreBigEnoughPropsAndLandmarksButNeverTheStreetItself) {
    build(layout_with(
        {place("bench", "prop", "bench", {2, 0, 0}), place("pebble", "prop", "pebble"),
         place("solid_boxes", "prop", "parapet"), place("house", "landmark", "clock_tower"),
         place("house", "landmark", "monument"), place("house", "house", "house_a")}));
    // Of six placed things two remain. The pebble is too small, and the parapet, the clock tower
    // and the house are left out by kind. The clock tower and the monument use the same model, so
    // the asset name alone separates them.
    ASSERT_EQ(level->fade_items.size(), 2u);
    const FadeItem& bench = level->fade_items[0];
    EXPECT_EQ(bench.asset, "bench");
    ASSERT_EQ(bench.meshes.size(), 1u);
    EXPECT_EQ(bench.meshes[0].get(), mesh_named(*level->instances[0], "bench"));
    // World space: the bench stands at x = 2.
    expect_vec3(bench.aabb.min, {1.2f, 0.0f, -0.25f});
    // The bench is 1.6 long, so 0.8 on either side of x = 2 gives 1.2 to 2.8. A box left in model
    // space would run from -0.8 to 0.8 instead.
    expect_vec3(bench.aabb.max, {2.8f, 0.8f, 0.25f});
    // Fade items are packed without gaps: the monument is fifth in the layout but second here, so
    // the index can't be used to reach instances.
    EXPECT_EQ(level->fade_items[1].asset, "monument");
}

TEST_F(LevelBuild, DrawingDistancesAndShadowsFollowTheKindOfThing) {
    build(layout_with({place("bench", "prop", "bench"), place("bench", "prop", "tree_round"),
                       place("bench", "prop", "tree_pine"), place("bench", "house", "bollard"),
                       place("house", "house", "house_a"), place("house", "restaurant", "pizza")}));
    // Four of the placements use the bench model under different assets and groups, so any
    // difference between them comes from the layout entry and not from the mesh.
    auto* bench = mesh_named(*level->instances[0], "bench");
    EXPECT_FLOAT_EQ(bench->visibility_range_end(), 55.0f);
    EXPECT_FLOAT_EQ(bench->visibility_range_margin(), 5.0f);
    EXPECT_FALSE(bench->cast_shadow());
    ASSERT_NE(far_class(*level, bench), nullptr);
    EXPECT_EQ(*far_class(*level, bench), FarClass::Prop);

    auto* round = mesh_named(*level->instances[1], "bench");
    auto* pine = mesh_named(*level->instances[2], "bench");
    EXPECT_FLOAT_EQ(round->visibility_range_end(), 110.0f);
    EXPECT_TRUE(round->cast_shadow());
    EXPECT_FALSE(pine->cast_shadow());
    // A tree gets its own distance of 110 at build time but no far class, unlike the bench.
    EXPECT_EQ(far_class(*level, round), nullptr);
    // Small furniture is a prop whatever its group.
    EXPECT_EQ(*far_class(*level, mesh_named(*level->instances[3], "bench")), FarClass::Prop);

    eng::Node3D& house = *level->instances[4];
    // Small parts of a house are classed with the props, though they start at 60 where a
    // free-standing prop starts at 55. They cast no shadow.
    for (const char* detail : {"INT_details", "sign", "atm"}) {
        auto* m = mesh_named(house, detail);
        EXPECT_FLOAT_EQ(m->visibility_range_end(), 60.0f) << detail;
        EXPECT_FALSE(m->cast_shadow()) << detail;
        EXPECT_EQ(*far_class(*level, m), FarClass::Prop) << detail;
    }
    for (const char* big : {"shell_mesh", "roof_mesh", "windows"}) {
        auto* m = mesh_named(house, big);
        EXPECT_TRUE(m->cast_shadow()) << big;
        EXPECT_EQ(*far_class(*level, m), FarClass::House) << big;
    }
    // The restaurant uses the same model as the house, yet its shell has no far class and its
    // range end stays 0. The group makes the difference.
    auto* shop_shell = mesh_named(*level->instances[5], "shell_mesh");
    EXPECT_EQ(far_class(*level, shop_shell), nullptr);
    EXPECT_FLOAT_EQ(shop_shell->visibility_range_end(), 0.0f);
}

TEST_F(LevelBuild, HousesGetACameraProxyAndAnOccluderUnlessNarrow) {
    build(layout_with({place("house", "house", "house_a", {10, 0, 0}),
                       place("narrow_house", "house", "house_narrow")}));
    eng::Node3D& house = *level->instances[0];
    auto* proxy = eng::find_typed<eng::StaticBody3D>(house, "CameraProxy");
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->body().layer(), Level::CAM_LAYER);
    // With mask 0 the proxy looks for no collisions itself; it can just be found by queries that
    // ask for its layer.
    EXPECT_EQ(proxy->body().mask(), 0u);
    // Shell and roof together: 10.4 x 9.4 x 8.4 from the ground up.
    expect_vec3(proxy->position(), {0, 4.7f, 0});
    auto* box = proxy->find_child_of_type<eng::CollisionShape3D>();
    ASSERT_NE(box, nullptr);
    // The proxy is 0.2 wider than the house in x and z (10.4 + 0.2, 8.4 + 0.2), which is 0.1 on
    // each side, while the height stays 9.4. Its centre is therefore at 9.4 / 2 = 4.7.
    expect_vec3(box->shape()->box_size(), {10.6f, 9.4f, 8.6f});
    auto* occ = eng::find_typed<eng::OccluderBox3D>(house, "Occluder");
    ASSERT_NE(occ, nullptr);
    // The occluder is smaller than the house, about 8.53 x 7.99 x 6.89. Staying inside the walls
    // keeps it from hiding things that can still be seen past the house's edges.
    expect_vec3(occ->size, {0.82f * 10.4f, 0.85f * 9.4f, 0.82f * 8.4f});
    EXPECT_NEAR(occ->position().y, 0.85f * 9.4f / 2.0f, 1e-3f);  // standing on the ground
    // The camera's rays meet the proxy; a walking character does not.
    EXPECT_TRUE(physics.ray({10, 3, 20}, {10, 3, 0}, Level::CAM_LAYER).has_value());

    // The narrow house goes through the same build in the same group, but gets neither helper
    // node, so code looking for them must accept null.
    eng::Node3D& narrow = *level->instances[1];
    EXPECT_EQ(eng::find_typed<eng::StaticBody3D>(narrow, "CameraProxy"), nullptr);
    EXPECT_EQ(eng::find_typed<eng::OccluderBox3D>(narrow, "Occluder"), nullptr);
}

TEST_F(LevelBuild, MapPictureAndRectangle) {
    eng::Json layout = layout_with({});
    // The layout gives two opposite corners, while map_rect holds a corner and a size: 150 -
    // (-150) = 300 and 120 - (-120) = 240.
    layout["map"] = {{"image", "assets/level/map.png"}, {"rect", {-150, -120, 150, 120}}};
    build(layout);
    ASSERT_NE(level->map_tex, nullptr);
    EXPECT_EQ(level->map_tex->width(), 4);
    EXPECT_EQ(level->map_rect.corner, glm::vec2(-150, -120));
    EXPECT_EQ(level->map_rect.size, glm::vec2(300, 240));
}

TEST_F(LevelBuild, NoMapOrAMissingPictureLeavesTheMapEmpty) {
    build(layout_with({}));
    EXPECT_EQ(level->map_tex, nullptr);
    eng::Json layout = layout_with({});
    // The rectangle is valid and just the picture can't be found, so this covers a failed load
    // rather than an absent map entry.
    layout["map"] = {{"image", "assets/level/no_map.png"}, {"rect", {0, 0, 10, 10}}};
    // A second Level beside the first gives this build a fresh start. The scene owns it, so the
    // test doesn't delete it.
    Level* other = tree.current_scene()->add<Level>();
    other->build(layout);
    EXPECT_EQ(other->map_tex, nullptr);
}

}  // namespace
}  // namespace game::test
