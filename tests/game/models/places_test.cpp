// Props and buildings as the level builder reads them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "tests/game/models/model_files.h"

using namespace models_test;

namespace {

// The first test joins these three lists into one, so moving an id between them changes nothing
// that is checked; an id missing from all three simply goes untested there.
const char* SMALL[] = {"bench",         "trash_bin",       "flower_pot",   "crates",
                       "mailbox",       "bollard",         "menu_board",   "traffic_cone",
                       "string_lights", "bike_rack",       "cafe_set",     "cafe_set_turq",
                       "bush",          "charger_station", "barrier_works"};
const char* NO_FADE[] = {"parapet", "bridge_stub", "stairs_wide", "fountain", "clock_tower"};
const char* NAMED_PROPS[] = {"tree_round", "tree_round_b", "lamp_post", "traffic_light"};

// Indexes the catalogue by id, so a repeated id keeps its last entry. A catalogue that does not
// load gives an empty map: tests that look up ids then fail, while plain loops over the entries
// have nothing to visit.
std::map<std::string, eng::Json> entries() {
    std::map<std::string, eng::Json> out;
    if (auto c = load_catalog())
        for (const auto& e : (*c)["entries"])
            out[e["id"].get<std::string>()] = e;
    return out;
}

// Catalogue paths start with "assets/" while load_model takes the rest, so
// "assets/props/fountain.gltf" becomes "props/fountain.gltf". The first seven characters are cut
// off without being compared, so an entry has to keep that prefix.
std::optional<Loaded> load_entry(const eng::Json& e) {
    std::string path = e["gltf"].get<std::string>();
    return load_model(path.substr(std::string("assets/").size()));
}

// Returns the first node whose "collision" extra equals the shape, or -1. Callers must test for -1
// before using the result as an index.
int collision_node(const Loaded& m, const char* shape) {
    for (size_t i = 0; i < m.gltf.nodes.size(); ++i) {
        const auto& x = m.gltf.nodes[i].extras;
        if (x.IsObject() && x.Has("collision") && x.Get("collision").Get<std::string>() == shape)
            return static_cast<int>(i);
    }
    return -1;
}

// Splits a collision mesh into connected pieces by welded points, as the
// level builder does, and counts each piece's distinct points.
std::vector<int> piece_sizes(const Loaded& m, int node) {
    // Union-find over welded points: ids maps a rounded position to an index, and parent[i] leads
    // from that index towards the root of its piece. A box drawn with four vertices per face has
    // 24 vertices but welds to 8 points, giving {8}; two boxes apart give {8, 8}. Boxes that share
    // a corner merge into one piece of 15.
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> parent;
    auto id = [&](float x, float y, float z) {
        // Rounding to thousandths makes vertices that were split for normals or UVs compare equal:
        // 0.9996 and 1.0004 both become 1000.
        auto key =
            std::make_tuple(std::lround(x * 1000), std::lround(y * 1000), std::lround(z * 1000));
        // The size is read before the insertion, so a new point gets the next free index. That
        // index equals parent.size(), and the push below therefore makes the point its own root.
        auto [it, fresh] = ids.emplace(key, static_cast<int>(ids.size()));
        if (fresh) parent.push_back(it->second);
        return it->second;
    };
    auto root = [&](int a) {
        // Each step also points a at its grandparent, which shortens the chain for later lookups.
        // The loop ends because a root is its own parent.
        while (parent[a] != a)
            a = parent[a] = parent[parent[a]];
        return a;
    };
    const auto& prim = m.gltf.meshes[m.gltf.nodes[node].mesh].primitives[0];
    std::vector<float> pos = m.floats(prim.attributes.at("POSITION"));
    const auto& acc = m.gltf.accessors[prim.indices];
    const auto& view = m.gltf.bufferViews[acc.bufferView];
    // Indices are read as tightly packed 16-bit values from buffer 0, so the collision mesh has to
    // be exported that way.
    const auto* idx =
        reinterpret_cast<const uint16_t*>(m.gltf.buffers[0].data.data() + view.byteOffset);
    // Joining the first corner to the other two is enough to connect a triangle. The bound leaves
    // out an incomplete triple at the end.
    for (size_t t = 0; t + 2 < acc.count; t += 3) {
        int a = id(pos[idx[t] * 3], pos[idx[t] * 3 + 1], pos[idx[t] * 3 + 2]);
        for (int k = 1; k < 3; ++k) {
            int b = id(pos[idx[t + k] * 3], pos[idx[t + k] * 3 + 1], pos[idx[t + k] * 3 + 2]);
            // Both roots are looked up again here because the union for k = 1 may have changed the
            // root of a.
            if (root(a) != root(b)) parent[root(a)] = root(b);
        }
    }
    // Only points used by some triangle were given an index, so stray vertices in the buffer do
    // not add to a piece's count.
    std::map<int, int> count;
    for (size_t p = 0; p < parent.size(); ++p)
        count[root(static_cast<int>(p))]++;
    std::vector<int> out;
    for (auto [r, n] : count)
        out.push_back(n);
    return out;
}

}  // namespace

