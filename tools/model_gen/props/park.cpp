// The Big Park's furniture: its gates, the skating pond and a picnic
// blanket, and the street-market stall of the food quarter.
#include <cmath>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/angles.h"
#include "tools/model_gen/props/prop_kit.h"
#include "tools/model_gen/props/street.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

// An entrance 6 m wide between two brick pillars, an iron arch over the
// path with a lit lantern, and a stretch of railing either side. The path
// runs through along z; the model's front (+z) faces the street.
Model park_gate() {
    Model m;
    Mats mats(m);
    constexpr float HALF = 3.4f, PILLAR = 0.8f, H = 3.2f, RAIL = 4.0f;
    int brick = mats("gate_brick", "#b9654c", 0.9f), cap = mats("gate_cap", "#e8dcc4", 0.85f);
    int iron = mats("gate_iron", pal::INK, 0.45f, 0.5f);
    MeshBuilder mb;
    std::vector<BoxPiece> solid;
    for (float side : {-1.0f, 1.0f}) {
        float x = side * HALF;
        box(mb, at(x, H / 2, 0), {PILLAR, H, PILLAR}, brick);
        box(mb, at(x, H + 0.1f, 0), {PILLAR + 0.15f, 0.2f, PILLAR + 0.15f}, cap);
        sphere(mb, at(x, H + 0.4f, 0), 0.22f, 8, 4, cap);
        solid.push_back({{x, H / 2, 0}, {PILLAR, H, PILLAR}});
        // Railing: a rail top and bottom with bars between, ending in a post.
        float x0 = side * (HALF + PILLAR / 2), x1 = side * (HALF + PILLAR / 2 + RAIL);
        for (float y : {0.15f, 1.3f})
            rod(mb, {x0, y, 0}, {x1, y, 0}, 0.03f, 4, iron);
        for (int i = 1; i <= 20; ++i) {
            float bx = x0 + (x1 - x0) * i / 20.0f;
            rod(mb, {bx, 0.0f, 0}, {bx, 1.45f, 0}, 0.015f, 4, iron);
        }
        box(mb, at(x1, 0.75f, 0), {0.2f, 1.5f, 0.2f}, brick);
        solid.push_back({{(x0 + x1) / 2, 0.75f, 0}, {RAIL, 1.5f, 0.12f}});
    }
    // The arch: segments over the opening and a sign board hung from it.
    for (int s = 0; s < 12; ++s) {
        float a = PI * (s + 0.5f) / 12;
        float x = HALF * std::cos(a), y = H + 0.1f + 0.9f * std::sin(a);
        box(mb, at(x, y, 0) * rot_z(std::atan2(HALF * std::sin(a), 0.9f * std::cos(a))),
            {0.08f, 1.0f, 0.08f}, iron);
    }
    box(mb, at(0, H - 0.1f, 0.06f), {3.2f, 0.6f, 0.08f}, mats("gate_sign", "#2a8f86", 0.6f));
    box(mb, at(0, H - 0.1f, 0.105f), {2.9f, 0.08f, 0.01f}, cap);
    m.add_mesh_node("park_gate", -1, std::move(mb));
    MeshBuilder glow;
    prism(glow, at(0, H + 0.55f, 0), 0.12f, 0.16f, 0.3f, 6, mats.glow("EMIT_lamp", "#fff0c8"));
    m.add_mesh_node("gate_lantern", -1, std::move(glow));
    m.add_light("lamp", -1, {0, H + 0.5f, 0.3f},
                {.color = hex("#ffd690"), .intensity = 1.3f, .range = 9.0f});
    solid_collider(m, solid, 8);
    return m;
}

