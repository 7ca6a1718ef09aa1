/*
 * Encodes small models to glTF and reads them back with tinygltf, so the writer is judged by an
 * independent reader and not by its own idea of the format. Most checks work in memory: the model
 * is encoded to a JSON text and a binary buffer, the buffer is folded into the text, and the
 * parsed result is compared with what was authored. Another test goes through real files in a
 * temporary directory. The expected indices follow the order in which the sample model adds its
 * materials and nodes, so changing that order means changing the checks.
 */
#include "engine/meshgen/gltf_writer.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>
#include <unistd.h>

#include "engine/meshgen/shapes.h"

using namespace eng::meshgen;

namespace {

// A tiny model using every feature the writer supports.
Model sample_model() {
    // Nodes are numbered as they are added: body 0, lamp bulb 1, wheel 2, light 3, collider 4. The
    // bulb hangs under the body and the light under the wheel, which leaves 0, 2 and 4 as the
    // scene's roots.
    Model m;
    // Red is 0xef, 239 / 255 = 0.937 in sRGB, which becomes about 0.863 once made linear.
    int paint = m.material({.name = "car_paint", .color = hex("#ef6a5b")});
    int glow =
        m.material({.name = "EMIT_lamp", .color = hex("#fff2c0"), .emissive = hex("#ffd690")});
    // The last two of the eight hex digits are alpha: 0x80 is 128 / 255, about half, and anything
    // below opaque here has to come out as a blended material.
    int glass = m.material({.name = "glass", .color = hex("#7ec3e880")});
    MeshBuilder body;
    box(body, at(0, 0.5f, 0), {1, 1, 2}, paint);
    box(body, at(0, 1.1f, 0), {0.8f, 0.2f, 1}, glass);
    int root = m.add_mesh_node("body_mesh", -1, std::move(body));
    MeshBuilder lamp;
    sphere(lamp, glm::mat4(1), 0.1f, 6, 4, glow);
    m.add_mesh_node("EMIT_lamp_bulb", root, std::move(lamp), {0, 1, 1});
    int wheel = m.add_node("WHEEL_front", -1, {0, 0.3f, 0.8f});
    m.add_light("head_light", wheel, {0, 0.5f, 0.3f},
                {.color = hex("#fff2c0"), .intensity = 1.2f, .range = 7});
    MeshBuilder col;
    // Material -1 means none, and the primitive must come back with no material either.
    box(col, at(0, 0.5f, 0), {1, 1, 2}, -1);
    m.add_collider("collision", -1, std::move(col), "box", "static", 8);
    Clip spin;
    spin.name = "spin";
    // The middle key is half a turn about x. Without it the two equal end keys would describe no
    // motion at all.
    spin.rotations.push_back({wheel,
                              {0.0f, 0.5f, 1.0f},
                              {glm::quat(1, 0, 0, 0), glm::angleAxis(3.14159f, glm::vec3(1, 0, 0)),
                               glm::quat(1, 0, 0, 0)}});
    // Added after the rotation, yet the written clip is expected to list the translation channel
    // first.
    spin.translations.push_back({wheel, {0.0f, 1.0f}, {{0, 0.3f, 0.8f}, {0, 0.3f, 0.8f}}});
    m.add_clip(std::move(spin));
    return m;
}

// Parses an encoded model without touching the disk. The model must have been encoded with the
// buffer name "sample.bin", because that quoted name is what gets replaced; if it is not found,
// json.replace throws std::out_of_range.
bool load(const GltfFiles& f, tinygltf::Model& out, std::string& err) {
    // The loader resolves the buffer uri through the file system callbacks;
    // an embedded data uri keeps the round trip in memory.
    std::string json = f.json;
    static const char* CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string b64;
    size_t i = 0;
    const auto* d = reinterpret_cast<const unsigned char*>(f.bin.data());
    // Three bytes make 24 bits, cut into four groups of six from the top. Bytes 1, 2, 3 give v =
    // 0x010203, the indices 0, 16, 8, 3 and the text "AQID".
    for (; i + 2 < f.bin.size(); i += 3) {
        unsigned v = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
        for (int k = 18; k >= 0; k -= 6)
            b64.push_back(CHARS[(v >> k) & 63]);
    }
    // One or two bytes may be left over. Missing low bits count as zero and '=' fills the group up
    // to four characters: one byte gives two characters and "==", two bytes give three and "=".
    if (i < f.bin.size()) {
        unsigned v = d[i] << 16;
        if (i + 1 < f.bin.size()) v |= d[i + 1] << 8;
        b64.push_back(CHARS[(v >> 18) & 63]);
        b64.push_back(CHARS[(v >> 12) & 63]);
        b64.push_back(i + 1 < f.bin.size() ? CHARS[(v >> 6) & 63] : '=');
        b64.push_back('=');
    }
    std::string uri = "\"sample.bin\"";
    json.replace(json.find(uri), uri.size(),
                 "\"data:application/octet-stream;base64," + b64 + "\"");
    tinygltf::TinyGLTF loader;
    std::string warn;
    // The base directory can be empty, since the embedded buffer leaves no relative path to
    // resolve.
    return loader.LoadASCIIFromString(&out, &err, &warn, json.data(), json.size(), "");
}

}  // namespace

