// The city bus and the tram: long boxes with a band of windows.
#include "engine/meshgen/shapes.h"
#include "tools/model_gen/materials.h"
#include "tools/model_gen/vehicles/parts.h"
#include "tools/model_gen/vehicles/traffic.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

// Heights are in metres above the ground. List bands from the lowest up, because carriage() seats
// the roof on the top of the last one, and never pass an empty list.
struct Band {
    float bottom, top;
    int mat;
};

// One carriage: stacked bands of body, windows and roof, with window posts
// every `post_step` metres and doors on the right side (-x).
void carriage(MeshBuilder& mb, float z0, float z1, float width, const std::vector<Band>& bands,
              int glass, float glass_bottom, float glass_top, int post_mat, float post_step,
              int roof_mat) {
    // Works along z between z0 and z1, so two calls with different ranges can share one builder
    // and form a jointed vehicle.
    float len = z1 - z0, mid = (z0 + z1) / 2;
    for (const Band& b : bands)
        bevel_box(mb, at(0, (b.bottom + b.top) / 2, mid), {width, b.top - b.bottom, len}, 0.05f,
                  b.mat);
    // The glass is 4 cm narrower than the bands on each side, so the bodywork stands out in front
    // of it. It has to fill the gap the bands leave: nothing here checks that glass_bottom and
    // glass_top match their edges.
    box(mb, at(0, (glass_bottom + glass_top) / 2, mid),
        {width - 0.08f, glass_top - glass_bottom, len - 0.08f}, glass);
    // post_step sets the number of posts, not their exact spacing. The bus has 10 / 1.3 = 7.69,
    // cut to 7, so i runs 0 to 7 and gives eight posts a side, 9.8 / 7 = 1.4 m apart. The carriage
    // must be at least one post_step long, as posts is the divisor below.
    int posts = static_cast<int>(len / post_step);
    for (int i = 0; i <= posts; ++i) {
        float z = z0 + 0.1f + (len - 0.2f) * static_cast<float>(i) / static_cast<float>(posts);
        // Half the post's 6 cm thickness is taken off, so its outer face lies level with the bands
        // and 4 cm outside the glass.
        for (float x : {-1.0f, 1.0f})
            box(mb, at(x * (width / 2 - 0.03f), (glass_bottom + glass_top) / 2, z),
                {0.06f, glass_top - glass_bottom, 0.12f}, post_mat);
    }
    // Half the slab's height is added to the band top, so it rests on it: the bus roof runs from
    // 2.9 to 3.02.
    bevel_box(mb, at(0, bands.back().top + 0.06f, mid), {width - 0.2f, 0.12f, len - 0.3f}, 0.04f,
              roof_mat);
}

// z_front and z_back are the end planes of the body. Each lamp is 2 cm thick and shifted 1 cm
// outwards, so its inner face touches the plane, as at 5.00 to 5.02 on the bus.
void lamps(Model& m, Mats& mats, float width, float z_front, float z_back, float y_head,
           float y_tail) {
    MeshBuilder mb;
    int head = mats.glow("EMIT_headlight", "#fff6dc");
    int brake = mats.glow("EMIT_brake", "#d83a2f");
    for (float x : {-1.0f, 1.0f}) {
        box(mb, at(x * (width / 2 - 0.3f), y_head, z_front + 0.01f), {0.3f, 0.14f, 0.02f}, head);
        box(mb, at(x * (width / 2 - 0.25f), y_tail, z_back - 0.01f), {0.2f, 0.2f, 0.02f}, brake);
    }
    // The height of this sign is fixed, not passed in. On the bus it covers 2.51 to 2.73, inside
    // the paint band from 2.45 to 2.9.
    box(mb, at(0, 2.62f, z_front + 0.01f), {1.4f, 0.22f, 0.02f},
        mats.glow("EMIT_route", "#ffb14f"));
    m.add_mesh_node("lamps", -1, std::move(mb));
}

}  // namespace

