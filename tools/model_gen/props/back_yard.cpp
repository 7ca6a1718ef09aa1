// What stands in the Old Town's back lots behind the houses: a garden shed
// and a section of picket fence. Both are a handful of boxes: there are many
// of them and they are seen from the street over the first row of roofs.
#include "engine/meshgen/shapes.h"
#include "tools/model_gen/props/prop_kit.h"
#include "tools/model_gen/props/street.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

Model shed() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    const float w = 2.2f, d = 1.6f, h = 2.0f;
    box(mb, at(0, h / 2, 0), {w, h, d}, mats("shed_boards", "#b9825a", 0.9f));
    // A lean-to roof, higher at the front, overhanging every side.
    const int roof = mats("shed_roof", pal::INK, 0.8f);
    box(mb, at(0, h + 0.12f, 0) * rot_x(-0.18f), {w + 0.3f, 0.08f, d + 0.4f}, roof);
    box(mb, at(0.2f, 0.85f, d / 2 + 0.02f), {0.8f, 1.6f, 0.04f},
        mats("shed_door", pal::TURQ, 0.8f));
    box(mb, at(-0.6f, 1.35f, d / 2 + 0.02f), {0.45f, 0.35f, 0.04f},
        mats("shed_window", "#9fc6d8", 0.3f, 0.1f));
    m.add_mesh_node("shed", -1, std::move(mb));
    prop_box_collider(m, {0, h / 2, 0}, {w, h, d});
    return m;
}

// Three metres of pickets between two posts, along x.
Model fence() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    const float len = 3.0f;
    const int wood = mats("fence_wood", pal::CREAM, 0.85f);
    for (float x : {-len / 2, len / 2})
        box(mb, at(x, 0.6f, 0), {0.1f, 1.2f, 0.1f}, mats("fence_post", "#8a5a3c", 0.9f));
    for (float y : {0.35f, 0.85f})
        box(mb, at(0, y, -0.06f), {len, 0.07f, 0.04f}, wood);
    for (int i = 0; i < 8; ++i)
        box(mb, at(-len / 2 + (i + 0.5f) * len / 8, 0.55f, 0), {0.12f, 1.1f, 0.03f}, wood);
    m.add_mesh_node("fence", -1, std::move(mb));
    prop_box_collider(m, {0, 0.6f, 0}, {len, 1.2f, 0.15f});
    return m;
}

}  // namespace

std::vector<PropMaker> back_yard_props() {
    return {{"shed", shed}, {"fence", fence}};
}

}  // namespace model_gen