TEST(GeneratedPlaces, EveryPropTheLevelNamesExistsWithItsOwnBody) {
    auto all = entries();
    std::vector<const char*> ids(std::begin(SMALL), std::end(SMALL));
    ids.insert(ids.end(), std::begin(NO_FADE), std::end(NO_FADE));
    ids.insert(ids.end(), std::begin(NAMED_PROPS), std::end(NAMED_PROPS));
    for (const char* id : ids) {
        // A missing id ends the whole test, which also keeps all[id] below from inserting an empty
        // entry. A model that does not load is only skipped.
        ASSERT_TRUE(all.count(id)) << id << " is not in the catalogue";
        auto m = load_entry(all[id]);
        if (!m) continue;
        bool body = collision_node(*m, "box") >= 0 || collision_node(*m, "trimesh") >= 0 ||
                    collision_node(*m, "convex") >= 0;
        EXPECT_TRUE(body) << id << " has no collision shape";
    }
    // These files are looked for on disk by path, whatever the catalogue says about them.
    for (const char* path :
         {"props/barrier_works.gltf", "props/traffic_cone.gltf", "props/cafe_set_turq.gltf"})
        EXPECT_TRUE(eng::fs::exists(eng::data_dir() / path)) << path;
}

TEST(GeneratedPlaces, LampsAndTrafficLightsCarryWhatTheLevelSwitches) {
    auto light = load_model("props/traffic_light.gltf");
    if (light)
        for (const char* lamp : {"TLAMP_red", "TLAMP_yellow", "TLAMP_green"}) {
            int n = light->node(lamp);
            // This has to stop the test, since n is used as an index on the next line.
            ASSERT_GE(n, 0) << lamp;
            EXPECT_GE(light->gltf.nodes[n].mesh, 0) << lamp;
        }
    auto lamp = load_model("props/lamp_post.gltf");
    if (lamp) {
        ASSERT_EQ(lamp->gltf.lights.size(), 1u);
        EXPECT_LE(lamp->gltf.lights[0].range, 9.0);
    }
    auto fountain = load_model("props/fountain.gltf");
    if (fountain) {
        EXPECT_TRUE(fountain->has_node("pond_fountain"));
    }
    // Only water is named "pond...", or stones would turn to ice too.
    if (auto pond = load_model("props/pond.gltf")) {
        // rfind with position 0 is a prefix test. A mesh node called "pond_rim" would fail here,
        // while a node without a mesh may carry any name.
        for (const auto& n : pond->gltf.nodes)
            if (n.mesh >= 0 && n.name.rfind("pond", 0) == 0) {
                EXPECT_EQ(n.name, "pond_water");
            }
        EXPECT_TRUE(pond->has_node("pond_water"));
    }
    // One entry with both the id prefix and the kind "tree" is enough; the others may differ.
    bool trees_shade = false;
    for (const auto& [id, e] : entries())
        trees_shade |= id.rfind("tree", 0) == 0 && e["kind"] == "tree";
    EXPECT_TRUE(trees_shade);
}

