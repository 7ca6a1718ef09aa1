// The switches after the build (lamps, emission, snow, quality) and the
// dressing (door plates, big numbers, water).
#include <gtest/gtest.h>

#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/scene/label3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/omni_light3d.h"
#include "game/level/level_shaders.h"
#include "level_scene.h"

namespace game::test {
namespace {

using LevelSwitches = LevelScene;

// Reads slot 0 of the mesh itself, ignoring any material_override, which is where changes to a
// shared material show up. The named mesh must exist, as it is dereferenced unchecked; a material
// of another type comes back as null.
std::shared_ptr<eng::StandardMaterial> own_material(eng::Node& root, const std::string& mesh) {
    return std::dynamic_pointer_cast<eng::StandardMaterial>(
        mesh_named(root, mesh)->mesh()->surface_material(0));
}

TEST_F(LevelSwitches, LampsShineOnlyWhenOnAndNearerThanTheRadius) {
    // The lamp hangs 4 m up its post; the posts stand 10, 69.9 and 70 m away.
    build(layout_with({place("lamp_post", "prop", "lamp_post", {10, 0, 0}),
                       place("lamp_post", "prop", "lamp_post", {69.9f, 0, 0}),
                       place("lamp_post", "prop", "lamp_post", {0, 0, -70})}));
    ASSERT_EQ(level->lamps.size(), 3u);
    // The courier is at lamp height, so the distances are exactly 10, 69.9 and 70. The last lamp
    // stays dark because the radius itself no longer counts as near.
    glm::vec3 courier(0, 4, 0);
    level->set_lamps(true, courier);
    EXPECT_TRUE(level->lamps[0].get()->is_visible());
    EXPECT_TRUE(level->lamps[1].get()->is_visible());
    EXPECT_FALSE(level->lamps[2].get()->is_visible());
    level->set_lamps(false, courier);
    for (const auto& l : level->lamps)
        EXPECT_FALSE(l.get()->is_visible());
    // A lamp freed by someone else is skipped.
    level->instances[0]->queue_free();
    // queue_free() takes effect during the frame. Afterwards the reference in lamps reads null but
    // keeps its slot, so index 1 still means the second post.
    tree.frame(0.016);
    EXPECT_EQ(level->lamps[0].get(), nullptr);
    level->set_lamps(true, courier);
    EXPECT_TRUE(level->lamps[1].get()->is_visible());
}

TEST_F(LevelSwitches, EmissionLevelsSwitchWindowsAndSignsButNotAlwaysLitOrTrafficLights) {
    build(layout_with({place("house", "house", "house_a"), place("lamp_post", "prop", "lamp_post"),
                       place("traffic_light", "prop", "traffic_light")}));
    // The materials are taken once and kept, so the checks after each set_emission() look at the
    // same objects that the level changes in place.
    auto window = level->emit_mats["EMIT_window"][0];
    auto sign = level->emit_mats["EMIT_sign_pizza"][0];
    auto lamp = level->emit_mats["EMIT_lamp"][0];
    auto screen = level->emit_mats["EMIT_screen"][0];
    auto lens = level->emit_mats["TL_lens"][0];
    level->set_emission(0.6f);
    EXPECT_TRUE(window->emission_enabled);
    // The level is multiplied by a factor for the kind of material: 0.6 * 0.55 = 0.33 for windows
    // and 0.6 * 1.3 = 0.78 for this sign. The colours are fixed and don't depend on the level.
    EXPECT_NEAR(window->emission_energy, 0.33f, 1e-5f);
    EXPECT_EQ(window->emission, glm::vec3(eng::color_from_hex("#ffd27a")));
    EXPECT_NEAR(sign->emission_energy, 0.78f, 1e-5f);
    EXPECT_EQ(sign->emission, glm::vec3(eng::color_from_hex("#ffd34f")));
    EXPECT_EQ(lamp->emission, glm::vec3(eng::color_from_hex("#ffd690")));
    // A level just above zero already switches emission off altogether, instead of leaving a faint
    // glow.
    level->set_emission(0.01f);
    EXPECT_FALSE(window->emission_enabled);
    EXPECT_FALSE(sign->emission_enabled);
    // The always-lit screen keeps the energy of 1.4 it got in the build, whatever level is set.
    EXPECT_TRUE(screen->emission_enabled);
    EXPECT_FLOAT_EQ(screen->emission_energy, 1.4f);
    EXPECT_FALSE(lens->emission_enabled);  // as the model made it
}

TEST_F(LevelSwitches, SnowCoversOpaqueSurfacesFreezesPondsAndLeavesNothingWhenOff) {
    build(layout_with({place("house", "house", "house_a"), place("pond", "prop", "pond"),
                       place("traffic_light", "prop", "traffic_light")}));
    eng::Node3D& house = *level->instances[0];
    auto snow = Level::snow_mat();
    // Daylight: lit windows have their glow switched off, yet stay clear.
    level->set_emission(0.0f);
    // Snow comes after the glow is switched off on purpose: if lit materials were recognised by
    // emission_enabled, the windows would now be taken for walls and covered.
    level->set_snow(1.0f);
    EXPECT_TRUE(level->snow_on());
    // Snow is one shared material hung on next_pass, drawn over the surface's own material, so the
    // walls and the roof point at the same object.
    EXPECT_EQ(own_material(house, "shell_mesh")->next_pass, snow);
    EXPECT_EQ(own_material(house, "roof_mesh")->next_pass, snow);
    EXPECT_EQ(own_material(house, "glazing")->next_pass, nullptr);
    EXPECT_EQ(own_material(house, "windows")->next_pass, nullptr);
    EXPECT_EQ(own_material(house, "sign")->next_pass, nullptr);
    // The lamp has an override, so active_material() is asked here; the mesh's own material
    // wouldn't show whether the lamp in use was covered.
    auto* red = level->traffic_lights[0].red;
    EXPECT_EQ(red->active_material(0)->next_pass, nullptr);
    EXPECT_EQ(std::get<float>(*snow->param("amount")), 1.0f);

    eng::Node3D& pond = *level->instances[1];
    // Ice is laid over the water as an override. The pond's own material stays as it was, which is
    // why the check on it below finds no snow pass.
    auto ice = std::dynamic_pointer_cast<eng::StandardMaterial>(
        mesh_named(pond, "pond_water")->material_override());
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->albedo, eng::color_from_hex("#cfe8f2"));
    EXPECT_EQ(own_material(pond, "rim")->next_pass, snow);
    EXPECT_EQ(own_material(pond, "pond_water")->next_pass, nullptr);