// The skating pond, 24 x 14 m: an oval of water inside a rim of stones,
// reeds at one end and a small wooden landing. Every mesh that is water is
// named "pond...", so the level lays ice over it on snow days; the rim is
// named otherwise and only takes snow. No body: the ground under it
// carries whoever walks, or skates, on it.
Model pond_large() {
    Model m;
    Mats mats(m);
    constexpr int SIDES = 20;
    constexpr float RX = 12.0f, RZ = 7.0f;
    MeshBuilder rim;
    int stone = mats("pond_stone", "#cdbfa4", 0.9f);
    for (int i = 0; i < SIDES; ++i) {
        float a0 = TAU * i / SIDES, a1 = TAU * (i + 1) / SIDES;
        vec3 p0{RX * std::sin(a0), 0, RZ * std::cos(a0)},
            p1{RX * std::sin(a1), 0, RZ * std::cos(a1)};
        vec3 mid = (p0 + p1) * 0.5f;
        float len = glm::length(p1 - p0), yaw = std::atan2(p1.x - p0.x, p1.z - p0.z);
        box(rim, at(mid + vec3(0, 0.09f, 0)) * rot_y(yaw), {0.5f, 0.18f, len + 0.1f}, stone);
    }
    int reed = mats("reeds", "#6a9a4a", 0.9f);
    for (int i = 0; i < 14; ++i)
        prism(rim, at(-RX + 2.0f + (i % 7) * 0.35f, 0, -1.5f + (i / 7) * 0.6f + 0.1f * (i % 3)),
              0.03f, 0.0f, 0.8f + 0.15f * (i % 3), 4, reed);
    int plank = mats("landing_wood", "#b08a5a", 0.85f);
    for (int i = 0; i < 6; ++i)
        box(rim, at(RX - 2.4f + i * 0.36f, 0.22f, 0), {0.32f, 0.06f, 2.0f}, plank);
    m.add_mesh_node("shore_stones", -1, std::move(rim));
    MeshBuilder water;
    prism(water, at(0, 0.03f, 0) * scaled({RX - 0.2f, 1.0f, RZ - 0.2f}), 1.0f, 1.0f, 0.02f, SIDES,
          mats("pond_water_mat", "#6fc6dfd0", 0.1f));
    m.add_mesh_node("pond_water", -1, std::move(water));
    return m;
}

// A chequered blanket with a basket, for the picnic lawns.
Model picnic_blanket() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int red = mats("blanket_red", "#d8453a", 0.9f), white = mats("blanket_white", pal::CREAM, 0.9f);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            box(mb, at(-0.8f + i * 0.4f, 0.01f, -0.8f + j * 0.4f), {0.4f, 0.02f, 0.4f},
                (i + j) % 2 ? red : white);
    int wicker = mats("basket_wicker", "#c9a064", 0.85f);
    box(mb, at(0.5f, 0.17f, 0.4f), {0.45f, 0.3f, 0.3f}, wicker);
    rod(mb, {0.3f, 0.32f, 0.4f}, {0.5f, 0.5f, 0.4f}, 0.02f, 4, wicker);
    rod(mb, {0.5f, 0.5f, 0.4f}, {0.7f, 0.32f, 0.4f}, 0.02f, 4, wicker);
    m.add_mesh_node("picnic_blanket", -1, std::move(mb));
    return m;
}

// A market stall for the pavement: a trestle of crates under a striped
// canopy on four poles.
Model market_stall() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int wood = mats("stall_wood", "#c98a4b", 0.85f), pole = mats("stall_pole", pal::INK, 0.5f);
    int red = mats("canopy_red", "#d8453a", 0.8f), white = mats("canopy_white", pal::CREAM, 0.8f);
    box(mb, at(0, 0.45f, 0), {2.0f, 0.9f, 0.8f}, wood);
    for (float x : {-0.95f, 0.95f})
        for (float z : {-0.45f, 0.45f})
            rod(mb, {x, 0, z}, {x, 2.3f, z}, 0.04f, 4, pole);
    for (int i = 0; i < 6; ++i)
        box(mb, at(-1.0f + (i + 0.5f) * 2.0f / 6, 2.3f, 0.05f) * rot_x(-0.12f),
            {2.0f / 6, 0.04f, 1.2f}, i % 2 ? white : red);
    const char* fruit[] = {"#e04a3a", "#f6a040", "#8fcf5a", "#f2d16b"};
    for (int i = 0; i < 4; ++i) {
        int f = mats(std::string("stall_fruit_") + std::to_string(i), fruit[i], 0.7f);
        box(mb, at(-0.72f + i * 0.48f, 0.98f, 0) * rot_x(0.25f), {0.42f, 0.16f, 0.6f}, wood);
        for (int n = 0; n < 4; ++n)
            sphere(mb, at(-0.82f + i * 0.48f + (n % 2) * 0.2f, 1.1f, -0.12f + (n / 2) * 0.24f),
                   0.09f, 6, 3, f);
    }
    m.add_mesh_node("market_stall", -1, std::move(mb));
    prop_box_collider(m, {0, 0.45f, 0}, {2.0f, 0.9f, 0.8f});
    return m;
}

}  // namespace

std::vector<PropMaker> park_props() {
    return {
        {"park_gate", park_gate},
        {"pond_large", pond_large},
        {"picnic_blanket", picnic_blanket},
        {"market_stall", market_stall},
    };
}

}  // namespace model_gen