TEST(GeneratedPlaces, BuildingsHaveShellsSolidsDoorsAndLights) {
    std::set<std::string> kinds, tags;
    for (const auto& [id, e] : entries()) {
        std::string kind = e["kind"];
        static const std::set<std::string> BUILDINGS = {
            "house", "panel", "tower", "restaurant", "shop", "landmark", "backdrop"};
        if (!BUILDINGS.count(kind)) continue;
        // Kinds and tags are noted before the model is loaded, so the coverage checks at the end
        // depend on the catalogue alone.
        kinds.insert(kind);
        if (e.contains("tags"))
            for (const auto& t : e["tags"])
                tags.insert(t.get<std::string>());
        auto m = load_entry(e);
        if (!m) continue;
        // Shell meshes directly under the root, wider than 3 m both ways.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (int top : m->gltf.scenes[0].nodes) {
            const std::string& n = m->gltf.nodes[top].name;
            // Both suffixes are five characters long, so the size test demands a real name in
            // front of them.
            bool shell = n.size() > 5 && (n.ends_with("_mesh") || n.ends_with("_body"));
            if (!shell) continue;
            for (const glm::vec3& p : m->mesh_points(top)) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        }
        // The extent covers all shell nodes of the building together, so a single narrow one is
        // fine. Height is not checked.
        EXPECT_GT(hi.x - lo.x, 3.0f) << id;
        EXPECT_GT(hi.z - lo.z, 3.0f) << id;
        // Solid pieces: closed boxes that weld to 8 points each.
        int col = collision_node(*m, "trimesh");
        ASSERT_GE(col, 0) << id;
        // Every piece is tested, so two solids that touch at a welded point fail as one piece with
        // more than 8 points.
        for (int n : piece_sizes(*m, col))
            EXPECT_EQ(n, 8) << id << " has a collision piece that is not a box";
        // A building without lights passes this loop; the limits apply only to the lights it has.
        for (const auto& l : m->gltf.lights) {
            EXPECT_LE(l.range, 9.0) << id;
            EXPECT_GE(l.intensity, 0.3) << id;
            EXPECT_LE(l.intensity, 2.5) << id;
        }
        EXPECT_TRUE(std::any_of(m->gltf.materials.begin(), m->gltf.materials.end(),
                                [](const auto& mat) { return mat.name.rfind("EMIT_", 0) == 0; }))
            << id << " has nothing lit at night";
        if (e.contains("door")) {
            // With the model centred on its origin the front lies at d / 2, and the door may sit
            // up to 3 m behind it. For a depth of 10 the door's z must be at least 2.
            float d = e["size"][2].get<float>();
            EXPECT_GE(e["door"]["pos"][2].get<float>(), d / 2 - 3.0f)
                << id << ": doors face the street (+z)";
        }
        if (kind == "house") {
            EXPECT_LT(m->drawn_triangles(), 1000u) << id;
        }
    }
    for (const char* k : {"house", "panel", "tower", "restaurant", "shop", "landmark", "backdrop"})
        EXPECT_TRUE(kinds.count(k)) << k;
    for (const char* t :
         {"garage", "kiosk", "cafe", "pizza", "burger", "sushi", "coffee", "cake", "dream"})
        EXPECT_TRUE(tags.count(t)) << t;
}

TEST(GeneratedPlaces, PlacesWithStaffSayWhereTheyStand) {
    for (const auto& [id, e] : entries()) {
        if (e["kind"] == "restaurant") {
            ASSERT_TRUE(e.contains("points")) << id;
            EXPECT_TRUE(e["points"].contains("cook") && e["points"].contains("counter")) << id;
            // The cook stands behind the counter, the courier in front of it.
            EXPECT_LT(e["points"]["cook"]["pos"][2].get<float>(),
                      e["points"]["counter"]["pos"][2].get<float>())
                << id;
        }
        if (e["kind"] == "tower") {
            EXPECT_TRUE(e.contains("points") && e["points"].contains("guard")) << id;
        }
        if (e["kind"] == "shop") {
            EXPECT_TRUE(e.contains("points") && e["points"].contains("marker")) << id;
        }
    }
    auto dream = load_model("buildings/restaurant_dream.gltf");
    if (!dream) return;
    // Both nodes must exist and have at least one child, so that neither state is an empty
    // placeholder.
    for (const char* n : {"ACC_closed", "ACC_open"}) {
        int node = dream->node(n);
        ASSERT_GE(node, 0) << n;
        EXPECT_FALSE(dream->gltf.nodes[node].children.empty()) << n;
    }
}

TEST(GeneratedPlaces, EveryGarageTileHasAModelToPicture) {
    auto all = entries();
    for (const char* id :
         {"battery", "motor", "tires", "brakes", "rack", "lock", "headlight", "mudguards",
          "raincoat", "waterproof_bag", "cooling_pack", "cup_holder", "soft_bag", "warm_gloves",
          "helmet_bike", "helmet_half", "helmet_retro", "coins", "tools"}) {
        ASSERT_TRUE(all.count(id)) << id;
        // The id alone is not enough: an entry of the same name but another kind would fail here.
        EXPECT_EQ(all[id]["kind"], "icon") << id;
        auto m = load_entry(all[id]);
        if (m) {
            EXPECT_GT(m->drawn_triangles(), 20u) << id;
        }
    }
}
