// Trees and bushes: faceted blobs on trunks. Each tree keeps a trunk-sized
// body so bikes bump into the trunk, not the crown.
#include <cmath>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/props/prop_kit.h"
#include "tools/model_gen/props/street.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

// Adds the trunk to the caller's mesh and its body straight to the model. The body is 2 m high
// whatever h is, and a little wider than the trunk: r = 0.16 gives a box 0.352 m wide.
int trunk(Model& m, Mats& mats, MeshBuilder& mb, float h, float r, const char* color = "#8a5a3c") {
    int bark = mats("bark", color, 0.9f);
    prism(mb, glm::mat4(1), r, r * 0.7f, h, 6, bark);
    prop_box_collider(m, {0, 1.0f, 0}, {r * 2.2f, 2.0f, r * 2.2f});
    return bark;
}

Model tree_round(bool double_crown) {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    trunk(m, mats, mb, 2.4f, 0.16f);
    int leaves = mats("leaves", double_crown ? "#6cbf7a" : "#5aae6a", 0.85f);
    int light = mats("leaves_light", pal::MINT, 0.85f);
    if (double_crown) {
        // The lowest blob reaches down to about 3.0 - 1.3 * 0.9 = 1.83 m, below the trunk's top at
        // 2.4 m, so no gap shows under the crown. Keep that overlap when changing either height.
        sphere(mb, at(0.3f, 3.0f, 0.1f) * scaled({1.0f, 0.9f, 1.0f}), 1.3f, 8, 5, leaves);
        sphere(mb, at(-0.5f, 3.8f, -0.2f), 0.95f, 7, 5, light);
        sphere(mb, at(0.6f, 4.1f, 0.3f), 0.7f, 6, 4, leaves);
    } else {
        sphere(mb, at(0, 3.3f, 0) * scaled({1.0f, 0.92f, 1.0f}), 1.6f, 9, 6, leaves);
        sphere(mb, at(0.55f, 3.9f, 0.45f), 0.7f, 6, 4, light);
    }
    m.add_mesh_node("tree", -1, std::move(mb));
    return m;
}

Model tree_pine() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    trunk(m, mats, mb, 1.2f, 0.14f, "#6b4530");
    int needles = mats("needles", "#2f7a55", 0.85f);
    // Each cone starts 1.05 m above the last but is 1.7 m high, so neighbours overlap by 0.65 m
    // and read as one crown. The radius shrinks from 1.5 to 0.6, and the 0.4 rad turn per tier
    // keeps the facets from lining up.
    for (int i = 0; i < 4; ++i) {
        float y = 0.9f + i * 1.05f, r = 1.5f - i * 0.3f;
        prism(mb, at(0, y, 0) * rot_y(0.4f * i), r, 0.0f, 1.7f, 8, needles);
    }
    m.add_mesh_node("tree", -1, std::move(mb));
    return m;
}

Model tree_birch() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int bark = trunk(m, mats, mb, 4.0f, 0.12f, "#f0ece4");
    (void)bark;
    int mark = mats("birch_mark", pal::INK, 0.9f);
    // The turn is applied before the move, so each mark spins about its own centre and all five
    // stay on the +z side, at heights from 0.5 to 3.3 m.
    for (int i = 0; i < 5; ++i)
        box(mb, at(0, 0.5f + i * 0.7f, 0.1f) * rot_y(i * 1.3f), {0.12f, 0.05f, 0.05f}, mark);
    int leaves = mats("birch_leaves", "#a8d46f", 0.85f);
    sphere(mb, at(0, 4.2f, 0) * scaled({0.8f, 1.3f, 0.8f}), 1.2f, 8, 5, leaves);
    sphere(mb, at(0.4f, 3.4f, 0.2f), 0.6f, 6, 4, leaves);
    m.add_mesh_node("tree", -1, std::move(mb));
    return m;
}

Model tree_small() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    trunk(m, mats, mb, 1.5f, 0.09f);
    sphere(mb, at(0, 2.0f, 0), 0.9f, 7, 5, mats("leaves_light", pal::MINT, 0.85f));
    // A round iron guard at the foot, as street trees have.
    torus(mb, at(0, 0.5f, 0), 0.45f, 0.02f, 10, 3, mats("tree_guard", pal::INK, 0.5f, 0.5f));
    // A quarter turn per step (1.5708 rad) sets four legs on the ring's own radius of 0.45, each
    // ending at the ring's height of 0.5 m. The guard adds no body, so only the trunk's box is
    // solid.
    for (int i = 0; i < 4; ++i) {
        float a = i * 1.5708f;
        rod(mb, {0.45f * std::sin(a), 0, 0.45f * std::cos(a)},
            {0.45f * std::sin(a), 0.5f, 0.45f * std::cos(a)}, 0.02f, 4,
            mats("tree_guard", pal::INK, 0.5f, 0.5f));
    }
    m.add_mesh_node("tree", -1, std::move(mb));
    return m;
}

Model bush() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int a = mats("leaves", "#5aae6a", 0.85f), b = mats("leaves_light", pal::MINT, 0.85f);
    sphere(mb, at(0, 0.4f, 0) * scaled({1.3f, 0.8f, 1.0f}), 0.55f, 7, 4, a);
    sphere(mb, at(0.45f, 0.35f, 0.1f), 0.35f, 6, 4, b);
    sphere(mb, at(-0.4f, 0.3f, -0.1f), 0.32f, 6, 4, b);
    box(mb, at(0.1f, 0.78f, 0.25f), {0.08f, 0.08f, 0.08f}, mats("berries", pal::CORAL, 0.6f));
    m.add_mesh_node("bush", -1, std::move(mb));
    // Unlike the trees, the whole bush is solid. The box stays slightly inside the leaves: the
    // main blob alone is about 2 * 0.55 * 1.3 = 1.43 m wide against 1.3 m here.
    prop_box_collider(m, {0, 0.4f, 0}, {1.3f, 0.8f, 0.9f});
    return m;
}

}  // namespace

std::vector<PropMaker> greenery() {
    // tree_round takes a flag while a maker is called without arguments, so a lambda fixes the
    // flag for each variant.
    return {
        {"tree_round", [] { return tree_round(false); }},
        {"tree_round_b", [] { return tree_round(true); }},
        {"tree_pine", tree_pine},
        {"tree_birch", tree_birch},
        {"tree_small", tree_small},
        {"bush", bush},
    };
}

}  // namespace model_gen