    level->set_snow(0.0f);
    EXPECT_FALSE(level->snow_on());
    // Taking the override away is enough to bring the water back.
    EXPECT_EQ(mesh_named(pond, "pond_water")->material_override(), nullptr);
    // Goes through every surface of every mesh in the level, so a snow pass left on a material
    // that the checks above don't name is found too.
    for (auto* m : eng::find_all_of_type<eng::MeshInstance3D>(*level))
        for (size_t s = 0; s < m->mesh()->surface_count(); ++s)
            EXPECT_EQ(m->active_material(s)->next_pass, nullptr) << m->name();
}

TEST_F(LevelSwitches, ANewLevelWithoutSnowClearsWhatASnowyOneLeftOnSharedMaterials) {
    build(layout_with({place("house", "house", "house_a")}));
    level->set_snow(0.8f);
    // Holding the shared pointer keeps the material alive past the first level and allows the
    // comparison of addresses below.
    auto wall = own_material(*level->instances[0], "shell_mesh");
    ASSERT_EQ(wall->next_pass, Level::snow_mat());
    // The next day's level: same models, still loaded, still covered.
    level->queue_free();
    tree.frame(0.016);
    // build() works through the fixture's level pointer, which the frame above has left dangling,
    // so it is replaced before the next build.
    level = tree.current_scene()->add<Level>();
    build(layout_with({place("house", "house", "house_a")}));
    // The same address shows that the second level got the cached material, still carrying the
    // snow of the first.
    EXPECT_EQ(own_material(*level->instances[0], "shell_mesh"), wall);
    EXPECT_EQ(wall->next_pass, Level::snow_mat());
    // This level never had snow of its own, yet the call must still clear the materials. An early
    // return for an amount that hasn't changed would leave the walls white.
    level->set_snow(0.0f);
    EXPECT_EQ(wall->next_pass, nullptr);
}

TEST_F(LevelSwitches, QualitySetsHouseAndPropDistances) {
    build(layout_with({place("house", "house", "house_a"), place("bench", "prop", "bench")}));
    auto* shell = mesh_named(*level->instances[0], "shell_mesh");
    auto* detail = mesh_named(*level->instances[0], "INT_details");
    auto* bench = mesh_named(*level->instances[1], "bench");
    struct Case {
        int q;
        float house, prop;
    };
    // House parts go 110, 170, 0 and props 38, 55, 80 for qualities 0, 1 and 2. The house's
    // details follow the prop column, so the 60 they got in the build is replaced.
    for (Case c : {Case{0, 110, 38}, Case{1, 170, 55}, Case{2, 0, 80}}) {
        level->apply_quality(c.q);
        EXPECT_FLOAT_EQ(shell->visibility_range_end(), c.house) << c.q;
        EXPECT_FLOAT_EQ(detail->visibility_range_end(), c.prop) << c.q;
        EXPECT_FLOAT_EQ(bench->visibility_range_end(), c.prop) << c.q;
        EXPECT_FLOAT_EQ(bench->visibility_range_margin(), 5.0f);
    }
    // The list built earlier still refers to the bench after it is freed, so apply_quality() has
    // to get past a dead entry and still reach the shell.
    level->instances[1]->queue_free();
    tree.frame(0.016);
    level->apply_quality(0);  // the freed bench is skipped
    EXPECT_FLOAT_EQ(shell->visibility_range_end(), 110.0f);
}

TEST_F(LevelSwitches, OnlyTheLowestQualitySwapsDistantGroundForItsPlainTwin) {
    eng::Json layout = layout_with({});
    layout["ground"] = model_ref("flat_ground");
    build(layout);
    auto* near = mesh_named(*level, "ground_mesh");
    auto* far = mesh_named(*level, "ground_mesh_far");
    // Both meshes must be found before they are dereferenced.
    ASSERT_TRUE(near && far);
    // Until a quality is applied the patterned ground is shown and the twin hidden.
    EXPECT_TRUE(near->is_visible());
    EXPECT_FALSE(far->is_visible());
    struct Case {
        int q;
        float near_end;
        bool far_shown;
    };
    // Quality 0 comes again at the end to show that the swap works after higher qualities have
    // undone it, not just on a newly built level.
    for (Case c : {Case{0, 60, true}, Case{1, 0, false}, Case{2, 0, false}, Case{0, 60, true}}) {
        level->apply_quality(c.q);
        EXPECT_FLOAT_EQ(near->visibility_range_end(), c.near_end) << c.q;
        EXPECT_EQ(far->is_visible(), c.far_shown) << c.q;
        // The twin takes over exactly where the patterns stop.
        if (c.far_shown) {
            // Both limits are 60. A larger begin would leave a gap in the ground, and a smaller
            // one would draw both meshes in the same place.
            EXPECT_FLOAT_EQ(far->visibility_range_begin(), c.near_end);
        }
    }
}

TEST_F(LevelSwitches, DoorPlatesShowTheirTextFacingTheStreet) {
    build(layout_with({}));
    eng::Json doors = eng::Json::array();
    doors.push_back(
        {{"id", "a"}, {"number", 12}, {"entrance", 3}, {"yaw", 90.0}, {"plate", {1.0, 2.4, 2.0}}});
    doors.push_back({{"id", "b"},
                     {"number", 5},
                     {"entrance", 1},
                     {"kind", "tower"},
                     {"plate_text", "Башня"},
                     {"plate", {0.0, 2.4, 0.0}}});
    doors.push_back({{"id", "c"}, {"number", 7}, {"entrance", 1}});  // no plate
    level->add_plates(doors);
    // Three doors give two plates, as the one without a plate position is passed over. Plates are
    // therefore not aligned with the list of doors.
    ASSERT_EQ(level->plates.size(), 2u);
    eng::Label3D* a = level->plates[0];
    // Without plate_text the label is put together from the number, a line break and the entrance.
    EXPECT_EQ(a->text(), "12\nпод. 3");
    EXPECT_EQ(a->style().font_size, 64);
    EXPECT_FLOAT_EQ(a->style().pixel_size, 0.004f);
    EXPECT_EQ(a->style().outline_size, 14);
    EXPECT_EQ(a->style().color, eng::color_from_hex("#fbf3e2"));
    EXPECT_EQ(a->style().outline_color, eng::color_from_hex("#2f2a33"));
    EXPECT_FLOAT_EQ(a->visibility_range_end(), 45.0f);
    EXPECT_EQ(a->position(), glm::vec3(1.0f, 2.4f, 2.0f));
    // Turned to 270 degrees: its readable -z side looks along the door's yaw (+x).
    glm::vec3 reads_from = a->basis() * glm::vec3(0, 0, -1);
    // Turning (0, 0, -1) by 270 degrees about y gives (-sin 270, 0, -cos 270), which is (1, 0, 0).
    EXPECT_NEAR(reads_from.x, 1.0f, 1e-5f);
    // Here plate_text replaces the number and entrance entirely, and the letters are smaller, 48
    // instead of 64.
    EXPECT_EQ(level->plates[1]->text(), "Башня");
    EXPECT_EQ(level->plates[1]->style().font_size, 48);
    EXPECT_EQ(a->parent(), level);
}

TEST_F(LevelSwitches, BigNumbersScaleWithTheirSize) {
    build(layout_with({}));
    level->add_bignums({{{"text", "3"}, {"pos", {0, 10, 0}}, {"yaw", 0}},
                        {{"text", "13"}, {"pos", {5, 10, 0}}, {"yaw", 180}, {"size", 3.0}}});
    ASSERT_EQ(level->bignums.size(), 2u);
    // The pixel size is 0.006 times the size: 3.0 gives 0.018, and an entry without a size gets
    // 0.012, as if it were 2.0.
    EXPECT_FLOAT_EQ(level->bignums[0]->style().pixel_size, 0.012f);
    EXPECT_FLOAT_EQ(level->bignums[1]->style().pixel_size, 0.018f);
    EXPECT_EQ(level->bignums[1]->text(), "13");
    EXPECT_EQ(level->bignums[0]->style().font_size, 160);
    EXPECT_EQ(level->bignums[0]->style().outline_color, eng::color_from_hex("#2f6f8f"));
    EXPECT_FLOAT_EQ(level->bignums[0]->visibility_range_end(), 220.0f);
    // A null value adds nothing and leaves the earlier numbers in place.
    level->add_bignums(eng::Json());  // absent: nothing
    EXPECT_EQ(level->bignums.size(), 2u);
}

TEST_F(LevelSwitches, WaterPlaneCoversTheRiverAndRunsPastIt) {
    eng::Json layout = layout_with({});
    // The rectangle is 300 wide in x and 32 deep in z. The plane made from it is much larger, so
    // its edges lie well away from the river.
    layout["water"] = {{"rect", {{-150, 0, -120}, {150, 0, -88}}}, {"y", -1.2}};
    build(layout);
    ASSERT_NE(level->water_mat, nullptr);
    auto* water = eng::find_typed<eng::MeshInstance3D>(*level, "Water");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->active_material(0), level->water_mat);
    glm::vec3 size = water->local_aabb().size();
    // 900 about x = 0 reaches from -450 to 450, which is 300 past each end of the river.
    EXPECT_NEAR(size.x, 900.0f, 1e-2f);
    EXPECT_NEAR(size.z, 232.0f, 1e-2f);
    glm::vec3 p = water->position();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, -0.6f, 1e-4f);
    // With a depth of 232 the plane runs from -160 - 116 = -276 to -160 + 116 = -44, so it passes
    // the banks at -120 and -88 by different amounts.
    EXPECT_NEAR(p.z, -160.0f, 1e-4f);
    EXPECT_EQ(std::get<glm::vec3>(*level->water_mat->param("deep")), WATER_DEEP);

    // The dry level stands beside the wet one in the same scene. The search starts at dry itself,
    // so the first level's Water can't be found by mistake.
    Level* dry = tree.current_scene()->add<Level>();
    dry->build(layout_with({}));
    // A level without water leaves water_mat null, so code that sets its parameters has to check
    // first.
    EXPECT_EQ(dry->water_mat, nullptr);
    EXPECT_EQ(eng::find_typed<eng::MeshInstance3D>(*dry, "Water"), nullptr);
}

}  // namespace
}  // namespace game::test
