// Every generated model file as a strict glTF reader sees it: accessor
// bounds that are exactly the extremes of their data, and no object that
// nothing uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "tests/game/models/model_files.h"

namespace models_test {
namespace {

// Paths are relative to the data folder with forward slashes, the form load_model takes. Sorting
// gives failures a steady order, because directory iteration promises none.
std::vector<std::string> every_model() {
    std::vector<std::string> out;
    std::error_code ec;
    const eng::fs::path root = eng::data_dir();
    // The error_code forms report a failed step through ec instead of throwing. An error ends the
    // walk with whatever was found up to then, and a missing folder gives an empty list.
    for (auto it = eng::fs::recursive_directory_iterator(root, ec);
         !ec && it != eng::fs::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".gltf")
            out.push_back(eng::fs::relative(it->path(), root).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(GeneratedModelFiles, AccessorBoundsAreTheExactExtremesOfTheirData) {
    const std::vector<std::string> models = every_model();
    // Without a minimum count, an empty or half-filled folder would pass, since the loops below
    // would have little or nothing to check.
    ASSERT_GT(models.size(), 50u) << "the generated models are missing";
    int checked = 0;
    for (const std::string& rel : models) {
        std::optional<Loaded> m = load_model(rel);
        if (!m) continue;
        const tinygltf::Model& g = m->gltf;
        for (size_t a = 0; a < g.accessors.size(); ++a) {
            const tinygltf::Accessor& acc = g.accessors[a];
            // Only accessors with neither bound are skipped. One that has just a minimum or just a
            // maximum goes on and fails the size checks.
            if (acc.minValues.empty() && acc.maxValues.empty()) continue;
            // floats() reads the raw bytes as 32-bit floats, so any other component type must stop
            // here before it is decoded.
            ASSERT_EQ(acc.componentType, TINYGLTF_COMPONENT_TYPE_FLOAT) << rel << " #" << a;
            const int comps = tinygltf::GetNumComponentsInType(acc.type);
            ASSERT_EQ(acc.minValues.size(), static_cast<size_t>(comps)) << rel << " #" << a;
            ASSERT_EQ(acc.maxValues.size(), static_cast<size_t>(comps)) << rel << " #" << a;
            const std::vector<float> data = m->floats(static_cast<int>(a));
            for (int c = 0; c < comps; ++c) {
                float lo = data[static_cast<size_t>(c)], hi = lo;
                // Components are interleaved: for a three-component accessor, c = 1 visits
                // elements 1, 4, 7 and so on.
                for (size_t i = static_cast<size_t>(c); i < data.size(); i += comps) {
                    lo = std::min(lo, data[i]);
                    hi = std::max(hi, data[i]);
                }
                // Exactly: the written number read back is the same float.
                EXPECT_EQ(acc.minValues[c], static_cast<double>(lo))
                    << rel << " #" << a << "." << c;
                // Widening the float to double changes nothing, so the bound must carry enough
                // digits. If the data holds 0.1f, which is about 0.10000000149, a bound written as
                // 0.1 fails.
                EXPECT_EQ(acc.maxValues[c], static_cast<double>(hi))
                    << rel << " #" << a << "." << c;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// Gathers every index that something refers to, then compares set sizes with array sizes. Sets
// drop repeats, so for valid indexes the sizes agree only when each object is referred to at least
// once.
TEST(GeneratedModelFiles, EveryMaterialMeshAccessorAndViewIsUsed) {
    for (const std::string& rel : every_model()) {
        std::optional<Loaded> m = load_model(rel);
        if (!m) continue;
        const tinygltf::Model& g = m->gltf;
        std::set<int> materials, meshes, accessors, views;
        for (const tinygltf::Node& n : g.nodes)
            if (n.mesh >= 0) meshes.insert(n.mesh);
        for (const tinygltf::Mesh& mesh : g.meshes)
            for (const tinygltf::Primitive& p : mesh.primitives) {
                // A negative index means the reference is absent. Inserting it would hide a gap:
                // with three materials, one of them unused, the set {0, 1, -1} would still have
                // size 3.
                if (p.material >= 0) materials.insert(p.material);
                if (p.indices >= 0) accessors.insert(p.indices);
                // Attributes, indices and animation samplers are the only uses gathered. Accessors
                // reached through skins or morph targets would need adding here if the models gain
                // them.
                for (const auto& [name, a] : p.attributes)
                    accessors.insert(a);
            }
        for (const tinygltf::Animation& anim : g.animations)
            for (const tinygltf::AnimationSampler& s : anim.samplers) {
                accessors.insert(s.input);
                accessors.insert(s.output);
            }
        // Views count as used only through accessors, so one that served an image alone would be
        // reported.
        for (const tinygltf::Accessor& a : g.accessors)
            views.insert(a.bufferView);
        EXPECT_EQ(materials.size(), g.materials.size()) << rel << ": unused materials";
        EXPECT_EQ(meshes.size(), g.meshes.size()) << rel << ": unused meshes";
        EXPECT_EQ(accessors.size(), g.accessors.size()) << rel << ": unused accessors";
        EXPECT_EQ(views.size(), g.bufferViews.size()) << rel << ": unused buffer views";
    }
}

}  // namespace
}  // namespace models_test