Model make_bus() {
    Model m;
    Mats mats(m);
    int paint = mats("car_paint", pal::CORAL, 0.35f, 0.15f);
    int cream = mats("bus_roof", pal::CREAM, 0.5f);
    int ink = mats("car_trim", pal::INK, 0.6f);
    int glass = mats.glass();
    constexpr float W = 2.5f, L = 10.0f;
    MeshBuilder mb;
    // The bands leave 1.25 to 2.45 open, the same two heights that are passed for the glass.
    // Change them together.
    carriage(mb, -L / 2, L / 2, W,
             {{0.35f, 0.55f, ink}, {0.55f, 1.25f, paint}, {2.45f, 2.9f, paint}}, glass, 1.25f,
             2.45f, paint, 1.3f, cream);
    // Doors on the kerb side.
    for (float z : {3.3f, -0.6f})
        box(mb, at(-W / 2 - 0.005f, 1.3f, z), {0.02f, 1.9f, 1.1f}, glass);
    m.add_mesh_node("body", -1, std::move(mb));
    lamps(m, mats, W, L / 2, -L / 2, 0.8f, 1.0f);
    WheelStyle w{.radius = 0.45f,
                 .width = 0.28f,
                 .spokes = 0,
                 .tyre = mats("tyre", "#26232a", 0.9f),
                 .rim = mats("rim", "#d8dde0", 0.35f, 0.6f)};
    // The axle height equals the wheel radius, 0.45, which puts the tyres on y = 0. Positive x is
    // the left side, and the names without a suffix belong to it.
    add_wheel(m, "front", -1, {1.0f, 0.45f, 3.1f}, w);
    add_wheel(m, "rear", -1, {1.0f, 0.45f, -2.9f}, w);
    add_wheel(m, "front_right", -1, {-1.0f, 0.45f, 3.1f}, w);
    add_wheel(m, "rear_right", -1, {-1.0f, 0.45f, -2.9f}, w);
    return m;
}

Model make_tram() {
    Model m;
    Mats mats(m);
    int cream = mats("tram_cream", pal::CREAM, 0.5f);
    int coral = mats("tram_coral", pal::CORAL, 0.45f);
    int turq = mats("tram_roof", pal::TURQ, 0.5f);
    int ink = mats("car_trim", pal::INK, 0.6f);
    int glass = mats.glass();
    constexpr float W = 2.5f;
    MeshBuilder mb;
    // The opening between 1.6 and 2.75 is the window band for both halves.
    std::vector<Band> bands = {
        {0.45f, 0.7f, ink}, {0.7f, 1.45f, cream}, {1.45f, 1.6f, coral}, {2.75f, 3.15f, coral}};
    // The halves stop at z = 0.4 and -0.4. The 0.85 m bellows is slightly longer than that 0.8 m
    // gap, so it runs 2.5 cm into each half and leaves no slit.
    carriage(mb, 0.4f, 7.0f, W, bands, glass, 1.6f, 2.75f, cream, 1.1f, turq);
    carriage(mb, -7.0f, -0.4f, W, bands, glass, 1.6f, 2.75f, cream, 1.1f, turq);
    // The bellows between the two halves.
    box(mb, at(0, 1.8f, 0), {W - 0.3f, 2.5f, 0.85f}, ink);
    for (float z : {4.6f, 1.6f, -2.4f, -5.2f})
        box(mb, at(-W / 2 - 0.005f, 1.55f, z), {0.02f, 2.1f, 1.2f}, glass);
    // Pantograph.
    int metal = mats("chrome", "#c9d1d6", 0.3f, 0.8f);
    // The roof top is at 3.15 + 0.12 = 3.27, and this base starts at 3.26, sunk 1 cm into it.
    box(mb, at(0, 3.3f, 3.0f), {1.2f, 0.08f, 1.0f}, ink);
    // The two arms share the elbow at y 3.9, z 3.2, and the contact bar sits where the upper arm
    // ends. Move these points together.
    rod(mb, {0, 3.3f, 2.6f}, {0, 3.9f, 3.2f}, 0.03f, 4, metal);
    rod(mb, {0, 3.9f, 3.2f}, {0, 4.3f, 2.8f}, 0.03f, 4, metal);
    box(mb, at(0, 4.3f, 2.8f), {1.4f, 0.04f, 0.08f}, metal);
    // Bogies under each half.
    for (float z : {5.2f, 2.0f, -2.0f, -5.2f})
        bevel_box(mb, at(0, 0.38f, z), {W - 0.5f, 0.3f, 1.8f}, 0.05f, ink);
    m.add_mesh_node("body", -1, std::move(mb));
    lamps(m, mats, W, 7.0f, -7.0f, 1.0f, 1.0f);
    // Metal takes the place of rubber here, and the radius again matches the axle height. The
    // wheels belong to the outer bogies only, whose boxes hide them down to y = 0.23.
    WheelStyle w{.radius = 0.35f, .width = 0.14f, .spokes = 0, .tyre = metal, .rim = ink};
    add_wheel(m, "front", -1, {0.9f, 0.35f, 5.6f}, w);
    add_wheel(m, "rear", -1, {0.9f, 0.35f, -5.6f}, w);
    add_wheel(m, "front_right", -1, {-0.9f, 0.35f, 5.6f}, w);
    add_wheel(m, "rear_right", -1, {-0.9f, 0.35f, -5.6f}, w);
    return m;
}

}  // namespace model_gen
