/*
 * Loads fixture models from disk and checks that what the artist named and set survives into the
 * node tree, materials, lights and collision shapes. The same expectations run against the text
 * and the binary form of one model, so the two must load alike. The cache tests then check that
 * repeated loads and instances share their data, and that a file that cannot be loaded gives null
 * and a single useful log line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/model/animation_player.h"
#include "engine/model/model_cache.h"
#include "engine/render/material.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/omni_light3d.h"

using namespace eng;

namespace {

const std::string FIX = std::string(HOP_FIXTURES_DIR) + "/models/";

class ModelLoad : public ::testing::TestWithParam<const char*> {};

TEST_P(ModelLoad, KeepsNamesMaterialsLightsAndCollision) {
    auto asset = load_gltf(FIX + GetParam());
    ASSERT_TRUE(asset);
    auto root = asset->instantiate();
    EXPECT_EQ(root->name(), "kiosk");
    // Names at any depth, by exact name and by prefix.
    auto* spinner = find_typed<MeshInstance3D>(*root, "Spinner");
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->mesh()->name(), "Spinner");
    EXPECT_EQ(spinner->mesh()->surface_count(), 2u);
    // Looked up from the root by name alone, the node still has to sit under its authored parent;
    // the path below checks the whole chain.
    EXPECT_EQ(spinner->parent()->name(), "Roof");
    EXPECT_EQ(find_by_prefix(*root, "INT_").size(), 1u);
    ASSERT_NE(root->get_node("Body_mesh/Roof/Spinner"), nullptr);

    auto emit = find_materials(*root, "EMIT_", true);
    ASSERT_EQ(emit.size(), 1u);
    auto* sign = dynamic_cast<StandardMaterial*>(emit[0].get());
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->emission_enabled);
    // Colours come back as the sRGB values they were authored in.
    EXPECT_NEAR(sign->albedo.r, 1.0f, 0.01f);
    // 0xd3 is 211, so green is about 0.827. A value left linear would be nearer 0.65 and miss the
    // tolerance.
    EXPECT_NEAR(sign->albedo.g, 0xd3 / 255.0f, 0.01f);
    auto glass = find_materials(*root, "glass");
    ASSERT_EQ(glass.size(), 1u);
    EXPECT_TRUE(glass[0]->is_blended());
    EXPECT_EQ(glass[0]->cull, CullMode::Disabled);

    auto* lamp = find_typed<OmniLight3D>(*root, "Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_FLOAT_EQ(lamp->range, 6.0f);
    EXPECT_NEAR(lamp->energy, 1.8f, 1e-5f);

    auto* col = find_typed<ModelCollision>(*root, "Collider");
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->shape()->kind, CollisionKind::Box);
    EXPECT_EQ(col->shape()->layer, 8u);
    EXPECT_NEAR(col->shape()->box_center.y, 0.8f, 1e-5f);
    // Half extents, so the box is 1.2 wide along x.
    EXPECT_NEAR(col->shape()->box_half_extents.x, 0.6f, 1e-5f);
    // A collision node is not drawn.
    EXPECT_EQ(dynamic_cast<MeshInstance3D*>(static_cast<Node*>(col)), nullptr);

    // Bounds of the whole model in its own space (base plate to roof).
    EXPECT_NEAR(asset->aabb.min.y, 0.0f, 1e-5f);
    // The roof's height, the spinner's offset above it and the last 0.04 add up to 1.99, so node
    // transforms must be applied before the bounds are taken.
    EXPECT_NEAR(asset->aabb.max.y, 1.7f + 0.25f + 0.04f, 1e-4f);  // the spinner on the roof
    EXPECT_NEAR(asset->aabb.max.x, 1.2f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(TextAndBinary, ModelLoad, ::testing::Values("kiosk.gltf", "kiosk.glb"));

TEST(ModelCacheTest, SharesOneAssetAndItsDataAcrossInstances) {
    // Starts from an empty cache, so the first load reads the file and only the second can be
    // answered from memory.
    ModelCache::clear();
    auto a = ModelCache::load(FIX + "kiosk.gltf");
    auto b = ModelCache::load(FIX + "kiosk.gltf");
    ASSERT_TRUE(a);
    // Compares the pointers: both loads must give the very same asset, not an equal copy.
    EXPECT_EQ(a, b);
    auto r1 = a->instantiate(), r2 = a->instantiate();
    auto* s1 = find_typed<MeshInstance3D>(*r1, "Sign");
    auto* s2 = find_typed<MeshInstance3D>(*r2, "Sign");
    // The nodes belong to their own instance, but mesh and shape are the same objects, so a change
    // to either would show in both.
    EXPECT_EQ(s1->mesh(), s2->mesh());
    EXPECT_EQ(find_typed<ModelCollision>(*r1, "Collider")->shape(),
              find_typed<ModelCollision>(*r2, "Collider")->shape());
}

TEST(ModelCacheTest, MissingOrBrokenFilesLogWhatIsMissingAndYieldNothing) {
    // The model without its buffer: the log must name the .bin, since the
    // .gltf itself is there and looks fine.
    std::filesystem::path lone =
        std::filesystem::temp_directory_path() / ("hop_model_test_" + std::to_string(::getpid()));
    // The process id keeps runs side by side apart, and overwriting lets the copy succeed if a
    // directory of that name is still there.
    std::filesystem::create_directories(lone);
    std::filesystem::copy_file(FIX + "kiosk.gltf", lone / "kiosk.gltf",
                               std::filesystem::copy_options::overwrite_existing);
    struct Case {
        std::string file, logged;
    };
    // The third case passes the directory itself, which must be reported like a file that is not
    // there.
    const Case cases[] = {
        {FIX + "nope.gltf", "cannot open " + FIX + "nope.gltf: no such file"},
        {FIX + "broken.gltf", "cannot open " + FIX + "broken.gltf: "},
        {FIX, "cannot open " + FIX + ": no such file"},
        {(lone / "kiosk.gltf").string(), "kiosk.bin"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        // The sink writes into a local vector, so the old one has to be put back before this pass
        // of the loop ends.
        auto old = set_log_sink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
        EXPECT_EQ(ModelCache::load(c.file), nullptr) << c.file;
        set_log_sink(old);
        // One failure makes one line, with no line break inside, even when the parser's own
        // message is part of it.
        ASSERT_EQ(lines.size(), 1u) << c.file;
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find('\n'), std::string::npos) << lines[0];
    }
    std::filesystem::remove_all(lone);
}

}  // namespace
