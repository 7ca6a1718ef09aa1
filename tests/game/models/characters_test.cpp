/*
 * Holds the catalogue's character models to the clips, nodes and materials the tests name for the
 * game. Character ids come from the catalogue, and each one is loaded as characters/<id>.gltf and
 * then queried by clip, node and material name. A file that can't be loaded has already been
 * recorded as a failure by load_model, so the tests skip it and go on to the next character.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/models/chars.h"
#include "tests/game/models/model_files.h"

using namespace models_test;

namespace {

// One-shots with the longest the game lets them run before it moves on.
const std::pair<const char*, float> ONE_SHOTS[] = {
    {"mount_bike", 0.5f}, {"mount_scooter", 0.5f}, {"fall_tumble", 2.0f},  {"get_up", 1.0f},
    {"pickup_bag", 0.9f}, {"hand_over", 0.8f},     {"ring_intercom", 1.5f}};
// Each of these must be in the catalogue. The catalogue may list more characters, and those have
// to pass the clip checks as well.
const char* CAST[] = {"courier_m", "courier_f", "cook",    "guard",   "mentor",
                      "police",    "thief",     "rival",   "rival_f", "office",
                      "student",   "mom",       "grandma", "tourist", "oldman"};

// Returns an empty list when the catalogue can't be loaded. The loops over it then do nothing, and
// the failure recorded by load_catalog is what fails the test.
std::vector<std::string> catalogued_characters() {
    std::vector<std::string> out;
    if (auto c = load_catalog())
        for (const auto& e : (*c)["entries"])
            if (e["kind"] == "character") out.push_back(e["id"].get<std::string>());
    return out;
}

// rfind with position 0 can match only at the start of the name, so a prefix found further in does
// not count. The comparison adds 0 or 1.
int count_prefix(const Loaded& m, const std::string& prefix) {
    int n = 0;
    for (const auto& node : m.gltf.nodes)
        n += node.name.rfind(prefix, 0) == 0;
    return n;
}

}  // namespace

TEST(GeneratedCharacters, EveryCharacterTheGameMakesExistsWithItsClips) {
    std::vector<std::string> listed = catalogued_characters();
    for (const char* name : CAST)
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
    for (const std::string& name : listed) {
        auto m = load_model("characters/" + name + ".gltf");
        if (!m) continue;
        EXPECT_LT(m->drawn_triangles(), 1500u) << name;
        for (std::string_view looping : game::LOOPING) {
            const std::string clip(looping);
            const tinygltf::Animation* a = m->clip(clip);
            // A fatal check, since the pointer is dereferenced next. It ends the whole test, so
            // characters later in the list go unchecked until the clip exists.
            ASSERT_NE(a, nullptr) << name << " lacks " << clip;
            // A loop joins without a seam: every track ends where it starts,
            // at the clip's end.
            float len = m->clip_length(*a);
            for (const auto& s : a->samplers) {
                std::vector<float> in = m->floats(s.input), out = m->floats(s.output);
                // len is the longest track's end, so a track that stops earlier than the others
                // fails here.
                EXPECT_FLOAT_EQ(in.back(), len) << name << " " << clip;
                // Floats per key: 5 keys with 20 floats give k = 4, a rotation, and out[0..3] is
                // compared with out[16..19]. Because components are compared, a track ending on
                // the negated quaternion fails even though the pose is the same.
                size_t k = out.size() / in.size();
                for (size_t c = 0; c < k; ++c)
                    EXPECT_NEAR(out[c], out[out.size() - k + c], 1e-6f) << name << " " << clip;
            }
        }
        for (const auto& [clip, longest] : ONE_SHOTS) {
            const tinygltf::Animation* a = m->clip(clip);
            ASSERT_NE(a, nullptr) << name << " lacks " << clip;
            EXPECT_LE(m->clip_length(*a), longest + 1e-4f) << name << " " << clip;
        }
        // Every clip keys every joint, so no clip leaves another's pose behind.
        size_t tracks = m->clip("idle")->channels.size();
        // Only the number of channels is compared, with idle as the yardstick. A track added to
        // one clip has to be added to all of them.
        for (const auto& a : m->gltf.animations)
            EXPECT_EQ(a.channels.size(), tracks) << name << " " << a.name;
    }
}

TEST(GeneratedCharacters, CourierCarriesEverySwitchablePart) {
    for (const char* name : {"courier_m", "courier_f"}) {
        auto m = load_model(std::string("characters/") + name + ".gltf");
        if (!m) continue;
        for (const char* n : {"ACC_hair_short", "ACC_hair_ponytail", "ACC_hair_curly",
                              "ACC_hair_bun", "ACC_cap", "ACC_helmet_bike", "ACC_helmet_half",
                              "ACC_helmet_retro", "ACC_bag", "HELD_box", "HELD_phone"})
            EXPECT_TRUE(m->has_node(n)) << name << " lacks " << n;
        for (const char* mat : {"jacket", "cloth_5fa9a3", "bag_turq"})
            EXPECT_TRUE(m->has_material(mat)) << name << " " << mat;
    }
}

TEST(GeneratedCharacters, OthersKeepNothingUnderNamesTheGameHides) {
    for (const std::string& name : catalogued_characters()) {
        if (name.rfind("courier", 0) == 0) continue;
        auto m = load_model("characters/" + name + ".gltf");
        if (!m) continue;
        // Checked before the branch, so it binds rivals too.
        EXPECT_EQ(count_prefix(*m, "HELD_"), 0) << name;
        if (name.rfind("rival", 0) == 0) {
            // Rivals show bag, cap and their one hair style.
            EXPECT_EQ(count_prefix(*m, "ACC_hair_"), 1) << name;
            EXPECT_TRUE(m->has_node("ACC_bag") && m->has_node("ACC_cap")) << name;
            EXPECT_TRUE(m->has_material("jacket")) << name;
        } else {
            EXPECT_EQ(count_prefix(*m, "ACC_"), 0) << name;
        }
    }
}