TEST(MeshgenGltfWriter, WritesAFileTheReferenceLoaderReads) {
    GltfFiles f = encode_gltf(sample_model(), "sample.bin");
    tinygltf::Model g;
    std::string err;
    ASSERT_TRUE(load(f, g, err)) << err;

    ASSERT_EQ(g.nodes.size(), 5u);
    EXPECT_EQ(g.nodes[0].name, "body_mesh");
    EXPECT_EQ(g.meshes[g.nodes[0].mesh].name, "body_mesh");
    EXPECT_EQ(g.meshes[g.nodes[0].mesh].primitives.size(), 2u);  // one per material
    EXPECT_EQ(g.scenes[0].nodes, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(g.materials[2].alphaMode, "BLEND");
    EXPECT_NEAR(g.materials[1].emissiveFactor[0], 1.0, 1e-6);
    // Colours are authored in sRGB and stored linear; alpha is not a colour.
    EXPECT_NEAR(g.materials[0].pbrMetallicRoughness.baseColorFactor[0], 0.8632, 1e-3);
    EXPECT_NEAR(g.materials[2].pbrMetallicRoughness.baseColorFactor[3], 128.0 / 255.0, 1e-5);

    ASSERT_EQ(g.lights.size(), 1u);
    EXPECT_EQ(g.lights[0].type, "point");
    EXPECT_NEAR(g.lights[0].range, 7.0, 1e-6);
    EXPECT_EQ(g.nodes[3].extensions.at("KHR_lights_punctual").Get("light").GetNumberAsInt(), 0);

    const tinygltf::Node& col = g.nodes[4];
    ASSERT_TRUE(col.extras.IsObject());
    EXPECT_EQ(col.extras.Get("collision").Get<std::string>(), "box");
    EXPECT_EQ(col.extras.Get("layer").GetNumberAsInt(), 8);
    EXPECT_EQ(g.meshes[col.mesh].primitives[0].material, -1);

    ASSERT_EQ(g.animations.size(), 1u);
    const tinygltf::Animation& a = g.animations[0];
    EXPECT_EQ(a.channels.size(), 2u);
    EXPECT_EQ(a.channels[0].target_path, "translation");
    // Goes from channel to sampler to its input accessor, which holds the key times. The
    // rotation's last key is at 1 s, so that is the largest value.
    EXPECT_NEAR(g.accessors[a.samplers[a.channels[1].sampler].input].maxValues[0], 1.0, 1e-6);

    // Every POSITION accessor's bounds hold its data.
    for (const tinygltf::Mesh& mesh : g.meshes) {
        for (const tinygltf::Primitive& p : mesh.primitives) {
            const tinygltf::Accessor& acc = g.accessors[p.attributes.at("POSITION")];
            const tinygltf::BufferView& v = g.bufferViews[acc.bufferView];
            // Reads the floats straight from the start of the buffer view. This relies on the
            // accessor starting where its view starts and on positions being tightly packed, three
            // floats to a vertex.
            const auto* pos =
                reinterpret_cast<const float*>(g.buffers[0].data.data() + v.byteOffset);
            // i % 3 picks the x, y or z bound for the flat index: float 7 is the y of vertex 2 and
            // is held against bound 1.
            for (size_t i = 0; i < acc.count * 3; ++i) {
                EXPECT_GE(pos[i], acc.minValues[i % 3]);
                EXPECT_LE(pos[i], acc.maxValues[i % 3]);
            }
        }
    }
}

TEST(MeshgenGltfWriter, SameModelGivesSameBytes) {
    GltfFiles a = encode_gltf(sample_model(), "sample.bin");
    GltfFiles b = encode_gltf(sample_model(), "sample.bin");
    EXPECT_EQ(a.json, b.json);
    EXPECT_EQ(a.bin, b.bin);
    EXPECT_EQ(a.bin.size() % 4, 0u);
    // Negative zero equals zero but prints with a sign, so it would make equal values differ in
    // the text.
    EXPECT_EQ(a.json.find("-0.0,"), std::string::npos);
}

TEST(MeshgenGltfWriter, WritesBothFilesAndLeavesUnchangedOnesAlone) {
    eng::fs::path dir =
        eng::fs::temp_directory_path() / ("meshgen_writer_test_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, so the first write below
    // starts from nothing. That write also has to create the "sub" directory.
    eng::fs::remove_all(dir);
    eng::fs::path file = dir / "sub" / "sample.gltf";
    ASSERT_TRUE(write_gltf(sample_model(), file));
    ASSERT_TRUE(eng::fs::exists(dir / "sub" / "sample.bin"));
    auto stamp = eng::fs::last_write_time(file);
    ASSERT_TRUE(write_gltf(sample_model(), file));
    EXPECT_EQ(eng::fs::last_write_time(file), stamp);
    tinygltf::TinyGLTF loader;
    tinygltf::Model g;
    std::string err, warn;
    // Here the loader follows the buffer's relative name itself, so the .bin must lie beside the
    // .gltf under the name the JSON gives.
    EXPECT_TRUE(loader.LoadASCIIFromFile(&g, &err, &warn, file.string())) << err;
    eng::fs::remove_all(dir);
}

TEST(MeshgenGltfWriter, TintsJoinTheirBaseInOnePrimitiveColouredPerVertex) {
    Model m;
    int base = m.material({.name = "ground", .color = hex("#ffffff")});
    int red = m.material({.name = "brick", .color = hex("#ff0000"), .tint_of = base});
    int rail = m.material({.name = "rail", .color = hex("#8d8b93"), .metallic = 0.6f});
    MeshBuilder mb;
    auto square = [&](float x, int mat) {
        // Wound so that the normal points up: the edge along +z crossed with the diagonal gives
        // +y.
        const glm::vec3 pts[4] = {{x, 0, 0}, {x, 0, 1}, {x + 1, 0, 1}, {x + 1, 0, 0}};
        mb.face(pts, mat);
    };
    // The squares sit side by side along x, so a vertex's x tells which face it came from after
    // the writer has regrouped them.
    square(0, red);
    square(1, base);
    square(2, rail);
    square(3, red);
    m.add_mesh_node("tile", -1, std::move(mb));
    GltfFiles f = encode_gltf(m, "sample.bin");
    tinygltf::Model g;
    std::string err;
    ASSERT_TRUE(load(f, g, err)) << err;

    const auto& prims = g.meshes[0].primitives;
    ASSERT_EQ(prims.size(), 2u);
    // The tint draws with no primitive of its own, so the file leaves it out.
    ASSERT_EQ(g.materials.size(), 2u);
    EXPECT_EQ(g.materials[static_cast<size_t>(prims[0].material)].name, "ground");
    EXPECT_EQ(g.materials[static_cast<size_t>(prims[1].material)].name, "rail");
    EXPECT_EQ(prims[1].attributes.count("COLOR_0"), 0u);
    const tinygltf::Accessor& pos = g.accessors[prims[0].attributes.at("POSITION")];
    const tinygltf::Accessor& col = g.accessors[prims[0].attributes.at("COLOR_0")];
    ASSERT_EQ(col.count, pos.count);
    // Three squares of four vertices each, one in the base and two in the tint, share this
    // primitive. The rail's square is in the other.
    ASSERT_EQ(pos.count, 12u);
    const auto* p = reinterpret_cast<const float*>(g.buffers[0].data.data() +
                                                   g.bufferViews[pos.bufferView].byteOffset);
    const auto* c = reinterpret_cast<const float*>(g.buffers[0].data.data() +
                                                   g.bufferViews[col.bufferView].byteOffset);
    // Written in material order: the base's own face first, in white so
    // that its material colour shows as it is, then the tint's two faces.
    for (size_t v = 0; v < pos.count; ++v) {
        // The base square was added second, at x from 1 to 2. Finding it in the first four
        // vertices shows that faces are grouped by material and not kept in the order they were
        // added.
        bool base_face = v < 4;
        if (base_face) {
            EXPECT_TRUE(p[v * 3] >= 1.0f && p[v * 3] <= 2.0f) << v;
        }
        glm::vec3 want = base_face ? glm::vec3(1.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
        EXPECT_NEAR(c[v * 3], want.r, 1e-6) << v;
        EXPECT_NEAR(c[v * 3 + 1], want.g, 1e-6) << v;
        EXPECT_NEAR(c[v * 3 + 2], want.b, 1e-6) << v;
    }
}
