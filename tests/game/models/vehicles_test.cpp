/*
 * Checks that vehicle models have the nodes, proportions and triangle budgets expected of them.
 * The player's vehicles are compared with a table of wheel radii and optional parts, while traffic
 * models are listed by name inside their test. Both go through wheel_fits, which ties a wheel's
 * pivot, its mesh and the ground together. Models are loaded anew in each test, and one that does
 * not load is skipped. Throughout, y is up with the ground at 0, and +z is forward.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/models/model_files.h"

using namespace models_test;

namespace {

// Expected traits of one player vehicle. The kind is also the file name, as in
// "vehicles/ebike.gltf", and the radius applies to both wheels. The flags are compared for
// equality, so false means the part must be absent.
struct PlayerVehicle {
    const char* kind;
    float radius;
    bool steer, crank, electric;
};

const PlayerVehicle PLAYER[] = {
    {"bicycle", 0.3f, true, true, false},  {"ebike", 0.3f, true, true, true},
    {"scooter", 0.11f, true, false, true}, {"moped", 0.24f, true, false, true},
    {"ecar", 0.3f, false, false, true},
};

// Height of a wheel pivot above the ground, and the wheel's radius from the
// extent of its mesh.
void wheel_fits(const Loaded& m, const std::string& name, float r) {
    int pivot = m.node(name);
    ASSERT_GE(pivot, 0) << m.path << " lacks " << name;
    // Column 3 of the global matrix is the node's position with all its parents applied.
    float axle = m.global(pivot)[3].y;
    EXPECT_GE(axle, 0.05f) << m.path << " " << name;
    EXPECT_LE(axle, 0.4f + 0.06f) << m.path << " " << name;
    EXPECT_NEAR(axle, r, 0.005f) << m.path << " " << name
                                 << ": axle height must equal the rolling radius";
    int mesh = m.node(name + "_mesh");
    ASSERT_GE(mesh, 0) << m.path << " lacks " << name << "_mesh";
    // The mesh must hang directly on the pivot so that it turns with it.
    EXPECT_EQ(m.parent(mesh), pivot);
    float lo = 1e9f, hi = -1e9f;
    for (const glm::vec3& p : m.mesh_points(mesh)) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    EXPECT_NEAR((hi - lo) / 2, r, 0.01f) << m.path << " " << name;
    EXPECT_NEAR(lo, 0.0f, 0.01f) << m.path << " " << name << " must touch the ground";
}

// Positions come from the nodes that refer to a light, since a glTF light definition has no place
// of its own.
std::vector<glm::vec3> lights(const Loaded& m) {
    std::vector<glm::vec3> out;
    for (size_t i = 0; i < m.gltf.nodes.size(); ++i)
        if (m.gltf.nodes[i].extensions.count("KHR_lights_punctual"))
            out.push_back(glm::vec3(m.global(static_cast<int>(i))[3]));
    return out;
}

}  // namespace

TEST(GeneratedVehicles, PlayerKindsCarryEveryPartTheGameTurnsOrShows) {
    for (const PlayerVehicle& v : PLAYER) {
        auto m = load_model(std::string("vehicles/") + v.kind + ".gltf");
        if (!m) continue;
        wheel_fits(*m, "WHEEL_front", v.radius);
        wheel_fits(*m, "WHEEL_rear", v.radius);
        EXPECT_GT(m->global(m->node("WHEEL_front"))[3].z, m->global(m->node("WHEEL_rear"))[3].z)
            << v.kind << ": +z is forward";
        for (const char* part : {"ACC_rack", "ACC_wide_tires", "ACC_headlight"})
            EXPECT_TRUE(m->has_node(part)) << v.kind << " " << part;
        EXPECT_EQ(m->has_node("STEER"), v.steer) << v.kind;
        EXPECT_EQ(m->has_node("CRANK"), v.crank) << v.kind;
        bool battery = std::any_of(m->gltf.nodes.begin(), m->gltf.nodes.end(), [](const auto& n) {
            return n.mesh >= 0 && n.name.rfind("EMIT_battery", 0) == 0;
        });
        EXPECT_EQ(battery, v.electric) << v.kind;
        std::vector<glm::vec3> l = lights(*m);
        // This must come before minmax_element, whose results are dereferenced and would be end
        // iterators for an empty list.
        ASSERT_GE(l.size(), 2u) << v.kind << " needs head and tail lights";
        auto [back, front] =
            std::minmax_element(l.begin(), l.end(), [](auto a, auto b) { return a.z < b.z; });
        EXPECT_GT(front->z, 0.3f) << v.kind << ": the head light leads";
        EXPECT_LT(back->z, -0.3f) << v.kind;
        EXPECT_LT(m->drawn_triangles(), 1500u) << v.kind;
    }
}

TEST(GeneratedVehicles, SteeringCarriesTheFrontWheelAndTheCrankSitsLow) {
    for (const char* kind : {"bicycle", "ebike", "scooter", "moped"}) {
        auto m = load_model(std::string("vehicles/") + kind + ".gltf");
        if (!m) continue;
        // The wheel has to be a direct child of STEER to swing with the handlebar. The ecar is
        // left out because the table says it has no STEER node.
        EXPECT_EQ(m->parent(m->node("WHEEL_front")), m->node("STEER")) << kind;
    }
    auto bike = load_model("vehicles/bicycle.gltf");
    if (!bike) return;
    glm::vec3 crank = bike->global(bike->node("CRANK"))[3];
    EXPECT_GT(crank.y, 0.2f);
    EXPECT_LT(crank.y, 0.35f);
}

TEST(GeneratedVehicles, TrafficRollsOnItsWheelsAndTakesPaint) {
    for (const char* name : {"car_sedan", "car_hatch", "car_van", "taxi", "car_police", "bus"}) {
        auto m = load_model(std::string("vehicles/") + name + ".gltf");
        if (!m) continue;
        EXPECT_TRUE(m->has_material("car_paint")) << name;
        int wheels = 0;
        // Counts pivots only: "WHEEL_front" adds one, "WHEEL_front_mesh" adds nothing.
        for (const auto& n : m->gltf.nodes)
            wheels += n.name.rfind("WHEEL_", 0) == 0 && n.name.find("_mesh") == std::string::npos;
        EXPECT_EQ(wheels, 4) << name;
        // The bus has its wheels counted but not measured, as the 0.33 radius is for the smaller
        // vehicles.
        if (std::string(name) != "bus") wheel_fits(*m, "WHEEL_front", 0.33f);
        EXPECT_LT(m->drawn_triangles(), 1500u) << name;
    }
    auto tram = load_model("vehicles/tram.gltf");
    if (!tram) return;
    auto catalog = load_catalog();
    ASSERT_TRUE(catalog);
    for (const auto& e : (*catalog)["entries"])
        if (e["id"] == "tram") {
            // The tram may be 2.2 to 2.8 wide and 13.4 to 14.6 long.
            EXPECT_NEAR(e["size"][0].get<double>(), 2.5, 0.3);
            EXPECT_NEAR(e["size"][2].get<double>(), 14.0, 0.6);
        }
}
